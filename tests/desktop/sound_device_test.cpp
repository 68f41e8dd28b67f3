// The device end: a missing library or a missing device is one line of warning and a silent
// show; through OpenAL's file backend the output is what a device would have played. Each
// OpenAL case runs in a process of its own, as the library reads its settings once.

#include "sound_wav.h"

#include "core/sound/show_sound.h"
#include "desktop/sound_device/openal_output.h"
#include "desktop/sound_device/sound_thread.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Uoskeva::Sound;

TSoundCommand LeftBurst() {
    return {.Sound = TSoundId::Burst, .Pan = 0.1f, .Seconds = 0.9f};
}

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid())))
        .string();
}

// Runs `body` with the process's stderr going to a file, and returns what was written.
template <typename F> std::string StderrOf(F body) {
    const std::string path = TempPath("oskeva-stderr");
    std::fflush(stderr);
    const int saved = dup(2);
    std::FILE* file = std::fopen(path.c_str(), "w");
    dup2(fileno(file), 2);
    body();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(file);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    return text;
}

// In the child of a death test: exit 0 when `ok`, else say why on stderr and exit 1.
void ExitWith(bool ok, const std::string& why) {
    if (!ok) std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(ok ? 0 : 1);
}

// OpenAL's file backend writes what it plays to `file`, in real time as a device would.
void UseWaveBackend(const std::string& conf, const std::string& file) {
    std::ofstream(conf) << "[general]\nsample-type = int16\n[wave]\nfile = " << file << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_LOGLEVEL", "0", 1);
}

TEST(SoundDevice, AMissingLibraryIsOneWarningAndSilence) {
    std::mutex lock;
    std::vector<std::string> warnings;
    {
        TSoundThread sound(std::make_unique<TOpenAlOutput>("libopenal-not-here.so.0"),
                           [&](const std::string& line) {
                               const std::lock_guard guard(lock);
                               warnings.push_back(line);
                           });
        for (int32_t i = 0; i < 10000; ++i) // never blocks, never piles up
            sound.Post(LeftBurst());
        for (int32_t wait = 0; wait < 1000 && !sound.Finished(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "no sound: libopenal-not-here.so.0 is not installed");
}

// Both run in a child process: OpenAL reads its settings once per process.
void HearWithoutADevice() {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const std::string said = StderrOf([] {
        Uoskeva::TShowSound sound(605, 386);
        for (int32_t press = 0; press < 20; ++press) { // each switch tries the device again
            sound.SetOn(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            sound.SetOn(false);
        }
    });
    ExitWith(said == "oskeva: no sound: no audio device\n", "stderr was: " + said);
}

void HearThroughTheFileBackend() {
    const std::string wav = TempPath("oskeva-heard") + ".wav";
    const std::string conf = TempPath("oskeva-alsoft") + ".conf";
    UseWaveBackend(conf, wav);
    {
        TSoundThread sound(std::make_unique<TOpenAlOutput>(),
                           [](const std::string& w) { std::fprintf(stderr, "%s\n", w.c_str()); });
        sound.Post(LeftBurst());
        // However busy the machine: until the burst has been mixed, then until the device has
        // played what is queued.
        const int64_t burstBlocks = SampleRate / BlockFrames;
        for (int32_t wait = 0; wait < 1000 && sound.BlocksWritten() < burstBlocks; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    const auto heard = SoundWav::Read(wav);
    std::filesystem::remove(wav);
    std::filesystem::remove(conf);
    if (!heard || heard->Channels != 2 || heard->Bits != 16)
        ExitWith(false, "no 16-bit stereo file from OpenAL");
    double left = 0, right = 0;
    int32_t peak = 0;
    for (size_t i = 0; i + 1 < heard->Samples.size(); i += 2) {
        left += heard->Samples[i] * static_cast<double>(heard->Samples[i]);
        right += heard->Samples[i + 1] * static_cast<double>(heard->Samples[i + 1]);
        peak = std::max(peak, std::abs(static_cast<int32_t>(heard->Samples[i])));
    }
    ExitWith(peak > 8000 && peak < 32767 && left > 10 * right,
             "samples " + std::to_string(heard->Samples.size()) + ", peak " + std::to_string(peak) +
                 ", left " + std::to_string(left) + ", right " + std::to_string(right));
}

// Two outputs on two threads, as when the sound is switched on while the last one still
// closes: the one that closes must not take the other's context with it.
void KeepPlayingWhileAnotherOutputCloses() {
    const std::string conf = TempPath("oskeva-alsoft") + ".conf";
    UseWaveBackend(conf, "/dev/null");
    TOpenAlOutput staying;
    std::string firstFailure;
    std::latch firstOpen(1), secondOpen(1), firstClosed(1);
    std::jthread closing([&] {
        auto leaving = std::make_unique<TOpenAlOutput>();
        firstFailure = leaving->Open();
        firstOpen.count_down();
        secondOpen.wait();
        leaving.reset();
        firstClosed.count_down();
    });
    firstOpen.wait();
    const std::string failure = staying.Open();
    secondOpen.count_down();
    firstClosed.wait();
    std::filesystem::remove(conf);
    if (!firstFailure.empty() || !failure.empty())
        ExitWith(false, "no output: " + firstFailure + failure);
    const std::vector<int16_t> block(2 * BlockFrames, 1000);
    for (int32_t n = staying.FreeBlocks(); n > 0; --n)
        staying.Write(block);
    // The device plays a block in 12 ms; one taken back shows it still plays.
    for (int32_t wait = 0; wait < 300 && staying.FreeBlocks() == 0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ExitWith(staying.FreeBlocks() > 0, "the output left open stopped playing");
}

// The file backend writing into a pipe that nobody reads is a device that has stalled: in
// opening when nobody has the pipe open, in playing once the pipe is full.
void EndWhileTheDeviceStalls(bool pipeHeldOpen) {
    alarm(20); // the fault this guards against is a process that never ends
    const std::string pipe = TempPath("oskeva-stalled");
    const std::string conf = TempPath("oskeva-alsoft") + ".conf";
    mkfifo(pipe.c_str(), 0600);
    UseWaveBackend(conf, pipe);
    // Held open until the process ends: a reader that left would end it with SIGPIPE.
    if (pipeHeldOpen) open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    {
        Uoskeva::TShowSound sound(605, 386);
        sound.SetOn(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(800)); // long enough to fill it
    }
    std::filesystem::remove(pipe);
    std::filesystem::remove(conf);
    // The file backend buffers through stdio, and exit() would flush its file into the full
    // pipe: a stall of that backend alone, which no real device shares.
    if (pipeHeldOpen) _exit(0);
    ExitWith(true, "");
}

TEST(SoundDeviceDeathTest, AnOutputClosingLeavesTheOtherPlaying) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(KeepPlayingWhileAnotherOutputCloses(), testing::ExitedWithCode(0), "");
}

TEST(SoundDeviceDeathTest, TheShowEndsThoughTheDeviceStalls) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool pipeHeldOpen : {false, true}) {
        SCOPED_TRACE(pipeHeldOpen ? "stalled in playing" : "stalled in opening");
        EXPECT_EXIT(EndWhileTheDeviceStalls(pipeHeldOpen), testing::ExitedWithCode(0), "");
    }
}

TEST(SoundDeviceDeathTest, NoAudioDeviceIsOneLineOnStderr) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(HearWithoutADevice(), testing::ExitedWithCode(0), "");
}

TEST(SoundDeviceDeathTest, TheFileBackendHearsWhatADeviceWould) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(HearThroughTheFileBackend(), testing::ExitedWithCode(0), "");
}

} // namespace
