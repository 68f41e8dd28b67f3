#pragma once
// Sound through OpenAL Soft, opened at run time: a show without sound never loads the
// library, and a system without it (or without any audio device) gets a reason instead.

#include "sound_output.h"

#include <memory>
#include <string>

namespace Uoskeva::Sound {

class TOpenAlOutput final : public TSoundOutput {
  public:
    // The library's file name; tests name one that does not exist.
    explicit TOpenAlOutput(std::string library = "libopenal.so.1");
    ~TOpenAlOutput() override;

    std::string Open() override;
    int32_t FreeBlocks() override;
    void Write(std::span<const int16_t> stereo) override;

  private:
    struct TState;
    std::string Library;
    std::unique_ptr<TState> State;
};

} // namespace Uoskeva::Sound
