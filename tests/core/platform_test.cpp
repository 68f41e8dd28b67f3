// A platform hands its services over in one install; what it leaves out is the core's
// fallback, and a show's sound opens whichever device is installed when it comes on.

#include "core/platform/platform.h"
#include "core/sound/show_sound.h"
#include "sound_capture.h"

#include <gtest/gtest.h>

namespace {

using namespace Uoskeva;

class TFixedZones final : public TTimeZones {
  public:
    int64_t NowMs() const override { return 42; }
    bool HasZone(const std::string& name) const override { return name == "Europe/Paris"; }
    int32_t OffsetSeconds(const std::string&, int64_t) const override { return 3600; }
};

// Whatever a test installs, the next test runs on the platform the binary started with.
class TPlatformSwap {
  public:
    explicit TPlatformSwap(TPlatform platform) : Saved(InstallPlatform(std::move(platform))) {}
    ~TPlatformSwap() { InstallPlatform(std::move(Saved)); }
    TPlatformSwap(const TPlatformSwap&) = delete;
    TPlatformSwap& operator=(const TPlatformSwap&) = delete;

  private:
    TPlatform Saved;
};

TEST(Platform, OneInstallHandsOverEveryServiceAndTheShowsSoundOpensItsDevice) {
    int32_t opened = 0;
    TPlatform platform;
    platform.Zones = std::make_unique<TFixedZones>();
    platform.SoundDevice = [&] {
        ++opened;
        return std::make_unique<SoundCapture::TCaptureSink>();
    };
    const TPlatformSwap swap(std::move(platform));

    EXPECT_EQ(TimeZones().NowMs(), 42);
    EXPECT_TRUE(TimeZones().HasZone("Europe/Paris"));
    EXPECT_EQ(Sprites::PlatformServices(), nullptr) << "left out: the engine draws no text";

    TShowSound sound(605, 386);
    sound.SetOn(true);
    EXPECT_TRUE(sound.IsOn());
    EXPECT_EQ(opened, 1);
}

TEST(Platform, WhatAPlatformLeavesOutIsTheCoresFallback) {
    const TPlatformSwap swap{TPlatform{}};
    EXPECT_TRUE(TimeZones().HasZone("UTC"));
    EXPECT_FALSE(TimeZones().HasZone("Europe/Paris"));

    TShowSound sound(605, 386);
    sound.SetOn(true); // no device: the sound stays off, and nothing fails
    EXPECT_FALSE(sound.IsOn());
}

TEST(Platform, PuttingBackWhatAnInstallReplacedRestoresIt) {
    const Sprites::TPlatformServices* started = Sprites::PlatformServices();
    ASSERT_NE(started, nullptr) << "the core's tests start with their built-in text";
    {
        const TPlatformSwap swap{TPlatform{}};
        EXPECT_EQ(Sprites::PlatformServices(), nullptr);
    }
    EXPECT_EQ(Sprites::PlatformServices(), started);
}

} // namespace
