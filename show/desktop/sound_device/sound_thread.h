#pragma once
// The sound's own thread: draws the sounds, opens the output, and mixes block after block as
// the output takes them. The show's thread only copies commands into a queue, so neither
// starting nor stopping the sound holds up a frame, and ending the show waits only briefly
// for a device that has stalled.

#include "core/sound/sound_sink.h"
#include "sound_output.h"

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

namespace Uoskeva::Sound {

class TSoundThread final : public TSoundSink {
  public:
    using TWarn = std::function<void(const std::string&)>;
    // `warn` gets the one line that says why there is no sound; it runs on the sound thread.
    TSoundThread(std::unique_ptr<TSoundOutput> output, TWarn warn);
    ~TSoundThread() override;
    TSoundThread(const TSoundThread&) = delete;
    TSoundThread& operator=(const TSoundThread&) = delete;

    void Post(const TSoundCommand& command) override;
    void SetVolume(float gain) override;
    void Retire() override;
    bool Finished() const override;
    // Blocks handed to the output so far: how far the sound has got, for tests and debugging.
    int64_t BlocksWritten() const;

  private:
    // Everything the thread touches; it outlives this object when the thread is left behind.
    struct TShared;
    static void Run(TShared& shared, const std::stop_token& stop);
    static void OpenAndPlay(TShared& shared, const std::stop_token& stop);
    static void Play(TShared& shared, const std::stop_token& stop);

    std::shared_ptr<TShared> Shared;
    std::jthread Thread; // last: it starts once everything it uses exists
};

} // namespace Uoskeva::Sound
