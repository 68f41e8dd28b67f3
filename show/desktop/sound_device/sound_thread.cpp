#include "sound_thread.h"

#include "core/sound/mixer.h"
#include "core/sound/pcm.h"
#include "output_turn.h"

#include <pthread.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace Uoskeva::Sound {

namespace {

// A queue that nobody drains (a stalled device) must not grow without end.
constexpr size_t MaxPending = 256;
// One block: with four queued the output is topped up long before it runs dry, and the
// thread wakes 86 times a second, not more.
constexpr auto PollPeriod = std::chrono::microseconds(1'000'000 * BlockFrames / SampleRate);
// A device closes in about a tenth of a second; one that takes longer has stalled, and the
// show ends without it rather than hang.
constexpr auto LongestWaitForTheDevice = std::chrono::milliseconds(500);

} // namespace

struct TSoundThread::TShared {
    std::unique_ptr<TSoundOutput> Output;
    TWarn Warn;
    std::mutex Lock;
    std::condition_variable_any Wake;
    std::vector<TSoundCommand> Pending;
    std::atomic<float> Volume{1.0f};
    std::atomic<bool> Silent{false}; // the output could not be opened: commands go nowhere
    std::atomic<bool> Done{false};   // the output is closed and the thread is ending
    std::atomic<int64_t> Written{0};

    std::vector<TSoundCommand> TakePending() {
        std::vector<TSoundCommand> taken;
        const std::lock_guard guard(Lock);
        taken.swap(Pending);
        return taken;
    }
    void Finish() {
        {
            const std::lock_guard guard(Lock);
            Done = true;
        }
        Wake.notify_all();
    }
    bool WaitUntilDone() {
        std::unique_lock guard(Lock);
        return Wake.wait_for(guard, LongestWaitForTheDevice, [this] { return Done.load(); });
    }
};

TSoundThread::TSoundThread(std::unique_ptr<TSoundOutput> output, TWarn warn)
    : Shared(std::make_shared<TShared>()) {
    Shared->Output = std::move(output);
    Shared->Warn = std::move(warn);
    Thread = std::jthread([shared = Shared](const std::stop_token& stop) { Run(*shared, stop); });
}

// A thread stuck in a stalled device is let go; what it uses goes with it.
TSoundThread::~TSoundThread() {
    Retire();
    if (Shared->WaitUntilDone())
        Thread.join();
    else
        Thread.detach();
}

void TSoundThread::Post(const TSoundCommand& command) {
    if (Shared->Silent) return;
    const std::lock_guard guard(Shared->Lock);
    if (Shared->Pending.size() < MaxPending) Shared->Pending.push_back(command);
}

void TSoundThread::SetVolume(float gain) {
    Shared->Volume = gain;
}

void TSoundThread::Retire() {
    Thread.request_stop();
    Shared->Wake.notify_all();
}

bool TSoundThread::Finished() const {
    return Shared->Done;
}

int64_t TSoundThread::BlocksWritten() const {
    return Shared->Written;
}

void TSoundThread::Run(TShared& shared, const std::stop_token& stop) {
    pthread_setname_np(pthread_self(), "oskeva-sound"); // for top -H and the measurements
    {
        const TOutputTurn turn(stop);
        if (turn.Held()) OpenAndPlay(shared, stop);
        shared.Output.reset(); // the device is closed here, off the show's thread
    }
    shared.Finish();
}

void TSoundThread::OpenAndPlay(TShared& shared, const std::stop_token& stop) {
    const std::string failure = shared.Output->Open();
    if (!failure.empty()) {
        shared.Silent = true;
        if (shared.Warn) shared.Warn(failure);
        return;
    }
    if (!stop.stop_requested()) Play(shared, stop);
}

void TSoundThread::Play(TShared& shared, const std::stop_token& stop) {
    const TSoundBank bank = MakeSoundBank();
    TMixer mixer(bank);
    std::array<float, 2 * BlockFrames> mixed{};
    std::array<int16_t, 2 * BlockFrames> pcm{};
    while (!stop.stop_requested()) {
        for (int32_t n = shared.Output->FreeBlocks(); n > 0; --n) {
            for (const TSoundCommand& command : shared.TakePending())
                mixer.Apply(command);
            mixer.SetVolume(shared.Volume);
            mixer.Render(mixed);
            ToPcm16(mixed, pcm);
            shared.Output->Write(pcm);
            ++shared.Written;
        }
        std::unique_lock guard(shared.Lock);
        shared.Wake.wait_for(guard, stop, PollPeriod, [] { return false; });
    }
}

} // namespace Uoskeva::Sound
