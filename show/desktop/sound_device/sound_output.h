#pragma once
// The device end of the sound: takes blocks of mixed 16-bit stereo as they are due.

#include <cstdint>
#include <span>
#include <string>

namespace Uoskeva::Sound {

// Four blocks of 512 frames queued are about 46 ms: short enough that a sound follows its
// picture unnoticed, long enough that the thread feeding them wakes seldom.
inline constexpr int32_t BlockFrames = 512;

class TSoundOutput {
  public:
    virtual ~TSoundOutput() = default;
    // Empty when the output is ready, else one line that says why there is no sound.
    virtual std::string Open() = 0;
    // Blocks of BlockFrames the output can take now.
    virtual int32_t FreeBlocks() = 0;
    // Interleaved left, right; BlockFrames frames.
    virtual void Write(std::span<const int16_t> stereo) = 0;
};

} // namespace Uoskeva::Sound
