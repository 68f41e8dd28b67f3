#include "sound_thread.h"

#include "mixer.h"
#include "pcm.h"

#include <pthread.h>

#include <array>
#include <chrono>

namespace Uoskeva::Sound {

namespace {

// A queue that nobody drains (a stalled device) must not grow without end.
constexpr size_t MaxPending = 256;
// One block: with four queued the output is topped up long before it runs dry, and the
// thread wakes 86 times a second, not more.
constexpr auto PollPeriod = std::chrono::microseconds(1'000'000 * BlockFrames / SampleRate);

} // namespace

TSoundThread::TSoundThread(std::unique_ptr<TSoundOutput> output, TWarn warn)
    : Output(std::move(output)), Warn(std::move(warn)),
      Thread([this](const std::stop_token& stop) { Run(stop); }) {}

TSoundThread::~TSoundThread() {
    Retire();
    if (Thread.joinable()) Thread.join();
}

void TSoundThread::Post(const TSoundCommand& command) {
    if (Silent) return;
    const std::lock_guard guard(Lock);
    if (Pending.size() < MaxPending) Pending.push_back(command);
}

void TSoundThread::Retire() {
    Thread.request_stop();
    Wake.notify_all();
}

std::vector<TSoundCommand> TSoundThread::TakePending() {
    std::vector<TSoundCommand> taken;
    const std::lock_guard guard(Lock);
    taken.swap(Pending);
    return taken;
}

void TSoundThread::Run(const std::stop_token& stop) {
    pthread_setname_np(pthread_self(), "oskeva-sound"); // for top -H and the measurements
    const std::string failure = Output->Open();
    if (failure.empty()) {
        Play(stop);
    } else {
        Silent = true;
        if (Warn) Warn(failure);
    }
    Output.reset(); // the device is closed here, off the show's thread
    Done = true;
}

void TSoundThread::Play(const std::stop_token& stop) {
    const TSoundBank bank = MakeSoundBank();
    TMixer mixer(bank);
    std::array<float, 2 * BlockFrames> mixed{};
    std::array<int16_t, 2 * BlockFrames> pcm{};
    while (!stop.stop_requested()) {
        for (int32_t n = Output->FreeBlocks(); n > 0; --n) {
            for (const TSoundCommand& command : TakePending())
                mixer.Apply(command);
            mixer.SetVolume(Volume);
            mixer.Render(mixed);
            ToPcm16(mixed, pcm);
            Output->Write(pcm);
            ++Written;
        }
        std::unique_lock guard(Lock);
        Wake.wait_for(guard, stop, PollPeriod, [] { return false; });
    }
}

} // namespace Uoskeva::Sound
