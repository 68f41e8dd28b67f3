#include <sprites/sprite.h>
#include <sprites/tables.h>
#include <sprites/toon.h>

#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Sprites;

namespace {

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();
constexpr float Inf = std::numeric_limits<float>::infinity();

TRect AllEdges(int32_t mode) {
    return Rect(mode, mode, mode, mode);
}

// A sprite with a 20 x 10 frame living in a 640 x 480 scene.
struct SceneSprite {
    TToon Toon;
    TSprite Sprite;

    explicit SceneSprite(const TRect& edges) {
        Toon.FrameWidth = 20;
        Toon.FrameHeight = 10;
        Sprite.Toon = &Toon;
        Sprite.Limits = Rect(0, 0, 640, 480);
        Sprite.Span = Sprite.Limits;
        Sprite.Edges = edges;
        Sprite.UpdateSpan();
    }
    void Place(float x, float y, float vx, float vy) {
        Sprite.PosX = x;
        Sprite.PosY = y;
        Sprite.SpeedX = vx;
        Sprite.SpeedY = vy;
    }
};

TEST(Sprite, StartsActiveHiddenWithoutToonAndWrapping) {
    const TSprite s;
    EXPECT_TRUE(TestBit(SpriteFlag::Active, s.Flags));
    EXPECT_FALSE(TestBit(SpriteFlag::Shown, s.Flags));
    EXPECT_TRUE(TestBit(SpriteFlag::NewToon, s.Flags));
    EXPECT_EQ(s.Toon, nullptr);
    EXPECT_EQ(s.FrameDelay, 10);
    EXPECT_EQ(s.DampX, 1.0f);
    EXPECT_EQ(s.DampY, 1.0f);
    EXPECT_EQ(s.Edges, AllEdges(EdgeWrap));
    EXPECT_EQ(s.BounceFactor.Left, 1.0f);
    EXPECT_EQ(s.BounceFactor.Bottom, 1.0f);
    EXPECT_EQ(s.Kind(), TSpriteKind::Sprite);
}

TEST(UpdateSpan, BouncingSidesKeepTheFrameInsideOthersLetItLeave) {
    struct Case {
        std::string name;
        TRect edges;
        TRect span;
    };
    const std::vector<Case> cases = {
        {"wrap", AllEdges(EdgeWrap), Rect(-20, -10, 640, 480)},
        {"bounce", AllEdges(EdgeBounce), Rect(0, 0, 620, 470)},
        {"stop", AllEdges(EdgeStop), Rect(-20, -10, 640, 480)},
        {"free", AllEdges(EdgeFree), Rect(-20, -10, 640, 480)},
        {"negative", AllEdges(-1), Rect(-20, -10, 640, 480)},
        {"mixed", Rect(EdgeBounce, EdgeFree, EdgeWrap, EdgeBounce), Rect(0, -10, 640, 470)},
    };
    for (const auto& c : cases) {
        const SceneSprite s(c.edges);
        EXPECT_EQ(s.Sprite.Span, c.span) << c.name;
    }
}

TEST(UpdateSpan, WithoutToonKeepsTheSpan) {
    TSprite s;
    s.Limits = Rect(0, 0, 640, 480);
    s.Span = Rect(1, 2, 3, 4);
    s.Edges = AllEdges(EdgeBounce);
    s.UpdateSpan();
    EXPECT_EQ(s.Span, Rect(1, 2, 3, 4));
}

TEST(UpdateSpan, SaturatesAtTheFarEdgeOfTheIntegers) {
    SceneSprite s(AllEdges(EdgeWrap));
    s.Sprite.Limits = Rect(IntMin, IntMin, IntMax, IntMax);
    s.Sprite.UpdateSpan();
    EXPECT_EQ(s.Sprite.Span, Rect(IntMin, IntMin, IntMax, IntMax));
}

// Damping acts on the old speed, the acceleration is added after it: 4 x 0.5 + 1 = 3, where
// the other order, (4 + 1) x 0.5, would give 2.5. Both axes, so neither can swap alone.
TEST(MoveStep, DampsThenAcceleratesThenMoves) {
    for (const bool alongY : {false, true}) {
        SCOPED_TRACE(alongY ? "y" : "x");
        TSprite s;
        s.Span = Rect(-1000, -1000, 1000, 1000);
        float& speed = alongY ? s.SpeedY : s.SpeedX;
        (alongY ? s.DampY : s.DampX) = 0.5f;
        (alongY ? s.AccelY : s.AccelX) = 1.0f;
        speed = 4.0f;
        s.MoveStep();
        EXPECT_EQ(speed, 3.0f);
        EXPECT_EQ(alongY ? s.PosY : s.PosX, 3.0f);
        EXPECT_EQ(alongY ? s.Y : s.X, 3);
        EXPECT_EQ(alongY ? s.X : s.Y, 0) << "the other axis stands still";
    }
}

// One step from (x, y) with speed (vx, vy) in the 640 x 480 scene with a 20 x 10 frame.
TEST(MoveStep, EdgeTable) {
    struct Case {
        std::string name;
        TRect edges;
        float x, y, vx, vy;
        float afterX, afterY, afterVx, afterVy;
        int32_t intX, intY;
    };
    const std::vector<Case> cases = {
        {"wrap left", AllEdges(EdgeWrap), -20, 100, -1, 0, 640, 100, -1, 0, 640, 100},
        {"wrap left not yet", AllEdges(EdgeWrap), -19.5f, 100, -0.5f, 0, -20, 100, -0.5f, 0, -20,
         100},
        {"wrap top", AllEdges(EdgeWrap), 100, -10, 0, -1, 100, 480, 0, -1, 100, 480},
        {"wrap right", AllEdges(EdgeWrap), 640, 100, 1, 0, -20, 100, 1, 0, -20, 100},
        {"wrap bottom", AllEdges(EdgeWrap), 100, 480, 0, 1, 100, -10, 0, 1, 100, -10},
        {"bounce left", AllEdges(EdgeBounce), 0.5f, 100, -1.5f, 0, 0, 100, 1.5f, 0, 0, 100},
        {"-0.5 truncates to 0", AllEdges(EdgeBounce), 0.5f, 100, -1, 0, -0.5f, 100, -1, 0, 0, 100},
        {"bounce top", AllEdges(EdgeBounce), 100, 0, 0, -2, 100, 0, 0, 2, 100, 0},
        {"bounce right", AllEdges(EdgeBounce), 620, 100, 1, 0, 620, 100, -1, 0, 620, 100},
        {"right not yet", AllEdges(EdgeBounce), 619.5f, 100, 1, 0, 620.5f, 100, 1, 0, 620, 100},
        {"bounce bottom", AllEdges(EdgeBounce), 100, 470, 0, 3, 100, 470, 0, -3, 100, 470},
        {"bounce at rest", AllEdges(EdgeBounce), -1, 100, -0.00005f, 0, 0, 100, 0, 0, 0, 100},
        {"bounce just moving", AllEdges(EdgeBounce), -1, 100, -0.0002f, 0, 0, 100, 0.0002f, 0, 0,
         100},
        {"stop left", AllEdges(EdgeStop), -20, 100, -1, 0.5f, -21, 100.5f, 0, 0, -21, 100},
        {"stop bottom", AllEdges(EdgeStop), 100, 480, 0.5f, 1, 100.5f, 481, 0, 0, 100, 481},
        {"free left", AllEdges(EdgeFree), -20, 100, -1, 0, -21, 100, -1, 0, -21, 100},
        {"negative mode is free", AllEdges(-1), 100, 480, 0, 1, 100, 481, 0, 1, 100, 481},
        {"left before top", AllEdges(EdgeBounce), 0.5f, 0.5f, -2, -2, 0, -1.5f, 2, -2, 0, -1},
        {"stop on top only", Rect(EdgeFree, EdgeStop, EdgeFree, EdgeFree), 5, -10, 1, -1, 6, -11, 0,
         0, 6, -11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSprite s(c.edges);
        s.Place(c.x, c.y, c.vx, c.vy);
        s.Sprite.MoveStep();
        EXPECT_EQ(s.Sprite.PosX, c.afterX);
        EXPECT_EQ(s.Sprite.PosY, c.afterY);
        EXPECT_EQ(s.Sprite.SpeedX, c.afterVx);
        EXPECT_EQ(s.Sprite.SpeedY, c.afterVy);
        EXPECT_EQ(s.Sprite.X, c.intX);
        EXPECT_EQ(s.Sprite.Y, c.intY);
    }
}

TEST(MoveStep, TopIsHandledInTheTickAfterTheLeft) {
    SceneSprite s(AllEdges(EdgeBounce));
    s.Place(0.5f, 0.5f, -2, -2);
    s.Sprite.MoveStep();
    s.Sprite.MoveStep();
    EXPECT_EQ(s.Sprite.PosX, 2.0f);
    EXPECT_EQ(s.Sprite.PosY, 0.0f);
    EXPECT_EQ(s.Sprite.SpeedY, 2.0f);
}

TEST(MoveStep, StopClearsAccelerationAndDamping) {
    SceneSprite s(AllEdges(EdgeStop));
    s.Place(-20, 100, -4, 0);
    s.Sprite.AccelX = 0.25f;
    s.Sprite.AccelY = 0.5f;
    s.Sprite.DampX = 0.5f;
    s.Sprite.DampY = 0.75f;
    s.Sprite.MoveStep(); // speed -4 * 0.5 + 0.25: X = -21 is past the left
    EXPECT_EQ(s.Sprite.PosX, -21.75f);
    EXPECT_EQ(s.Sprite.SpeedX, 0.0f);
    EXPECT_EQ(s.Sprite.AccelX, 0.0f);
    EXPECT_EQ(s.Sprite.AccelY, 0.0f);
    EXPECT_EQ(s.Sprite.DampX, 1.0f);
    EXPECT_EQ(s.Sprite.DampY, 1.0f);
    const float restX = s.Sprite.PosX;
    s.Sprite.MoveStep();
    EXPECT_EQ(s.Sprite.PosX, restX);
    EXPECT_LT(s.Sprite.X, s.Sprite.Span.Left);
}

TEST(MoveStep, BounceKeepsTheShareOfTheSpeedItsFactorSays) {
    SceneSprite s(AllEdges(EdgeBounce));
    s.Sprite.BounceFactor.Right = 0.5f;
    s.Place(620, 100, 2, 0);
    s.Sprite.MoveStep();
    EXPECT_EQ(s.Sprite.SpeedX, -1.0f);
}

TEST(MoveStep, WrapOnTheLeftComesBackFromTheRight) {
    SceneSprite s(AllEdges(EdgeWrap));
    s.Place(5, 100, -1, 0);
    while (s.Sprite.PosX != 640.0f) {
        s.Sprite.MoveStep();
        ASSERT_GE(s.Sprite.X, -21);
    }
    EXPECT_EQ(s.Sprite.SpeedX, -1.0f);
    s.Sprite.MoveStep();
    EXPECT_EQ(s.Sprite.X, 639);
}

TEST(MoveStep, BounceOnTheRightKeepsTheFrameInside) {
    SceneSprite s(AllEdges(EdgeBounce));
    s.Place(300, 200, 3.7f, -2.3f);
    for (int32_t i = 0; i < 2000; ++i) {
        s.Sprite.MoveStep();
        ASSERT_LE(s.Sprite.X, 620);
        ASSERT_GE(s.Sprite.X, 0);
        ASSERT_LE(s.Sprite.Y, 470);
        ASSERT_GE(s.Sprite.Y, 0);
    }
}

TEST(MoveStep, WithoutToonTestsAgainstTheSpanItHas) {
    TSprite s;
    s.Limits = Rect(0, 0, 640, 480);
    s.Span = s.Limits;
    s.UpdateSpan();
    s.PosX = 0.5f;
    s.SpeedX = -2;
    s.MoveStep();
    EXPECT_EQ(s.PosX, 640.0f);
}

// Far or broken positions saturate instead of being undefined.
TEST(MoveStep, HugeInfiniteAndNaNPositionsSaturate) {
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float x;
        int32_t mode;
        int32_t intX;
    };
    const std::vector<Case> cases = {
        {1e12f, EdgeFree, IntMax}, {-1e12f, EdgeFree, IntMin}, {Inf, EdgeFree, IntMax},
        {-Inf, EdgeFree, IntMin},  {NaN, EdgeFree, 0},         {1e12f, EdgeWrap, -20},
        {-1e12f, EdgeWrap, 640},   {Inf, EdgeBounce, 620},     {NaN, EdgeBounce, 0},
    };
    for (const auto& c : cases) {
        SceneSprite s(AllEdges(c.mode));
        s.Place(c.x, 100, 0, 0);
        s.Sprite.MoveStep();
        EXPECT_EQ(s.Sprite.X, c.intX) << c.x << " mode " << c.mode;
    }
}

// A sprite of each kind in full flight: moving, accelerating, damped, between edges of four
// modes, each kind's own motion running.
std::unique_ptr<TSprite> InFlight(TSpriteKind kind, TToon& toon) {
    auto s = MakeSprite(static_cast<int32_t>(kind));
    s->Toon = &toon;
    s->Depth = 7;
    s->Countdown = 3;
    s->CountdownReload = 4;
    s->Delay = 5;
    s->Angle = 123;
    s->Frame = 2;
    s->FrameDelay = 6;
    s->FollowDX = 21;
    s->FollowOffsetX = 2.5f;
    s->Limits = Rect(0, 0, 200, 120);
    s->Edges = Rect(EdgeBounce, EdgeWrap, EdgeStop, EdgeBounce);
    s->BounceFactor = {0.9f, 1.0f, 1.0f, 0.75f};
    s->UpdateSpan();
    s->PosX = 40.5f;
    s->PosY = 60.25f;
    s->SpeedX = -3.5f;
    s->SpeedY = 2.25f;
    s->AccelX = 0.0625f;
    s->AccelY = 0.125f;
    s->DampX = 0.995f;
    s->DampY = 0.99f;
    if (kind == TSpriteKind::Ellipse) {
        auto& e = static_cast<TEllipse&>(*s);
        e.RadiusX = 30;
        e.RadiusY = 12;
        e.CentreX = 100;
        e.CentreY = 60;
        e.PhaseStep = 7;
        e.Phase = 40;
        e.Tilted = 1;
        e.TiltCos = 0.8f;
        e.TiltSin = 0.6f;
    } else if (kind == TSpriteKind::Wanderer) {
        auto& w = static_cast<TWanderer&>(*s);
        w.MaxSpeedX = 3;
        w.MaxSpeedY = 2;
        w.WanderPeriod = 5;
        w.WanderTick = 2;
    } else if (kind == TSpriteKind::Ball) {
        static_cast<TBall&>(*s).BallTag = 0xBA11;
    }
    return s;
}

// What moving and drawing a sprite read or change, and what its owner reads.
std::vector<double> Seen(const TSprite& s) {
    std::vector<double> seen{double(s.X),
                             double(s.Y),
                             s.PosX,
                             s.PosY,
                             s.SpeedX,
                             s.SpeedY,
                             s.AccelX,
                             s.AccelY,
                             double(s.Frame),
                             double(s.Flags),
                             double(s.Depth),
                             double(s.Countdown),
                             double(s.Delay),
                             double(s.Angle),
                             double(s.FollowDX),
                             double(s.HalfWidth),
                             double(s.HalfHeight)};
    if (s.Kind() == TSpriteKind::Ellipse) {
        const auto& e = static_cast<const TEllipse&>(s);
        seen.insert(seen.end(), {e.CentreX, e.CentreY, e.Phase, e.LastPosX, e.LastPosY});
    } else if (s.Kind() == TSpriteKind::Wanderer) {
        seen.push_back(static_cast<const TWanderer&>(s).WanderTick);
    } else if (s.Kind() == TSpriteKind::Ball) {
        seen.push_back(static_cast<const TBall&>(s).BallTag);
    }
    return seen;
}

// A copy taken in flight flies on as its original does, tick for tick, with the same draws
// from the random stream; its own slot number and links stay its own.
TEST(CopyByKind, TheCopyMovesAsTheOriginalTickForTick) {
    const TestSupport::TSavedStream savedStream;
    SeedStream(5);
    TToon toon;
    toon.FrameWidth = 10;
    toon.FrameHeight = 6;
    for (const TSpriteKind kind :
         {TSpriteKind::Sprite, TSpriteKind::Ellipse, TSpriteKind::Wanderer, TSpriteKind::Ball}) {
        SCOPED_TRACE(static_cast<int32_t>(kind));
        auto original = InFlight(kind, toon);
        for (int32_t tick = 0; tick < 17; ++tick)
            StepByKind(*original);
        auto copy = MakeSprite(static_cast<int32_t>(kind));
        TSprite neighbour;
        copy->Index = 3;
        copy->Next = &neighbour;
        CopyByKind(*copy, *original);
        EXPECT_EQ(copy->Index, 3);
        EXPECT_EQ(copy->Next, &neighbour);
        EXPECT_EQ(copy->Prev, nullptr);
        EXPECT_EQ(copy->Toon, &toon);

        for (int32_t tick = 0; tick < 400; ++tick) {
            ASSERT_EQ(Seen(*copy), Seen(*original)) << "tick " << tick;
            const int32_t cursor = StreamCursor;
            StepByKind(*original);
            const int32_t drawn = StreamCursor;
            StreamCursor = cursor;
            StepByKind(*copy);
            ASSERT_EQ(StreamCursor, drawn) << "tick " << tick;
        }
    }
}

} // namespace
