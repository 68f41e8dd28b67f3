// The launcher: how many launches an event tries, rockets against fountains, twins and
// triplets, busy pools, and the next interval. The show runs with no window on a clock
// that stands still; each test calls the launcher itself, with the draws that decide a case written
// into the shared random stream ahead of its cursor.

#include "core/parts/greeting.h"
#include "core/parts/launcher.h"
#include "core/parts/tower.h"
#include "show_under_test.h"
#include "stream_control.h"

#include <sprites/sprite.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <set>
#include <string>

namespace {

using Sprites::TPool;
using Sprites::TSprite;

using StreamControl::IntDraw;
using StreamControl::QueueDraws;

constexpr float RocketDraw = 0.0f; // RandomInt(1, 11) = 1: a rocket
constexpr float FountainDraw = 0.99f;

class LauncherTest : public TSeededShowTest {
  protected:
    LauncherTest() : TSeededShowTest(2024) {}

    TPool& Pool(int32_t k) const { return *Show->RocketPools().Pool(k); }
    void MakeBusy(int32_t k) const { Pool(k).State = 3; }
    void MakeAllBusy() const {
        for (int32_t k = 1; k <= 8; ++k)
            MakeBusy(k);
    }
    std::set<int32_t> LaunchedPools() const {
        std::set<int32_t> launched;
        for (int32_t k = 1; k <= 8; ++k)
            if (Pool(k).CountSprites() > 0) launched.insert(k);
        return launched;
    }
    // Their phase is all the launcher reads of the tower and the greeting.
    TPool& Tower() const { return Show->Tower().Pool(); }
    TPool& Letters() const { return Show->Greeting().Letters(); }
    int32_t SceneHeight() const { return Show->Scene().Height(); }
};

void ExpectTwins(const TSprite& copy, const TSprite& rocket) {
    EXPECT_EQ(copy.Toon, rocket.Toon);
    EXPECT_EQ(copy.PosX, rocket.PosX);
    EXPECT_EQ(copy.PosY, rocket.PosY);
    EXPECT_EQ(copy.SpeedX, rocket.SpeedX);
    EXPECT_EQ(copy.SpeedY, rocket.SpeedY);
    EXPECT_EQ(copy.AccelX, rocket.AccelX);
    EXPECT_EQ(copy.AccelY, rocket.AccelY);
    EXPECT_EQ(copy.Frame, rocket.Frame);
    EXPECT_EQ(copy.FrameDelay, rocket.FrameDelay);
    EXPECT_EQ(copy.Depth, rocket.Depth);
    EXPECT_EQ(copy.Flags, rocket.Flags);
}

TEST_F(LauncherTest, CreatesEightIdlePoolsSizedByTheStream) {
    Sprites::StreamCursor = 100;
    const size_t poolsBefore = Show->Album()->Pools.size();
    Uoskeva::TCueListeners cues;

    Uoskeva::TRockets rockets(*Show->Album(), cues);

    Sprites::StreamCursor = 100;
    for (int32_t k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const TPool& pool = *rockets.Pool(k);
        EXPECT_EQ(pool.Count, Sprites::RandomInt(50, 100));
        EXPECT_EQ(pool.State, 0);
        EXPECT_EQ(pool.CountSprites(), 0);
        EXPECT_EQ(pool.Album, Show->Album());
    }
    EXPECT_EQ(rockets.Pool(0), nullptr);
    EXPECT_EQ(rockets.Pool(9), nullptr);
    EXPECT_EQ(Show->Album()->Pools.size(), poolsBefore + 8);
    const Uoskeva::TLauncher launcher(rockets, Show->Tower(), Show->Greeting(), 302, 386);
    EXPECT_EQ(launcher.Cursor(), 1);
}

// Attempts are counted by the cursor, which moves on at each one even when every pool is
// busy and nothing is launched.
TEST_F(LauncherTest, AttemptsPerEventFollowTheRocketsSpinnerUnlessTheTowerFlies) {
    struct TCase {
        int32_t Spinner;
        bool TowerFlying;
        std::array<int32_t, 20> Attempts; // for a = 1 .. 20
    };
    const TCase cases[] = {
        {3, false, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {6, false, {1, 2, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {8, false, {1, 2, 3, 4, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {8, true, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    MakeAllBusy();
    for (const TCase& c : cases) {
        Show->SetRockets(c.Spinner);
        Tower().State = c.TowerFlying ? 1 : 0;
        for (int32_t a = 1; a <= 20; ++a) {
            SCOPED_TRACE("spinner " + std::to_string(c.Spinner) + ", tower " +
                         std::to_string(c.TowerFlying) + ", a " + std::to_string(a));
            Show->Launcher().SetCursor(1);
            QueueDraws({IntDraw(a, 1, 20)});
            Show->LaunchEvent();
            EXPECT_EQ(Show->Launcher().Cursor(), 1 + c.Attempts[static_cast<size_t>(a - 1)]);
        }
    }
    EXPECT_TRUE(LaunchedPools().empty());
}

TEST_F(LauncherTest, CursorWrapsFromEightToOne) {
    MakeAllBusy();
    Show->SetRockets(8);
    Show->Launcher().SetCursor(7);
    QueueDraws({IntDraw(4, 1, 20)});
    Show->LaunchEvent();
    EXPECT_EQ(Show->Launcher().Cursor(), 3);
}

TEST_F(LauncherTest, NextIntervalDependsOnTheShowAndOnTrace) {
    struct TCase {
        const char* Name;
        int32_t A;
        int32_t TowerState;
        int32_t LetterState;
        bool Trace;
        float PauseDraw; // stream value for RandomInt(40, 60), used when A > 16
        int32_t Ms;
        int32_t Draws;
    };
    const TCase cases[] = {
        {"shortest", 1, 0, 0, false, 0, 80, 1},
        {"longest ordinary", 16, 0, 0, false, 0, 1280, 1},
        {"shortest pause", 17, 0, 0, false, IntDraw(40, 40, 60), 3200, 2},
        {"longest pause", 20, 0, 0, false, IntDraw(60, 40, 60), 4800, 2},
        {"tower flying", 5, 1, 0, false, 0, 4000, 1},
        {"tower flying, no pause drawn", 20, 2, 0, false, 0, 4000, 1},
        {"greeting on", 3, 0, 1, false, 0, 4000, 1},
        {"trace", 5, 0, 0, true, 0, 800, 1},
        {"trace, no pause drawn", 19, 0, 0, true, 0, 800, 1},
        {"trace and greeting", 5, 0, 2, true, 0, 4000, 1},
    };
    MakeAllBusy();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Tower().State = c.TowerState;
        Letters().State = c.LetterState;
        Show->SetTrace(c.Trace);
        ASSERT_EQ(Show->Trace(), c.Trace);
        QueueDraws({IntDraw(c.A, 1, 20), c.PauseDraw});
        const int32_t start = Sprites::StreamCursor;
        Show->LaunchEvent();
        EXPECT_EQ(Run->Clock.LaunchIntervalMs(), c.Ms);
        EXPECT_EQ(Sprites::StreamCursor - start, c.Draws);
    }
}

TEST_F(LauncherTest, RocketStartsAtTheBottomBehindTheTower) {
    // RandomInt(1, 11) = 6 is the highest draw that still makes a rocket.
    QueueDraws({IntDraw(5, 1, 20), IntDraw(6, 1, 11)});
    const int32_t start = Sprites::StreamCursor;
    Show->Launcher().SetCursor(3);

    Show->LaunchEvent();

    Sprites::StreamCursor = start + 2;
    const int32_t dx = Sprites::RandomInt(-40, 40);
    const float vx = Sprites::RandomFloat(-1, 1);
    const float vy = Sprites::RandomFloat(-4, -2.5f);
    const TPool& pool = Pool(3);
    ASSERT_EQ(LaunchedPools(), std::set<int32_t>{3});
    const TSprite& rocket = *pool.GetSprite(0);
    EXPECT_EQ(pool.State, 1);
    EXPECT_EQ(rocket.Toon, Show->Album()->FindToon("star1"));
    EXPECT_EQ(pool.GetX(0), Show->SceneCenterX() + dx);
    EXPECT_EQ(pool.GetY(0), SceneHeight() - 20);
    EXPECT_EQ(pool.GetSpeedX(0), vx);
    EXPECT_EQ(pool.GetSpeedY(0), vy);
    EXPECT_EQ(rocket.AccelX, 0.0f);
    EXPECT_EQ(rocket.AccelY, 0.02f);
    EXPECT_EQ(rocket.Frame, 2);
    EXPECT_EQ(rocket.FrameDelay, 0);
    EXPECT_EQ(rocket.Depth, -1);
    EXPECT_FALSE(Sprites::TestBit(Sprites::SpriteFlag::Trace, rocket.Flags));
    EXPECT_EQ(Show->Launcher().Cursor(), 4);
    EXPECT_EQ(Run->Clock.LaunchIntervalMs(), 400);
}

TEST_F(LauncherTest, WithTraceEveryLaunchIsATracedRocketAndNoChoiceIsDrawn) {
    Show->SetTrace(true);
    QueueDraws({IntDraw(5, 1, 20), FountainDraw});
    const int32_t start = Sprites::StreamCursor;

    Show->LaunchEvent();

    const TPool& pool = Pool(1);
    EXPECT_EQ(pool.State, 1);
    EXPECT_TRUE(Sprites::TestBit(Sprites::SpriteFlag::Trace, pool.GetSprite(0)->Flags));
    // The draw after a is the rocket's place, not a choice between rocket and fountain.
    Sprites::StreamCursor = start + 1;
    EXPECT_EQ(pool.GetX(0), Show->SceneCenterX() + Sprites::RandomInt(-40, 40));
    EXPECT_EQ(Run->Clock.LaunchIntervalMs(), 800);
}

TEST_F(LauncherTest, FountainStartsOnTheSideItDriftsTo) {
    struct TCase {
        const char* Name;
        int32_t State;
        float SpeedXDraw;
        bool Left;
    };
    const TCase cases[] = {
        {"falling spray drifting left", 4, 0.1f, true},
        {"falling spray drifting right", 4, 0.9f, false},
        {"wheel drifting left", 5, 0.1f, true},
        {"wheel straight up starts right", 5, 0.5f, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Pool(1).State = 0;
        Show->Launcher().SetCursor(1);
        // RandomInt(1, 11) = 7 is the lowest draw that makes a fountain.
        QueueDraws({IntDraw(5, 1, 20), IntDraw(7, 1, 11), IntDraw(c.State, 4, 5), c.SpeedXDraw});
        const int32_t start = Sprites::StreamCursor;

        Show->LaunchEvent();

        Sprites::StreamCursor = start + 3;
        const float vx =
            c.State == 5 ? Sprites::RandomFloat(-0.3f, 0.3f) : Sprites::RandomFloat(-0.5f, 0.5f);
        const float vy =
            c.State == 5 ? Sprites::RandomFloat(-0.5f, -0.7f) : Sprites::RandomFloat(-1.6f, -1.8f);
        const int32_t d = Sprites::RandomInt(0, 50);
        const TPool& pool = Pool(1);
        const TSprite& head = *pool.GetSprite(0);
        EXPECT_EQ(pool.State, c.State);
        EXPECT_EQ(head.Toon, Show->Album()->FindToon("star1"));
        EXPECT_EQ(pool.GetSpeedX(0), vx);
        EXPECT_EQ(pool.GetSpeedY(0), vy);
        EXPECT_EQ(head.AccelY, c.State == 4 ? 0.005f : 0.0f);
        EXPECT_EQ(pool.GetX(0), c.Left ? Show->SceneCenterX() - d : Show->SceneCenterX() + d);
        EXPECT_EQ(pool.GetY(0), SceneHeight() - 40);
        EXPECT_EQ(head.Depth, -1);
        EXPECT_FALSE(Sprites::TestBit(Sprites::SpriteFlag::Trace, head.Flags));
        EXPECT_GE(pool.GetAngle(0), 0);
        EXPECT_LE(pool.GetAngle(0), 359);
        Pool(1).Kill(0);
    }
}

// Twins and triplets take the pools after the rocket's, never pool 1 again, and only when
// every pool they need is free. The spinner at 3 makes each event one attempt.
TEST_F(LauncherTest, TwinsAndTripletsUseTheFollowingFreePoolsWithoutWrapping) {
    struct TCase {
        int32_t A;
        int32_t Cursor;
        int32_t Busy; // 0: none
        std::set<int32_t> Rockets;
    };
    const TCase cases[] = {
        {2, 1, 0, {1, 2}}, {2, 7, 0, {7, 8}}, {2, 8, 0, {8}}, {3, 6, 0, {6, 7, 8}},
        {3, 7, 0, {7}},    {3, 8, 0, {8}},    {2, 4, 5, {4}}, {3, 4, 6, {4}},
        {3, 4, 5, {4}},    {1, 4, 0, {4}},    {4, 4, 0, {4}},
    };
    Show->SetRockets(3);
    for (const TCase& c : cases) {
        SCOPED_TRACE("a " + std::to_string(c.A) + " at " + std::to_string(c.Cursor));
        for (int32_t k = 1; k <= 8; ++k) {
            Pool(k).Kill(0);
            Pool(k).State = 0;
        }
        if (c.Busy != 0) MakeBusy(c.Busy);
        Show->Launcher().SetCursor(c.Cursor);
        QueueDraws({IntDraw(c.A, 1, 20), RocketDraw});

        Show->LaunchEvent();

        EXPECT_EQ(LaunchedPools(), c.Rockets);
        for (const int32_t k : c.Rockets) {
            EXPECT_EQ(Pool(k).State, 1);
            ExpectTwins(*Pool(k).GetSprite(0), *Pool(c.Cursor).GetSprite(0));
        }
        if (c.Busy != 0) {
            EXPECT_EQ(Pool(c.Busy).State, 3);
        }
        EXPECT_EQ(Show->Launcher().Cursor(), c.Cursor % 8 + 1);
    }
}

// With the spinner at 8, a = 3 makes three attempts: the first launches a triplet, the two
// others find the copies busy and launch nothing, drawing nothing either.
TEST_F(LauncherTest, PoolsFilledByCopiesAreSkippedInTheSameEvent) {
    Show->SetRockets(8);
    QueueDraws({IntDraw(3, 1, 20), RocketDraw});
    const int32_t start = Sprites::StreamCursor;

    Show->LaunchEvent();

    EXPECT_EQ(LaunchedPools(), (std::set<int32_t>{1, 2, 3}));
    ExpectTwins(*Pool(3).GetSprite(0), *Pool(1).GetSprite(0));
    EXPECT_EQ(Show->Launcher().Cursor(), 4);
    // a, the choice, the place and the two speeds: one rocket's draws.
    EXPECT_EQ(Sprites::StreamCursor - start, 5);
}

TEST_F(LauncherTest, BusyPoolIsSkippedAndTheNextAttemptUsesTheFollowingPool) {
    Show->SetRockets(8);
    MakeBusy(4);
    Pool(4).Load(0, "star3");
    Show->Launcher().SetCursor(4);
    // Two attempts: pool 4 is skipped, pool 5 takes a rocket and pool 6 its twin.
    QueueDraws({IntDraw(2, 1, 20), RocketDraw});

    Show->LaunchEvent();

    EXPECT_EQ(Pool(4).State, 3);
    EXPECT_EQ(Pool(4).GetSprite(0)->Toon, Show->Album()->FindToon("star3"));
    EXPECT_EQ(LaunchedPools(), (std::set<int32_t>{4, 5, 6}));
    EXPECT_EQ(Pool(5).State, 1);
    EXPECT_EQ(Pool(6).State, 1);
    EXPECT_EQ(Show->Launcher().Cursor(), 6);
}

} // namespace
