// The device end: a missing library or a missing device is one line of warning and a silent
// show; through OpenAL's file backend the output is what a device would have played. Each
// OpenAL case runs in a process of its own, as the library reads its settings once.

#include "sound_wav.h"

#include "sound/openal_output.h"
#include "sound/show_sound.h"
#include "sound/sound_thread.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "no sound: libopenal-not-here.so.0 is not installed");
}

// Both run in a child process: OpenAL reads its settings once per process.
void HearWithoutADevice() {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const std::string said = StderrOf([] {
        Uoskeva::TShowSound sound(605, 386);
        sound.SetOn(true);
        sound.SetOn(false);
    });
    ExitWith(said == "oskeva: no sound: no audio device\n", "stderr was: " + said);
}

void HearThroughTheFileBackend() {
    const std::string wav = TempPath("oskeva-heard") + ".wav";
    const std::string conf = TempPath("oskeva-alsoft") + ".conf";
    std::ofstream(conf) << "[general]\nsample-type = int16\n[wave]\nfile = " << wav << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_LOGLEVEL", "0", 1);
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

TEST(SoundDeviceDeathTest, NoAudioDeviceIsOneLineOnStderr) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(HearWithoutADevice(), testing::ExitedWithCode(0), "");
}

TEST(SoundDeviceDeathTest, TheFileBackendHearsWhatADeviceWould) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(HearThroughTheFileBackend(), testing::ExitedWithCode(0), "");
}

} // namespace
