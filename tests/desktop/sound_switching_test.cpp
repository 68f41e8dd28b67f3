// Switching the sound on and off faster than a device opens and closes: never two outputs
// open at once, and a switch undone before its turn came opens nothing and leaves no thread
// behind. The device is a stand-in that counts what is open and can be held busy.

#include "core/sound/show_sound.h"
#include "desktop/sound_device/sound_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using namespace Uoskeva::Sound;
using namespace std::chrono_literals;

// What the stand-in devices saw, across all of them.
struct TDeviceLog {
    std::mutex Lock;
    std::condition_variable Changed;
    int32_t Open = 0;
    int32_t MostOpen = 0;
    int32_t Opens = 0;
    bool Busy = false; // while set, opening waits: a device that is slow to come up

    template <typename P> bool WaitFor(P done) {
        std::unique_lock guard(Lock);
        return Changed.wait_for(guard, 10s, [&] { return done(); });
    }
    int32_t OpensSoFar() {
        const std::lock_guard guard(Lock);
        return Opens;
    }
    void SetBusy(bool busy) {
        const std::lock_guard guard(Lock);
        Busy = busy;
        Changed.notify_all();
    }
};

class TStandInOutput final : public TSoundOutput {
  public:
    explicit TStandInOutput(TDeviceLog& log) : Log(log) {}
    ~TStandInOutput() override {
        if (!Opened) return;
        std::this_thread::sleep_for(1ms); // closing takes a while, as a device's does
        const std::lock_guard guard(Log.Lock);
        --Log.Open;
        Log.Changed.notify_all();
    }
    std::string Open() override {
        std::unique_lock guard(Log.Lock);
        Opened = true;
        Log.MostOpen = std::max(Log.MostOpen, ++Log.Open);
        ++Log.Opens;
        Log.Changed.notify_all();
        Log.Changed.wait(guard, [this] { return !Log.Busy; });
        return {};
    }
    int32_t FreeBlocks() override { return 0; }
    void Write(std::span<const int16_t>) override {}

  private:
    TDeviceLog& Log;
    bool Opened = false;
};

// The threads of the process. Counted all, not by the name the sound's threads give
// themselves: a thread just started has not yet named itself and would be missed.
int32_t ThreadsRunning() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<int32_t>(std::distance(begin(tasks), end(tasks)));
}

class SoundSwitching : public testing::Test {
  protected:
    SoundSwitching() {
        Sound.UseSinkMaker([this] {
            return std::make_unique<TSoundThread>(std::make_unique<TStandInOutput>(Log), nullptr);
        });
    }
    ~SoundSwitching() override { Log.SetBusy(false); }

    TDeviceLog Log;
    Uoskeva::TShowSound Sound{605, 386};
};

TEST_F(SoundSwitching, SwitchesUndoneWhileTheDeviceIsBusyOpenNothingAndLeaveNoThread) {
    const int32_t before = ThreadsRunning();
    Log.SetBusy(true);
    Sound.SetOn(true);
    ASSERT_TRUE(Log.WaitFor([&] { return Log.Opens == 1; }));
    for (int32_t press = 0; press < 500; ++press)
        Sound.Toggle();
    EXPECT_TRUE(Sound.IsOn());
    // The first switch still opening, the last one waiting for it; none of the others.
    for (int32_t wait = 0; wait < 1000 && ThreadsRunning() > before + 2; ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_LE(ThreadsRunning(), before + 2);

    Log.SetBusy(false);
    ASSERT_TRUE(Log.WaitFor([&] { return Log.Opens == 2; }));
    Sound.SetOn(false);
    EXPECT_TRUE(Log.WaitFor([&] { return Log.Open == 0; }));
    EXPECT_EQ(Log.Opens, 2);
    EXPECT_EQ(Log.MostOpen, 1);
}

TEST_F(SoundSwitching, NeverTwoOutputsOpenAtOnce) {
    for (int32_t press = 0; press < 300; ++press) {
        const int32_t opens = Log.OpensSoFar();
        Sound.Toggle();
        if (press % 3 == 0) std::this_thread::sleep_for(1ms); // some get as far as opening
        if (press % 50 == 0) { // and some surely do, however busy the machine
            ASSERT_TRUE(Log.WaitFor([&] { return Log.Opens > opens; }));
        }
    }
    Sound.SetOn(false);
    EXPECT_TRUE(Log.WaitFor([&] { return Log.Open == 0; }));
    EXPECT_EQ(Log.MostOpen, 1);
}

} // namespace
