#pragma once
// The sound's own thread: draws the sounds, opens the output, and mixes block after block as
// the output takes them. The show's thread only copies commands into a queue, so neither
// starting nor stopping the sound holds up a frame.

#include "sound_output.h"
#include "sound_sink.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Uoskeva::Sound {

class TSoundThread final : public TSoundSink {
  public:
    using TWarn = std::function<void(const std::string&)>;
    // `warn` gets the one line that says why there is no sound; it runs on the sound thread.
    TSoundThread(std::unique_ptr<TSoundOutput> output, TWarn warn);
    ~TSoundThread() override;

    void Post(const TSoundCommand& command) override;
    void SetVolume(float gain) override { Volume = gain; }
    void Retire() override;
    bool Finished() const override { return Done; }
    // Blocks handed to the output so far: how far the sound has got, for tests and debugging.
    int64_t BlocksWritten() const { return Written; }

  private:
    void Run(const std::stop_token& stop);
    void Play(const std::stop_token& stop);
    std::vector<TSoundCommand> TakePending();

    std::unique_ptr<TSoundOutput> Output;
    TWarn Warn;
    std::mutex Lock;
    std::condition_variable_any Wake;
    std::vector<TSoundCommand> Pending;
    std::atomic<float> Volume{1.0f};
    std::atomic<bool> Silent{false}; // the output could not be opened: commands go nowhere
    std::atomic<bool> Done{false};   // the thread has closed the output and is ending
    std::atomic<int64_t> Written{0};
    std::jthread Thread; // last: it starts once everything it uses exists
};

} // namespace Uoskeva::Sound
