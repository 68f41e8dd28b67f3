// Rockets in flight and their bursts: when a rocket bursts, the cloud it leaves (slots, toons,
// spread, hidden ticks, lifetimes), the pool going idle again, twin rockets and the large
// stars, the fountains' spray and burst, and "Effacer traces". The show runs with no
// window on a clock that stands still; only the rocket step is driven, and draws that decide a case
// are written into the shared random stream ahead of its cursor.

#include "core/parts/launcher.h"
#include "show_under_test.h"
#include "stream_control.h"

#include <sprites/numbers.h>
#include <sprites/sprite.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

using Sprites::TPool;
using Sprites::TSprite;

using StreamControl::IntDraw;
using StreamControl::QueueDraws;

bool Shown(const TSprite& s) {
    return Sprites::TestBit(Sprites::SpriteFlag::Shown, s.Flags);
}
bool Traced(const TSprite& s) {
    return Sprites::TestBit(Sprites::SpriteFlag::Trace, s.Flags);
}

class RocketTest : public TSeededShowTest {
  protected:
    RocketTest() : TSeededShowTest(2025) {
        Show->PaintScene(); // the scene on the screen, as after the first paint
    }

    TPool& Pool(int32_t k) const { return *Show->RocketPools().Pool(k); }
    // A pool of a chosen size in place of pool K.
    TPool& ReplacePool(int32_t k, int32_t count) const {
        return Show->RocketPools().ReplacePool(k, count);
    }
    void ClearBigStarMarks() const {
        for (int32_t k = 1; k <= Uoskeva::RocketPoolCount; ++k)
            Show->RocketPools().SetBigStarMark(k, false);
    }
    const Sprites::TToon* Toon(const std::string& name) const {
        return Show->Album()->FindToon(name);
    }
    void Step(int32_t ticks = 1) const {
        for (int32_t i = 0; i < ticks; ++i)
            Show->RocketStep();
    }

    // A rocket as the launcher makes it, at a chosen place and speed; Y and VY are the values
    // before the next motion step.
    static void PlaceRocket(TPool& pool, float x, float y, float vx, float vy, float ay = 0) {
        pool.Load(0, "star1");
        pool.SetDepth(0, -1);
        pool.MoveTo(0, x, y);
        pool.SetSpeed(0, vx, vy);
        pool.SetAccel(0, 0, ay);
        pool.SetFrame(0, 2);
        pool.SetFrameDelay(0, 0);
        pool.State = 1;
    }
    static void PlaceFountain(TPool& pool, int32_t state, float y, float vy, int32_t angle) {
        pool.Load(0, "star1");
        pool.SetDepth(0, -1);
        pool.MoveTo(0, 300, y);
        pool.SetSpeed(0, 0, vy);
        pool.SetAngle(0, angle);
        pool.State = state;
    }

    // Steps until the pool is idle; the ticks it took, or -1 past Limit.
    int32_t StepUntilIdle(const TPool& pool, int32_t limit) const {
        for (int32_t t = 1; t <= limit; ++t) {
            Step();
            if (pool.State == 0) return t;
        }
        return -1;
    }

    bool ScreenShowsBackground(const Sprites::TRect& r) const {
        const Sprites::TBitmap& front = Show->Scene().FrontBuffer();
        const Sprites::TBitmap& background = *Show->Album()->Background;
        for (int32_t y = r.Top; y < r.Bottom; ++y)
            for (int32_t x = r.Left; x < r.Right; ++x)
                if (front.Pixel(x, y) != background.Pixel(x, y)) return false;
        return true;
    }
};

// Accelerations are 0 so that Y and VY after the motion step are known exactly.
TEST_F(RocketTest, RocketBurstsAboveTheLineOrWhenItRisesTooSlowly) {
    struct TCase {
        const char* Name;
        float Y;  // before the step
        float VY; // kept by the step
        bool Bursts;
    };
    const TCase cases[] = {
        {"rising fast, low", 203, -3, false},
        {"exactly on the line", 83, -3, false},
        {"just above the line", 82.5f, -3, true},
        {"exactly half a pixel a tick", 200, -0.5f, false},
        {"slower than half a pixel", 200, -0.49f, true},
        {"falling", 200, 0.2f, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PlaceRocket(Pool(1), 300, c.Y, 0, c.VY);
        Step();
        EXPECT_EQ(Pool(1).State, c.Bursts ? 2 : 1);
        Show->ClearTraces();
    }
}

TEST_F(RocketTest, RocketReachingHalfAPixelATickRisesOneMoreTick) {
    PlaceRocket(Pool(1), 300, 200, 0, -0.5625f, 0.0625f);
    Step();
    ASSERT_EQ(Pool(1).GetSpeedY(0), -0.5f);
    EXPECT_EQ(Pool(1).State, 1);
    Step();
    EXPECT_EQ(Pool(1).State, 2);
}

// The draws: toon of the odd slots 7, no shared toon (5 > 2), even slots "star2", the top
// of the spread, then Scatter's strength for slot 0 at its lowest, which makes slot 0's push
// F × F straight to the right.
TEST_F(RocketTest, BurstFillsEverySlotWithAHiddenSparkWhereTheRocketWas) {
    struct TCase {
        int32_t Count;
        bool Trace;
        float F;
    };
    for (const TCase c : {TCase{50, false, 0.9f}, TCase{100, true, 1.4f}}) {
        SCOPED_TRACE("count " + std::to_string(c.Count) + ", trace " + std::to_string(c.Trace));
        Show->SetTrace(c.Trace);
        ClearBigStarMarks();
        TPool& pool = ReplacePool(1, c.Count);
        PlaceRocket(pool, 300, 82.5f, 0.5f, -3);
        QueueDraws({IntDraw(7, 1, 8), IntDraw(5, 1, 6), IntDraw(2, 1, 2), 0.5f, 0.0f});

        Step();

        ASSERT_EQ(pool.State, 2);
        EXPECT_TRUE(Show->RocketPools().BigStarMark(1));
        ASSERT_EQ(pool.CountSprites(), c.Count + 1);
        for (int32_t j = 0; j <= pool.Count; ++j) {
            SCOPED_TRACE(j);
            const TSprite& s = *pool.GetSprite(j);
            EXPECT_EQ(s.Toon, Toon(j % 2 != 0 ? "star7" : "star2"));
            EXPECT_EQ(pool.GetX(j), 300);
            EXPECT_EQ(pool.GetY(j), 79);
            EXPECT_EQ(s.Depth, -1);
            EXPECT_FALSE(Shown(s));
            EXPECT_EQ(Traced(s), c.Trace);
            EXPECT_EQ(s.Edges, Sprites::Rect(3, 3, 3, 3));
            EXPECT_EQ(s.AccelX, 0.0f);
            EXPECT_EQ(s.AccelY, c.Trace ? 0.003f : 0.007f);
            EXPECT_EQ(s.DampX, c.Trace ? 0.972f : 0.98f);
        }
        EXPECT_FLOAT_EQ(pool.GetSpeedX(0), 0.5f + c.F * c.F);
        EXPECT_EQ(pool.GetSpeedY(0), -1.5f); // half the rocket's, with no vertical push
        EXPECT_EQ(pool.GetCountdown(0), 3);
    }
}

// From the burst to the pool's return to idle, and what the screen shows meanwhile.
TEST_F(RocketTest, CloudShowsAfterThreeTicksFadesAndLeavesThePoolIdle) {
    TPool& pool = Pool(1);
    PlaceRocket(pool, 300, 82.5f, 0, -3);
    QueueDraws({IntDraw(8, 1, 8)});
    Step();
    ASSERT_EQ(pool.State, 2);
    ASSERT_TRUE(Show->RocketPools().BigStarMark(1));
    const Sprites::TRect around = Sprites::Rect(300 - 60, 79 - 60, 300 + 60, 79 + 60);

    Step(2);
    EXPECT_EQ(pool.State, 2);
    EXPECT_TRUE(ScreenShowsBackground(around)) << "the cloud is hidden for three ticks";
    Step();
    ASSERT_EQ(pool.State, 3);
    int32_t longest = 0;
    for (int32_t j = 0; j <= pool.Count; ++j) {
        SCOPED_TRACE(j);
        const TSprite& s = *pool.GetSprite(j);
        EXPECT_TRUE(Shown(s));
        EXPECT_GE(s.Countdown, 180);
        EXPECT_LE(s.Countdown, 250);
        EXPECT_EQ(s.FrameDelay, (s.Countdown + 3) / 4);
        longest = std::max(longest, s.Countdown);
    }
    Step();
    EXPECT_FALSE(ScreenShowsBackground(around)) << "the sparks are drawn once shown";

    // Each spark dies in the tick its life runs out; the pool is idle with the last one.
    Step(longest - 2);
    EXPECT_EQ(pool.State, 3);
    EXPECT_GT(pool.CountSprites(), 0);
    EXPECT_TRUE(Show->RocketPools().BigStarMark(1));
    Step();
    EXPECT_EQ(pool.State, 0);
    EXPECT_EQ(pool.CountSprites(), 0);
    EXPECT_FALSE(Show->RocketPools().BigStarMark(1));
}

// With every draw at 0.99, a pool free to take the large stars takes "star8".
TEST_F(RocketTest, TwinRocketsBurstTogetherAndOnlyOneCloudTakesTheLargeStars) {
    struct TCase {
        const char* Name;
        int32_t MarkedPool; // 0: no mark left over
        const char* FirstToon;
        int32_t FirstMark;
    };
    const TCase cases[] = {
        {"no mark: the first pool takes the large stars", 0, "star8", 1},
        {"a mark left over keeps both to the small ones", 5, "star6", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBigStarMarks();
        if (c.MarkedPool != 0) Show->RocketPools().SetBigStarMark(c.MarkedPool, true);
        Sprites::RandomStream.fill(0.99f);
        PlaceRocket(Pool(1), 300, 82.5f, 0.3f, -3);
        Pool(2).State = 1;
        Pool(2).CopyFrom(0, 0, Pool(1));

        Step();

        ASSERT_EQ(Pool(1).State, 2);
        ASSERT_EQ(Pool(2).State, 2);
        EXPECT_EQ(Pool(1).GetSprite(1)->Toon, Toon(c.FirstToon));
        EXPECT_EQ(Pool(2).GetSprite(1)->Toon, Toon("star6"));
        EXPECT_EQ(Show->RocketPools().BigStarMark(1), c.FirstMark != 0);
        EXPECT_FALSE(Show->RocketPools().BigStarMark(2));
        Show->ClearTraces();
    }
}

// The spray slot is the head's angle div 20 + 1; the angle turns 15 degrees a tick, so one
// turn of 24 ticks renews every slot 1 .. 18. "Trace" is on and leaves the spray untraced.
TEST_F(RocketTest, FountainSprayRenewsOneSlotPerTickAsTheHeadTurns) {
    for (const int32_t state : {4, 5}) {
        SCOPED_TRACE(state);
        Show->SetTrace(true);
        TPool& pool = Pool(1);
        PlaceFountain(pool, state, 300, -0.25f, 30);
        for (int32_t tick = 0; tick < 24; ++tick) {
            SCOPED_TRACE(tick);
            const int32_t angle = pool.GetAngle(0);
            const int32_t e = angle / 20 + 1;
            pool.SetAngle(e, -1); // marks the spark the tick must replace
            Step();
            ASSERT_EQ(pool.State, state);
            const int32_t turned = (angle + 15) % 360;
            EXPECT_EQ(pool.GetAngle(0), turned);
            ASSERT_NE(pool.GetSprite(e), nullptr) << "a spark in slot " << e;
            const TSprite& spark = *pool.GetSprite(e);
            EXPECT_EQ(spark.Angle, 0) << "a new spark in slot " << e;
            EXPECT_EQ(spark.Toon, Toon(e % 2 == 0 ? "star1" : "star2"));
            EXPECT_EQ(spark.Depth, -1);
            EXPECT_GE(spark.Frame, 1);
            EXPECT_LE(spark.Frame, 3);
            EXPECT_EQ(spark.FrameDelay, 0);
            EXPECT_EQ(spark.AccelY, 0.05f);
            EXPECT_FALSE(Traced(spark));
            if (state == 4) {
                EXPECT_EQ(pool.GetX(e), pool.GetX(0));
                EXPECT_EQ(pool.GetY(e), pool.GetY(0));
                EXPECT_LE(std::abs(spark.SpeedX), 0.3f);
                EXPECT_GE(spark.SpeedY, 0.5f);
                EXPECT_LE(spark.SpeedY, 0.8f);
            } else {
                EXPECT_EQ(pool.GetX(e),
                          pool.GetX(0) + Sprites::TruncToInt(Sprites::CosDeg(turned) * 16.0));
                EXPECT_EQ(pool.GetY(e),
                          pool.GetY(0) + Sprites::TruncToInt(Sprites::SinDeg(turned) * 4.0));
                EXPECT_EQ(spark.SpeedY, 0.0f);
                const double push = std::abs(static_cast<double>(spark.SpeedX));
                const double sine = std::abs(static_cast<double>(Sprites::SinDeg(turned)));
                EXPECT_GE(push, sine * 0.999);
                EXPECT_LE(push, sine * 1.501);
            }
        }
        EXPECT_EQ(pool.GetAngle(0), 30);
        EXPECT_EQ(pool.CountSprites(), 19) << "the head and slots 1 .. 18";
        Show->ClearTraces();
    }
}

// The burst height is forced to 80: a head at Y 80 goes on, at Y 79 it bursts; a head
// that starts to fall bursts anywhere.
TEST_F(RocketTest, FountainBurstsHighUpOrWhenItsHeadFalls) {
    struct TCase {
        const char* Name;
        float Y; // after the step
        float VY;
        bool Bursts;
    };
    const TCase cases[] = {
        {"at the burst height", 80, -0.5f, false},
        {"above the burst height", 79, -0.5f, true},
        {"head falling, low", 300, 0.1f, true},
        {"head at rest, low", 300, 0, false},
    };
    for (const int32_t state : {4, 5})
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + ", state " + std::to_string(state));
            PlaceFountain(Pool(1), state, c.Y - c.VY, c.VY, 100);
            QueueDraws({IntDraw(80, 60, 100)});
            Step();
            EXPECT_EQ(Pool(1).State, c.Bursts ? 2 : state);
            Show->ClearTraces();
        }
}

// The draws: burst height 100, the top of the spread, then Scatter's strength for slot 0 at
// its lowest, which makes slot 0's push F × F straight to the right.
TEST_F(RocketTest, FountainCloudKeepsTheLowerHalfOfTheSlotsAndIgnoresTrace) {
    for (const bool trace : {true, false}) {
        SCOPED_TRACE(trace ? "trace on" : "trace off");
        TPool& pool = ReplacePool(1, 50);
        for (int32_t j = 1; j <= pool.Count; ++j)
            pool.Load(j, "star3");
        PlaceFountain(pool, 5, 50.5f, -0.5f, 0);
        Show->SetTrace(trace);
        QueueDraws({IntDraw(100, 60, 100), 0.5f, 0.0f});

        Step();

        ASSERT_EQ(pool.State, 2);
        ASSERT_EQ(pool.CountSprites(), 26);
        for (int32_t j = 0; j <= 25; ++j) {
            SCOPED_TRACE(j);
            const TSprite& s = *pool.GetSprite(j);
            EXPECT_EQ(s.Toon, Toon(j % 2 == 0 ? "star1" : "star2"));
            EXPECT_EQ(pool.GetX(j), 300);
            EXPECT_EQ(pool.GetY(j), 50);
            EXPECT_TRUE(Shown(s)) << "a fountain's cloud is visible at once";
            EXPECT_EQ(Traced(s), trace);
            EXPECT_EQ(s.Depth, -1);
            EXPECT_EQ(s.Edges, Sprites::Rect(3, 3, 3, 3));
            EXPECT_EQ(s.AccelY, 0.003f);
            EXPECT_EQ(s.DampX, 0.98f);
        }
        const float f = 0.65f; // 25 × 0.01 + 0.4
        EXPECT_FLOAT_EQ(pool.GetSpeedX(0), f * f);
        EXPECT_EQ(pool.GetSpeedY(0), 0.0f);

        Step(3);
        ASSERT_EQ(pool.State, 3);
        for (int32_t j = 0; j <= 25; ++j)
            EXPECT_GE(pool.GetCountdown(j), 180) << j;
        EXPECT_GT(StepUntilIdle(pool, 250), 0);
        EXPECT_FALSE(Show->RocketPools().BigStarMark(1));
    }
}

TEST_F(RocketTest, EffacerTracesEmptiesEveryRocketPoolAndWipesTheTraces) {
    ASSERT_TRUE(Show->Scene().RepaintIfPending()) << "the first showing repaints the scene";
    Show->SetTrace(true);
    for (int32_t k = 1; k <= 4; ++k) {
        PlaceRocket(Pool(k), static_cast<float>(200 + 40 * k), 300, 0.2f, -2.5f, 0.02f);
        Pool(k).SetTrace(0, true);
    }
    PlaceFountain(Pool(5), 5, 300, -0.6f, 0);
    PlaceRocket(Pool(6), 100, 82.5f, 0, -3); // bursts at once into a traced cloud
    Step(40);
    const Sprites::TRect scene = Show->Album()->GetRect();
    ASSERT_FALSE(ScreenShowsBackground(scene)) << "traces on the scene";
    Show->RocketPools().SetBigStarMark(static_cast<int32_t>(6), true);
    Show->Clock().SetLaunchInterval(1280);

    Show->ClearTraces();

    for (int32_t k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Pool(k).CountSprites(), 0);
        EXPECT_EQ(Pool(k).State, 0);
    }
    EXPECT_FALSE(Show->Trace());
    EXPECT_FALSE(Show->Trace());
    EXPECT_EQ(Run->Clock.LaunchIntervalMs(), 1280);
    EXPECT_EQ(Run->Clock.LaunchDueMs(), Run->Clock.NowMs() + 1280) << "the wait starts again";
    EXPECT_TRUE(Show->RocketPools().BigStarMark(6))
        << "marks are left to fade with their pool's next cloud";
    EXPECT_FALSE(ScreenShowsBackground(scene)) << "killing a traced spark leaves its pixels";

    ASSERT_TRUE(Show->Scene().RepaintIfPending());
    EXPECT_TRUE(ScreenShowsBackground(scene));
}

} // namespace
