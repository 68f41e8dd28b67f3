#include "test_support.h"
#include <sprites/album.h>
#include <sprites/pool.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <tuple>
#include <vector>

using namespace Sprites;

namespace {

// A scene with a toon of three frames of 4 x 4; the shared random stream is put back as it
// was after every test.
class PoolCommandsTest : public testing::Test {
  protected:
    void SetUp() override {
        Album = std::make_unique<TAlbum>(Screen.Canvas(), Graphic);
        TBitmap strip(12, 4);
        strip.Canvas().Brush.Color = clRed;
        strip.Canvas().FillRect(strip.GetRect());
        Album->AddToon("Strip", strip, 3, 1, 3, 4, 4, 0, clBlack);
        Pool = Album->NewPool(2);
    }

    // A sprite in slot Index that flies freely: no edge of the small scene turns it.
    TSprite& FreeSprite(int32_t index, int32_t kind = 0) {
        Pool->NewSprite(index, kind);
        Pool->SetEdges(index, EdgeFree);
        return *Pool->GetSprite(index);
    }

    TBitmap Graphic{24, 16};
    TBitmap Screen{24, 16};
    std::unique_ptr<TAlbum> Album;
    TPool* Pool = nullptr;

  private:
    TestSupport::TSavedStream SavedStream;
};

// Everything a command could change on a sprite.
auto Snapshot(const TSprite& s) {
    return std::make_tuple(s.Depth, s.Countdown, s.CountdownReload, s.Delay, s.Angle, s.Flags,
                           s.Toon, s.Frame, s.FrameDelay, s.FrameTick, s.PosX, s.PosY, s.SpeedX,
                           s.SpeedY, s.AccelX, s.AccelY, s.DampX, s.DampY, s.Limits, s.Span,
                           s.Edges, s.FollowDX, s.FollowDY, s.FollowOffsetX, s.FollowOffsetY);
}

// Direction of a speed in degrees, 0 to the right and 90 up, in 0..360.
double DirectionOf(float vx, float vy) {
    const double d = std::atan2(-double(vy), double(vx)) * 180.0 / std::numbers::pi;
    return d < -1e-3 ? d + 360.0 : d;
}

} // namespace

// ---------------------------------------------------------------- missing sprites

TEST_F(PoolCommandsTest, EveryCommandOnAMissingSpriteChangesNothingAndAnswersZero) {
    Pool->Load(0, "strip");
    Pool->SetSpeed(0, 1, -4);
    Pool->MoveTo(0, 5, 400);
    const auto before = Snapshot(*Pool->GetSprite(0));

    using Setter = std::function<void(TPool&, int32_t)>;
    const std::vector<std::pair<const char*, Setter>> setters = {
        {"SetCountdown", [](TPool& p, int32_t i) { p.SetCountdown(i, 5); }},
        {"SetDelay", [](TPool& p, int32_t i) { p.SetDelay(i, 5); }},
        {"SetLimits", [](TPool& p, int32_t i) { p.SetLimits(i, Rect(1, 2, 3, 4)); }},
        {"SetActive", [](TPool& p, int32_t i) { p.SetActive(i, false); }},
        {"SetShown", [](TPool& p, int32_t i) { p.SetShown(i, false); }},
        {"SetAngle", [](TPool& p, int32_t i) { p.SetAngle(i, 30); }},
        {"SetFrameDelay", [](TPool& p, int32_t i) { p.SetFrameDelay(i, 3); }},
        {"SetFrame", [](TPool& p, int32_t i) { p.SetFrame(i, 2); }},
        {"SetDepth", [](TPool& p, int32_t i) { p.SetDepth(i, -3); }},
        {"MoveTo", [](TPool& p, int32_t i) { p.MoveTo(i, 7, 8); }},
        {"SetSpeed", [](TPool& p, int32_t i) { p.SetSpeed(i, 7, 8); }},
        {"SetAccel", [](TPool& p, int32_t i) { p.SetAccel(i, 7, 8); }},
        {"SetDamping", [](TPool& p, int32_t i) { p.SetDamping(i, 0.5f, 0.5f); }},
        {"Halt", [](TPool& p, int32_t i) { p.Halt(i); }},
        {"GlideTo", [](TPool& p, int32_t i) { p.GlideTo(i, 10, 10, 5); }},
        {"SetEdges", [](TPool& p, int32_t i) { p.SetEdges(i, 1, 1, 1, 1); }},
        {"SetFollow", [](TPool& p, int32_t i) { p.SetFollow(i, 3, 4, true); }},
        {"SetTrace", [](TPool& p, int32_t i) { p.SetTrace(i, true); }},
        {"SetToon", [](TPool& p, int32_t i) { p.SetToon(i, "strip"); }},
        {"EraseSprite", [](TPool& p, int32_t i) { p.EraseSprite(i); }},
        {"Kill", [](TPool& p, int32_t i) { p.Kill(i); }},
    };
    using Getter = std::function<double(TPool&, int32_t)>;
    const std::vector<std::pair<const char*, Getter>> getters = {
        {"GetCountdown", [](TPool& p, int32_t i) { return double(p.GetCountdown(i)); }},
        {"GetDelay", [](TPool& p, int32_t i) { return double(p.GetDelay(i)); }},
        {"IsActive", [](TPool& p, int32_t i) { return double(p.IsActive(i)); }},
        {"GetAngle", [](TPool& p, int32_t i) { return double(p.GetAngle(i)); }},
        {"GetX", [](TPool& p, int32_t i) { return double(p.GetX(i)); }},
        {"GetY", [](TPool& p, int32_t i) { return double(p.GetY(i)); }},
        {"GetSpeedX", [](TPool& p, int32_t i) { return double(p.GetSpeedX(i)); }},
        {"GetSpeedY", [](TPool& p, int32_t i) { return double(p.GetSpeedY(i)); }},
        {"BrakeTo", [](TPool& p, int32_t i) { return double(p.BrakeTo(i, 100)); }},
        {"Heading", [](TPool& p, int32_t i) { return double(p.Heading(i)); }},
        {"GetGlyphAngle", [](TPool& p, int32_t i) { return double(p.GetGlyphAngle(i)); }},
        {"GetGlyphX", [](TPool& p, int32_t i) { return double(p.GetGlyphX(i)); }},
        {"GetGlyphY", [](TPool& p, int32_t i) { return double(p.GetGlyphY(i)); }},
    };

    for (const int32_t index : {-1, 1, Pool->Count + 1, INT_MIN, INT_MAX}) {
        for (const auto& [name, run] : setters) {
            run(*Pool, index);
            EXPECT_EQ(Snapshot(*Pool->GetSprite(0)), before) << name << " on " << index;
        }
        for (const auto& [name, get] : getters)
            EXPECT_EQ(get(*Pool, index), 0.0) << name << " on " << index;
    }
    EXPECT_EQ(Pool->CountSprites(), 1);
    EXPECT_EQ(Pool->Head, Pool->GetSprite(0));
}

// ---------------------------------------------------------------- setters and getters

TEST_F(PoolCommandsTest, CountsAndDampingsAreStoredAsMagnitudes) {
    Pool->NewSprite(0, 0);
    Pool->SetCountdown(0, -5);
    Pool->SetDelay(0, -5);
    Pool->SetDamping(0, -0.9f, 0.5f);
    const TSprite& s = *Pool->GetSprite(0);
    EXPECT_EQ(s.Countdown, 5);
    EXPECT_EQ(s.CountdownReload, 5);
    EXPECT_EQ(s.Delay, 5);
    EXPECT_EQ(s.DampX, 0.9f);
    EXPECT_EQ(s.DampY, 0.5f);
}

// The lowest integer has no positive counterpart; it must not overflow.
TEST_F(PoolCommandsTest, CountOfTheLowestIntegerHoldsTheLargest) {
    Pool->NewSprite(0, 0);
    Pool->SetCountdown(0, INT_MIN);
    Pool->SetDelay(0, INT_MIN);
    EXPECT_EQ(Pool->GetCountdown(0), INT_MAX);
    EXPECT_EQ(Pool->GetDelay(0), INT_MAX);
}

TEST_F(PoolCommandsTest, SetEdgesStoresUnknownModesAsWrapAndRecomputesTheSpan) {
    Pool->Load(0, "strip");
    Pool->SetEdges(0, 4, -1, 2, 7);
    const TSprite& s = *Pool->GetSprite(0);
    EXPECT_EQ(s.Edges, Rect(0, -1, 2, 0));
    Pool->SetEdges(0, EdgeBounce, EdgeBounce, EdgeBounce, EdgeBounce);
    EXPECT_EQ(s.Span, Rect(0, 0, 20, 12));
    Pool->SetLimits(0, Rect(10, 10, 30, 30));
    EXPECT_EQ(s.Span, Rect(10, 10, 26, 26));
}

TEST_F(PoolCommandsTest, SetFrameClampsToTheToonsFramesAndRestartsTheTick) {
    Pool->Load(0, "strip");
    TSprite& s = *Pool->GetSprite(0);
    s.FrameTick = 5;
    Pool->SetFrame(0, 9);
    EXPECT_EQ(s.Frame, 2);
    EXPECT_EQ(s.FrameTick, 1);
    s.FrameTick = 5;
    Pool->SetFrame(0, -3);
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.FrameTick, 1);
}

TEST_F(PoolCommandsTest, FramesAndGlyphsOfASpriteWithoutAToonAreNothing) {
    TSprite& s = FreeSprite(0);
    s.FrameTick = 5;
    Pool->SetFrame(0, 2);
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.FrameTick, 5);
    EXPECT_EQ(Pool->GetGlyphX(0), 0);
    EXPECT_EQ(Pool->GetGlyphY(0), 0);
    EXPECT_EQ(Pool->GetGlyphAngle(0), 0);

    TToon& toon = *Album->FindToon("strip");
    toon.GlyphX = -7;
    toon.GlyphY = -9;
    toon.GlyphAngle = 155;
    Pool->SetToon(0, "strip");
    EXPECT_EQ(Pool->GetGlyphX(0), -7);
    EXPECT_EQ(Pool->GetGlyphY(0), -9);
    EXPECT_EQ(Pool->GetGlyphAngle(0), 155);
}

TEST_F(PoolCommandsTest, MoveToIsReadBackAtOnceWhileTheDrawingPlaceWaitsForAStep) {
    TSprite& s = FreeSprite(0);
    Pool->MoveTo(0, 100, 50);
    EXPECT_EQ(Pool->GetX(0), 100);
    EXPECT_EQ(Pool->GetY(0), 50);
    EXPECT_EQ(s.X, 0);
    Pool->MoveAll();
    EXPECT_EQ(s.X, 100);
    EXPECT_EQ(s.Y, 50);

    Pool->MoveTo(0, -0.5f, -1.9f);
    EXPECT_EQ(Pool->GetX(0), 0); // toward zero
    EXPECT_EQ(Pool->GetY(0), -1);
    Pool->MoveTo(0, 1e12f, -1e12f);
    EXPECT_EQ(Pool->GetX(0), INT_MAX);
    EXPECT_EQ(Pool->GetY(0), INT_MIN);
}

TEST_F(PoolCommandsTest, HaltStopsMotionAndFrameAnimation) {
    TSprite& s = FreeSprite(0);
    Pool->SetSpeed(0, 3, 4);
    Pool->SetAccel(0, 0.5f, 0.25f);
    Pool->SetDamping(0, 0.9f, 0.8f);
    EXPECT_EQ(Pool->GetSpeedX(0), 3.0f);
    EXPECT_EQ(Pool->GetSpeedY(0), 4.0f);
    Pool->Halt(0);
    EXPECT_EQ(std::make_tuple(s.SpeedX, s.SpeedY, s.AccelX, s.AccelY, s.DampX, s.DampY),
              std::make_tuple(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(s.FrameDelay, 0);
}

TEST_F(PoolCommandsTest, SetFollowKeepsTheOffsetsAndTheirTruncatedSteps) {
    TSprite& s = FreeSprite(1);
    Pool->SetFollow(1, 10.7f, -5.2f, true);
    EXPECT_EQ(s.FollowOffsetX, 10.7f);
    EXPECT_EQ(s.FollowOffsetY, -5.2f);
    EXPECT_EQ(s.FollowDX, 10);
    EXPECT_EQ(s.FollowDY, -5);
    EXPECT_TRUE(TestBit(SpriteFlag::FollowTurn, s.Flags));
    Pool->SetFollow(1, 1, 1, false);
    EXPECT_FALSE(TestBit(SpriteFlag::FollowTurn, s.Flags));
}

// ---------------------------------------------------------------- BrakeTo

TEST_F(PoolCommandsTest, BrakeToGivesTheDecelerationAndTheTicksToStop) {
    TSprite& s = FreeSprite(0);
    Pool->MoveTo(0, 0, 400);
    Pool->SetSpeed(0, 0, -4);
    EXPECT_FLOAT_EQ(Pool->BrakeTo(0, 100), 16.0f / 608.0f);
    EXPECT_EQ(s.Countdown, 152);
    EXPECT_EQ(s.CountdownReload, 152);
    EXPECT_EQ(s.SpeedY, -4.0f); // applying it is the caller's
    EXPECT_EQ(s.AccelY, 0.0f);
}

TEST_F(PoolCommandsTest, BrakeToAnswersZeroAndKeepsTheCountdownWhenThereIsNoWayToBrake) {
    struct Case {
        const char* what;
        float posY, speedY;
        int32_t y;
    };
    const Case cases[] = {
        {"at rest", 400, 0.000009f, 100},
        {"less than three ticks away", 101, -4, 100},
        {"two and a half ticks away", 106, -4, 100}, // D = -10: between two and three
        {"closer than two pixels", 101, -0.5f, 100},
    };
    TSprite& s = FreeSprite(0);
    for (const Case& c : cases) {
        Pool->SetCountdown(0, 77);
        Pool->MoveTo(0, 0, c.posY);
        Pool->SetSpeed(0, 0, c.speedY);
        EXPECT_EQ(Pool->BrakeTo(0, c.y), 0.0f) << c.what;
        EXPECT_EQ(s.Countdown, 77) << c.what;
    }
}

// Exactly three ticks away is not "less than three": the sprite brakes over six ticks.
TEST_F(PoolCommandsTest, BrakeToThreeTicksAwayStillBrakes) {
    FreeSprite(0);
    Pool->MoveTo(0, 0, 108);
    Pool->SetSpeed(0, 0, -4); // D = 100 - 108 - 4 = -12 = 3 x -4
    EXPECT_FLOAT_EQ(Pool->BrakeTo(0, 100), 16.0f / 24.0f);
    EXPECT_EQ(Pool->GetCountdown(0), 6);
}

TEST_F(PoolCommandsTest, BrakeToForASpriteMovingAwayPushesItOnWithANegativeCountdown) {
    FreeSprite(0);
    Pool->MoveTo(0, 0, 400);
    Pool->SetSpeed(0, 0, 4);
    EXPECT_FLOAT_EQ(Pool->BrakeTo(0, 100), 16.0f / 592.0f); // D = -296
    EXPECT_EQ(Pool->GetCountdown(0), -148);
}

// ---------------------------------------------------------------- GlideTo

TEST_F(PoolCommandsTest, GlideToFromRestReachesThePointInTicksSteps) {
    TSprite& s = FreeSprite(0);
    Pool->MoveTo(0, 10, 20);
    Pool->SetDamping(0, 0.5f, 0.5f);
    Pool->GlideTo(0, 110, 70, 4);
    EXPECT_EQ(s.DampX, 1.0f);
    EXPECT_EQ(s.DampY, 1.0f);
    EXPECT_EQ(s.SpeedX, 25.0f);
    EXPECT_EQ(s.SpeedY, 12.5f);
    for (int32_t tick = 1; tick <= 4; ++tick) {
        EXPECT_NE(Pool->GetX(0), 110) << "tick " << tick;
        Pool->MoveAll();
    }
    EXPECT_EQ(Pool->GetX(0), 110);
    EXPECT_EQ(Pool->GetY(0), 70);
}

TEST_F(PoolCommandsTest, GlideToTurnsAnEarlierSpeedIntoItsOpposite) {
    TSprite& s = FreeSprite(0);
    Pool->SetSpeed(0, 4, -2);
    Pool->GlideTo(0, 16, 0, 8);
    EXPECT_EQ(s.AccelX, -1.0f);
    EXPECT_EQ(s.AccelY, 0.5f);
    EXPECT_EQ(s.SpeedX, 6.0f);
    EXPECT_EQ(s.SpeedY, -2.0f);
}

TEST_F(PoolCommandsTest, GlideToWithoutTicksChangesNothing) {
    TSprite& s = FreeSprite(0);
    Pool->SetSpeed(0, 4, -2);
    Pool->SetDamping(0, 0.5f, 0.5f);
    const auto before = Snapshot(s);
    Pool->GlideTo(0, 16, 0, 0);
    Pool->GlideTo(0, 16, 0, -3);
    EXPECT_EQ(Snapshot(s), before);
}

// ---------------------------------------------------------------- Heading

TEST_F(PoolCommandsTest, HeadingOfAPlainSpriteFollowsItsSpeed) {
    struct Case {
        float vx, vy;
        int32_t heading;
    };
    const Case cases[] = {
        {1, -1, 45}, {-1, -1, 135}, {-1, 1, 225},       {1, 1, 315},      {2, -1, 26},
        {1, 0, 0},   {-1, 0, 180},  {0, 0, 90},         {0, 5, 90},       {0.00009f, -3, 90},
        {0, -3, 90}, {3, -0.0f, 0}, {-0.00009f, 3, 90}, {0.001f, -1, 89},
    };
    FreeSprite(0);
    for (const Case& c : cases) {
        Pool->SetSpeed(0, c.vx, c.vy);
        EXPECT_EQ(Pool->Heading(0), c.heading) << c.vx << ", " << c.vy;
    }
}

TEST_F(PoolCommandsTest, HeadingOfAnEllipseKeepsTheLastOneWhenItsStepGoesRight) {
    auto& e = static_cast<TEllipse&>(FreeSprite(0, 1));
    e.LastPosX = 10;
    e.LastPosY = 10;
    e.PosX = 11;
    e.PosY = 9;
    EXPECT_EQ(Pool->Heading(0), 45);
    e.PosY = 10; // exactly to the right
    EXPECT_EQ(Pool->Heading(0), 45);
    EXPECT_EQ(e.LastHeading, 45);
    e.PosX = 9; // to the left
    EXPECT_EQ(Pool->Heading(0), 180);
}

// ---------------------------------------------------------------- Scatter

// With the stream all at one half every draw is known: S is the one speed given, G the
// speed itself on slots divisible by 3 and 0.25 + 0.75 / 2 of it elsewhere.
TEST_F(PoolCommandsTest, ScatterFansTheSlotsOutByTheWholeStepPlusOne) {
    RandomStream.fill(0.5f);
    StreamCursor = 0;
    TPool& pool = *Album->NewPool(30);
    for (int32_t i = 0; i <= 30; ++i)
        pool.NewSprite(i, 0);
    pool.Scatter(0, 30, 0, 359, 2, 2, -0.95f);
    for (int32_t i = 0; i <= 30; ++i) {
        const TSprite& s = *pool.GetSprite(i);
        const double expectedAngle = (12 * i) % 360;
        const double expectedSpeed = i % 3 == 0 ? 4.0 : 2.5;
        EXPECT_NEAR(DirectionOf(s.SpeedX, s.SpeedY), expectedAngle, 1e-3) << "slot " << i;
        EXPECT_NEAR(std::hypot(s.SpeedX, s.SpeedY), expectedSpeed, 1e-5) << "slot " << i;
        EXPECT_EQ(s.DampX, 0.95f);
        EXPECT_EQ(s.DampY, 0.95f);
    }
    EXPECT_EQ(StreamCursor, 11 + 20 * 2); // S everywhere, G off the multiples of 3
}

TEST_F(PoolCommandsTest, ScatterSkipsEmptySlotsWithoutAdvancingTheAngle) {
    RandomStream.fill(0.5f);
    TPool& pool = *Album->NewPool(6);
    for (const int32_t i : {0, 1, 3, 4, 6})
        pool.NewSprite(i, 0);
    pool.SetSpeed(0, 1, 0); // the fan adds to the speed a sprite has
    pool.Scatter(0, 4, 0, 40, 2, 2, 1);
    const std::pair<int32_t, double> expected[] = {{1, 11}, {3, 22}, {4, 33}};
    for (const auto& [slot, angle] : expected) {
        const TSprite& s = *pool.GetSprite(slot);
        EXPECT_NEAR(DirectionOf(s.SpeedX, s.SpeedY), angle, 1e-3) << "slot " << slot;
    }
    EXPECT_EQ(pool.GetSpeedX(0), 5.0f);
    EXPECT_EQ(pool.GetSpeedX(6), 0.0f); // outside the range
}

TEST_F(PoolCommandsTest, ScatterOfOneSlotOrAnEmptyRangeDrawsNothing) {
    TPool& pool = *Album->NewPool(6);
    for (int32_t i = 0; i <= 6; ++i)
        pool.NewSprite(i, 0);
    const int32_t cursor = StreamCursor;
    pool.Scatter(5, 5, 0, 360, 2, 3, 1);
    pool.Scatter(5, 2, 0, 360, 2, 3, 1);
    pool.Scatter(7, 70, 0, 360, 2, 3, 1);
    pool.Scatter(INT_MIN, -1, INT_MIN, INT_MAX, 2, 3, 1);
    EXPECT_EQ(StreamCursor, cursor);
    for (int32_t i = 0; i <= 6; ++i)
        EXPECT_EQ(pool.GetSpeedX(i), 0.0f);
}

TEST_F(PoolCommandsTest, ScatterOverTheWholeIntegerRangeStaysWithinTheSlots) {
    RandomStream.fill(0.5f);
    TPool& pool = *Album->NewPool(2);
    for (int32_t i = 0; i <= 2; ++i)
        pool.NewSprite(i, 0);
    pool.Scatter(INT_MIN, INT_MAX, INT_MIN, INT_MAX, 1, 1, 1);
    for (int32_t i = 0; i <= 2; ++i)
        EXPECT_GT(std::hypot(pool.GetSpeedX(i), pool.GetSpeedY(i)), 0.2) << "slot " << i;
}
