// The show heard through a capturing sink: the show driven frame by frame with the random
// stream fixed, its launcher run when its interval is up, the mix rendered one display frame
// at a time. A burst per cloud in the frame the cloud lights up, panned to its side, never
// at full scale; flames while the tower flies, one chime per greeting; nothing heard, and
// nothing of the show changed, with the sound off.

#include "core/newyear/click_launch.h"
#include "core/parts/greeting.h"
#include "core/parts/launcher.h"
#include "core/parts/tower.h"
#include "show_under_test.h"

#include "core/parts/greeting_states.h"
#include "core/parts/rocket_states.h"
#include "core/parts/tower_states.h"
#include "sound_capture.h"
#include <QImage>
#include <sprites/qt/image.h>

#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace SoundCapture;
using Uoskeva::RocketPoolCount;
namespace RocketState = Uoskeva::RocketState;

constexpr double FrameMs = 1000.0 / FramesPerSecond;

struct TCloud {
    int32_t Frame;
    int32_t X;
};

class SoundShowTest : public TSeededShowTest {
  protected:
    SoundShowTest() : TSeededShowTest(77) {
        Show->PaintScene();
        Run->Driver.Sound().UseSinkMaker([this] {
            ++SinksMade;
            auto sink = std::make_unique<TCaptureSink>();
            Sink = sink.get();
            return sink;
        });
    }

    // One display frame: the launcher when its interval is up, one Timer1 event, the frame's
    // samples; clouds that lit up during it are noted.
    void RunFrame() {
        const std::array<int32_t, 9> before = States();
        Clock += FrameMs;
        while (Launching && Clock >= NextLaunch) {
            Show->LaunchEvent();
            NextLaunch += Run->Clock.LaunchIntervalMs();
        }
        Show->FrameEvent();
        for (int32_t k = 1; k <= RocketPoolCount; ++k)
            if (before[static_cast<size_t>(k)] != RocketState::SparksFading &&
                Pool(k).State == RocketState::SparksFading)
                Clouds.push_back({Frame, Pool(k).GetX(0)});
        if (Run->Driver.Sound().IsOn()) Sink->RenderFrame();
        ++Frame;
    }
    void RunFrames(int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            RunFrame();
    }
    bool RunUntil(const std::function<bool()>& done, int32_t maxFrames) {
        for (int32_t i = 0; i < maxFrames && !done(); ++i)
            RunFrame();
        return done();
    }

    Sprites::TPool& Pool(int32_t k) const { return *Show->RocketPools().Pool(k); }
    std::array<int32_t, 9> States() const {
        std::array<int32_t, 9> states{};
        for (int32_t k = 1; k <= RocketPoolCount; ++k)
            states[static_cast<size_t>(k)] = Pool(k).State;
        return states;
    }
    // A rocket about to burst: above the burst line, next tick.
    void PlaceRocket(int32_t k, float x) const {
        Pool(k).Load(0, "star1");
        Pool(k).MoveTo(0, x, 60.0f);
        Pool(k).SetSpeed(0, 0.0f, -1.0f);
        Pool(k).State = RocketState::Rising;
    }

    TCaptureSink* Sink = nullptr;
    int32_t SinksMade = 0;
    double Clock = 0.0;
    double NextLaunch = 70.0;
    int32_t Frame = 0;
    bool Launching = true;
    std::vector<TCloud> Clouds;
};

// Low-frequency energy per frame of the mix: the boom of a burst, which no other sound has.
std::vector<double> BoomPerFrame(const std::vector<int16_t>& stereo) {
    std::vector<double> energy;
    double low = 0.0;
    const double a = 1.0 - std::exp(-2.0 * 3.14159 * 150.0 / SampleRate);
    for (size_t f = 0; (f + 1) * SamplesPerFrame * 2 <= stereo.size(); ++f) {
        double sum = 0.0;
        for (size_t i = f * SamplesPerFrame; i < (f + 1) * SamplesPerFrame; ++i) {
            low += a * ((stereo[2 * i] + stereo[2 * i + 1]) / 2.0 - low);
            sum += low * low;
        }
        energy.push_back(sum);
    }
    return energy;
}

TEST_F(SoundShowTest, EveryCloudIsHeardInTheFrameItLightsUp) {
    Run->Driver.Sound().SetOn(true);
    RunFrames(20 * FramesPerSecond);
    const std::vector<TPosted> bursts = Sink->Of(TSoundId::Burst);
    ASSERT_GE(Clouds.size(), 10u);
    ASSERT_EQ(bursts.size(), Clouds.size());
    const std::vector<double> boom = BoomPerFrame(Sink->Samples);
    for (size_t i = 0; i < Clouds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bursts[i].Frame, Clouds[i].Frame);
        EXPECT_NEAR(bursts[i].Command.Pan, 0.1f + 0.8f * static_cast<float>(Clouds[i].X) / 605.0f,
                    0.01f);
        // In the samples: a boom rises in the frame of the cloud or the next one, never
        // later; the low band takes a few milliseconds to build up.
        const auto f = static_cast<size_t>(Clouds[i].Frame);
        EXPECT_GT(std::max(boom[f], boom[f + 1]), 2.0 * boom[f - 1]);
    }
    EXPECT_FALSE(Sink->Of(TSoundId::Launch).empty());
}

TEST_F(SoundShowTest, ABurstIsHeardOnItsSide) {
    Run->Driver.Sound().SetOn(true);
    for (const float x : {20.0f, 580.0f}) {
        PlaceRocket(1, x);
        const size_t from = Sink->Samples.size() / 2;
        RunFrames(FramesPerSecond / 2);
        const size_t to = Sink->Samples.size() / 2;
        const double left = Energy(Sink->Samples, 0, from, to);
        const double right = Energy(Sink->Samples, 1, from, to);
        if (x < 300)
            EXPECT_GT(left, 10 * right);
        else
            EXPECT_GT(right, 10 * left);
        RunFrames(3 * FramesPerSecond); // the sparks die, the pool is idle again
        ASSERT_EQ(Pool(1).State, RocketState::Idle);
    }
}

TEST_F(SoundShowTest, ARocketAimedByAClickIsHeardLikeAnyOther) {
    Run->Driver.Sound().SetOn(true);
    Launching = false;
    RunFrame(); // the sound has seen the pools at rest
    ASSERT_TRUE(Uoskeva::LaunchAt(*Show, 100, 120));
    RunFrames(2 * FramesPerSecond);
    ASSERT_EQ(Sink->Of(TSoundId::Launch).size(), 1u);
    ASSERT_EQ(Sink->Of(TSoundId::Burst).size(), 1u);
    EXPECT_EQ(Clouds.size(), 1u);
    EXPECT_LT(Sink->Of(TSoundId::Burst)[0].Command.Pan, 0.3f);
}

TEST_F(SoundShowTest, AllEightPoolsBurstingTogetherDoNotClip) {
    Run->Driver.Sound().SetOn(true);
    Launching = false;
    for (int32_t k = 1; k <= RocketPoolCount; ++k)
        PlaceRocket(k, 30.0f + 70.0f * static_cast<float>(k - 1));
    RunFrames(2 * FramesPerSecond);
    EXPECT_EQ(Sink->Of(TSoundId::Burst).size(), static_cast<size_t>(RocketPoolCount));
    EXPECT_LT(Peak(Sink->Samples), 32767);
    EXPECT_GT(Peak(Sink->Samples), 10000);
}

TEST_F(SoundShowTest, FlamesBurnWhileTheTowerFlies) {
    Run->Driver.Sound().SetOn(true);
    Show->StartSurprise();
    RunFrame();
    ASSERT_EQ(Sink->Of(TSoundId::Flames).size(), 1u);
    const TSoundCommand flames = Sink->Of(TSoundId::Flames)[0].Command;
    EXPECT_TRUE(flames.Loop);
    auto stopped = [&] {
        for (const TPosted& p : Sink->Posted)
            if (p.Command.Kind == TCommandKind::Stop && p.Command.Key == flames.Key) return true;
        return false;
    };
    ASSERT_TRUE(
        RunUntil([&] { return Show->Tower().Pool().State == Uoskeva::TowerState::Standing; },
                 60 * FramesPerSecond));
    RunFrame();
    EXPECT_TRUE(stopped());
    EXPECT_EQ(Sink->Of(TSoundId::Flames).size(), 1u);
}

TEST_F(SoundShowTest, TheGreetingChimesOnceWhenItStands) {
    Run->Driver.Sound().SetOn(true);
    Show->StartGreeting();
    ASSERT_TRUE(RunUntil(
        [&] { return Show->Greeting().Letters().State == Uoskeva::GreetingState::FallingApart; },
        60 * FramesPerSecond));
    EXPECT_EQ(Sink->Of(TSoundId::Chime).size(), 1u);
}

TEST_F(SoundShowTest, SoundTurnedOnMidFlightHearsOnlyWhatHappensAfter) {
    PlaceRocket(1, 300.0f);
    Show->RocketStep(); // the rocket bursts; its cloud waits
    Run->Driver.Sound().SetOn(true);
    RunFrame();
    EXPECT_TRUE(Sink->Of(TSoundId::Launch).empty());
    EXPECT_EQ(Sink->Of(TSoundId::Burst).size(), 1u);
}

TEST_F(SoundShowTest, OffMeansNoSinkAndNothingMoreAfterSwitchingOff) {
    RunFrames(5 * FramesPerSecond);
    EXPECT_EQ(SinksMade, 0);
    Run->Driver.Sound().SetOn(true);
    RunFrames(5 * FramesPerSecond);
    Run->Driver.Sound().SetOn(false);
    EXPECT_TRUE(Sink->Retired);
    const size_t heard = Sink->Posted.size();
    const size_t clouds = Clouds.size();
    RunFrames(10 * FramesPerSecond);
    EXPECT_GT(Clouds.size(), clouds);
    EXPECT_EQ(Sink->Posted.size(), heard);
    EXPECT_EQ(SinksMade, 1);
}

// The sound only listens: the same seed gives the same show, pixel for pixel, heard or not.
// Traces keep the fountains away, whose spray turns by a clock-seeded angle.
TEST_F(SoundShowTest, HearingTheShowChangesNothingInIt) {
    auto run = [&](bool sound) {
        Sprites::SeedStream(5);
        auto under = std::make_unique<TShowUnderTest>();
        Uoskeva::TShow& show = under->Show;
        under->Driver.Sound().UseSinkMaker([] { return std::make_unique<TCaptureSink>(); });
        under->Driver.Sound().SetOn(sound);
        show.SetTrace(true);
        double next = 0.0;
        for (int32_t frame = 0; frame < 10 * FramesPerSecond; ++frame) {
            if (frame * FrameMs >= next) {
                show.LaunchEvent();
                next += under->Clock.LaunchIntervalMs();
            }
            if (frame == 60) show.StartSurprise();
            if (frame == 90) show.StartGreeting();
            show.FrameEvent();
        }
        return std::make_pair(Sprites::StreamCursor,
                              Sprites::QtPlatform::ImageOf(show.Scene().FrontBuffer()).copy());
    };
    const auto [cursorOff, pixelsOff] = run(false);
    const auto [cursorOn, pixelsOn] = run(true);
    EXPECT_EQ(cursorOn, cursorOff);
    EXPECT_TRUE(pixelsOn == pixelsOff);
}

} // namespace
