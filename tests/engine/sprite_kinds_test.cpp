#include "test_support.h"
#include <sprites/sprite.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Sprites;

namespace {

TRect AllEdges(int32_t mode) {
    return Rect(mode, mode, mode, mode);
}

// A 10 x 8 frame running around a circle of radius 50 in a 640 x 480 scene.
// Sprites are not copyable: the helper sets up one in place.
void Circle(TEllipse& e, float centreX, float centreY, float phaseStep,
            int32_t edgeMode = EdgeWrap) {
    e.HalfWidth = 5;
    e.HalfHeight = 4;
    e.Limits = Rect(0, 0, 640, 480);
    e.Span = e.Limits;
    e.Edges = AllEdges(edgeMode);
    e.RadiusX = 50;
    e.RadiusY = 50;
    e.CentreX = centreX;
    e.CentreY = centreY;
    e.PhaseStep = phaseStep;
}

struct Point {
    int32_t x, y;
    friend bool operator==(const Point&, const Point&) = default;
};

Point FrameCentre(const TEllipse& e) {
    return {e.X + e.HalfWidth, e.Y + e.HalfHeight};
}

TEST(Ellipse, FreshOneSitsWithItsFrameCentreAtTheOrigin) {
    TEllipse e;
    e.HalfWidth = 5;
    e.HalfHeight = 4;
    e.EllipseStep();
    EXPECT_EQ(e.PosX, -5.0f);
    EXPECT_EQ(e.PosY, -4.0f);
    EXPECT_EQ(FrameCentre(e), (Point{0, 0}));
    EXPECT_EQ(e.Kind(), TSpriteKind::Ellipse);
}

// The drawing place is the position rounded, halves to even; truncation would put it a pixel
// short on every other step.
TEST(Ellipse, DrawingPlaceIsThePositionRoundedHalvesToEven) {
    struct Case {
        float centre;
        int32_t place;
    };
    for (const Case c : {Case{10.6f, 11}, {10.5f, 10}, {11.5f, 12}, {-3.7f, -4}, {-2.5f, -2}}) {
        TEllipse e;
        e.Span = Rect(-1000, -1000, 1000, 1000);
        e.CentreX = c.centre;
        e.CentreY = c.centre;
        e.EllipseStep();
        EXPECT_EQ(e.X, c.place) << c.centre;
        EXPECT_EQ(e.Y, c.place) << c.centre;
    }
}

TEST(Ellipse, RunsAnticlockwiseAQuarterTurnAStep) {
    TEllipse e;
    Circle(e, 100, 100, 90);
    const std::vector<Point> expected = {{100, 50}, {50, 100}, {100, 150}, {150, 100}};
    for (const Point& p : expected) {
        e.EllipseStep();
        EXPECT_EQ(FrameCentre(e), p) << e.Phase;
        EXPECT_NEAR(e.PosX + 5, float(p.x), 1e-4);
        EXPECT_NEAR(e.PosY + 4, float(p.y), 1e-4);
    }
    EXPECT_EQ(e.Phase, 360.0f);
}

TEST(Ellipse, PhaseIsFoldedOnlyAbove360) {
    struct Case {
        float phase, step, folded;
    };
    for (const auto& c :
         {Case{270, 90, 360}, Case{350, 20, 10}, Case{10, -20, 350}, Case{0, -360, 0},
          Case{0, 720, 360}, Case{0, -720, 0}, Case{100, 1000, 20}, Case{0, 0.5f, 0.5f}}) {
        TEllipse e;
        Circle(e, 100, 100, c.step);
        e.Phase = c.phase;
        e.EllipseStep();
        EXPECT_EQ(e.Phase, c.folded) << c.phase << " + " << c.step;
    }
}

TEST(Ellipse, Phase360AndPhase0GiveTheSamePlace) {
    TEllipse full;
    Circle(full, 100, 100, 0);
    full.Phase = 360;
    full.EllipseStep();
    TEllipse none;
    Circle(none, 100, 100, 0);
    none.EllipseStep();
    EXPECT_EQ(FrameCentre(full), FrameCentre(none));
    EXPECT_EQ(FrameCentre(full), (Point{150, 100}));
}

// Folding by steps of 360 would never end for these.
TEST(Ellipse, HugeOrInfinitePhaseStepsEndTheStep) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float step : {1e30f, -1e30f, inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
        TEllipse e;
        Circle(e, 100, 100, step);
        e.EllipseStep();
        if (std::isfinite(step)) {
            EXPECT_GE(e.Phase, 0.0f) << step;
            EXPECT_LE(e.Phase, 360.0f) << step;
        }
        EXPECT_LE(std::abs(FrameCentre(e).x - 100), 50) << step;
    }
}

TEST(Ellipse, TiltTurnsTheOffset) {
    TEllipse e;
    Circle(e, 100, 100, 0);
    e.TiltCos = 0;
    e.TiltSin = 1;
    e.EllipseStep();
    EXPECT_EQ(FrameCentre(e), (Point{150, 100})) << "tilt values unused while not tilted";
    e.Tilted = 1;
    e.EllipseStep();
    EXPECT_EQ(FrameCentre(e), (Point{100, 50}));
}

TEST(Ellipse, SpeedMovesTheCentreWithoutAccelerationOrDamping) {
    TEllipse e;
    Circle(e, 100, 100, 0);
    e.SpeedX = 2;
    e.SpeedY = -1;
    e.AccelX = 5;
    e.DampX = 0;
    e.EllipseStep();
    const float firstX = e.PosX;
    e.EllipseStep();
    EXPECT_EQ(e.CentreX, 104.0f);
    EXPECT_EQ(e.CentreY, 98.0f);
    EXPECT_EQ(e.SpeedX, 2.0f);
    EXPECT_EQ(e.LastPosX, firstX);
    EXPECT_EQ(e.PosX, 104.0f - 5 + 50);
}

// The left edge is tested on the centre, the others on the rounded drawing position; the
// edge moves the centre only.
TEST(Ellipse, EdgeTable) {
    struct Case {
        std::string name;
        int32_t mode;
        float centreX, centreY, speedX, phaseStep;
        float afterCentreX, afterCentreY, afterSpeedX;
    };
    const std::vector<Case> cases = {
        {"wrap left by centre", EdgeWrap, 0, 100, -1, 0, 640, 100, -1},
        {"bounce left", EdgeBounce, 0, 100, -1, 0, 0, 100, 1},
        {"stop does nothing", EdgeStop, 0, 100, -1, 0, -1, 100, -1},
        {"free does nothing", EdgeFree, 0, 100, -1, 0, -1, 100, -1},
        {"wrap top by drawing", EdgeWrap, 100, 20, 0, 90, 100, 480, 0},
        {"wrap right by drawing", EdgeWrap, 630, 100, 0, 0, 0, 100, 0},
        {"bounce right", EdgeBounce, 630, 100, 0.5f, 0, 640, 100, -0.5f},
        {"wrap bottom", EdgeWrap, 100, 470, 0, 270, 100, 0, 0},
        {"inside", EdgeBounce, 320, 240, 1, 0, 321, 240, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TEllipse e;
        Circle(e, c.centreX, c.centreY, c.phaseStep, c.mode);
        e.SpeedX = c.speedX;
        e.EllipseStep();
        EXPECT_EQ(e.CentreX, c.afterCentreX);
        EXPECT_EQ(e.CentreY, c.afterCentreY);
        EXPECT_EQ(e.SpeedX, c.afterSpeedX);
    }
    TEllipse e;
    Circle(e, 0, 100, 0);
    e.SpeedX = -1;
    e.EllipseStep();
    EXPECT_EQ(e.X, 44) << "the drawing position stays where the old centre put it";
}

// ---------------------------------------------------------------- wanderer

class Wanderer : public testing::Test {
  protected:
    void SetUp() override { SeedStream(1); }
    static void Make(TWanderer& w, int32_t period, int32_t tick = 0) {
        w.Span = Rect(-100000, -100000, 100000, 100000);
        w.MaxSpeedX = 2;
        w.MaxSpeedY = 2;
        w.WanderPeriod = period;
        w.WanderTick = tick;
    }

  private:
    TestSupport::TSavedStream SavedStream;
};

TEST_F(Wanderer, DrawsTwoValuesEveryPeriod) {
    struct Case {
        std::string name;
        int32_t period, tick, steps, draws, tickAfter;
    };
    const std::vector<Case> cases = {
        {"period 0 never matches", 0, 0, 10, 0, 10},
        {"period 1 draws every tick", 1, 0, 5, 10, 0},
        {"period 3", 3, 0, 7, 4, 1},
        {"period below the tick", 3, 5, 10, 0, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TWanderer w;
        Make(w, c.period, c.tick);
        StreamCursor = 0;
        for (int32_t i = 0; i < c.steps; ++i)
            w.WanderStep();
        EXPECT_EQ(StreamCursor, c.draws);
        EXPECT_EQ(w.WanderTick, c.tickAfter);
    }
}

TEST_F(Wanderer, TickCountsUpToThePeriodThenRestarts) {
    TWanderer w;
    Make(w, 3);
    std::vector<int32_t> ticks;
    for (int32_t i = 0; i < 6; ++i) {
        w.WanderStep();
        ticks.push_back(w.WanderTick);
    }
    EXPECT_EQ(ticks, (std::vector<int32_t>{1, 2, 0, 1, 2, 0}));
}

TEST_F(Wanderer, TickThatNeverMatchesWrapsAround) {
    TWanderer w;
    Make(w, 0, std::numeric_limits<int32_t>::max());
    w.WanderStep();
    EXPECT_EQ(w.WanderTick, std::numeric_limits<int32_t>::min());
}

TEST_F(Wanderer, NewAccelerationIsASixtyFourthOfARandomSpeed) {
    TWanderer w;
    Make(w, 1);
    w.MaxSpeedY = 4;
    RandomStream[0] = 0.75f;
    RandomStream[1] = 0.25f;
    StreamCursor = 0;
    w.SpeedX = 1;
    w.WanderStep();
    EXPECT_EQ(w.AccelX, 1.0f / 64);
    EXPECT_EQ(w.AccelY, -2.0f / 64);
    EXPECT_EQ(w.SpeedX, 1.0f) << "the acceleration acts from the next step";
    w.WanderStep();
    EXPECT_EQ(w.SpeedX, 1.0f + 1.0f / 64);
}

TEST_F(Wanderer, SpeedIsBoundedWhenTheAccelerationIsDrawn) {
    struct Case {
        float maxX, maxY, vx, vy, boundVx, boundVy;
    };
    for (const auto& c :
         {Case{2, 3, 10, -10, 2, -3}, Case{2, 3, -1, 1, -1, 1}, Case{0, 0, 5, -5, 0, 0}}) {
        TWanderer w;
        Make(w, 1);
        w.MaxSpeedX = c.maxX;
        w.MaxSpeedY = c.maxY;
        w.SpeedX = c.vx;
        w.SpeedY = c.vy;
        w.WanderStep();
        EXPECT_EQ(w.PosX, c.vx) << "moves with the old speed first";
        EXPECT_EQ(w.SpeedX, c.boundVx);
        EXPECT_EQ(w.SpeedY, c.boundVy);
        if (c.maxX == 0) {
            EXPECT_EQ(w.AccelX, 0.0f);
            EXPECT_EQ(w.AccelY, 0.0f);
        }
    }
}

TEST_F(Wanderer, MovesWithTheEdgesOfAPlainSprite) {
    TWanderer w;
    Make(w, 0);
    w.Span = Rect(0, 0, 100, 100);
    w.Edges = AllEdges(EdgeBounce);
    w.PosX = 0.5f;
    w.SpeedX = -2;
    w.WanderStep();
    EXPECT_EQ(w.PosX, 0.0f);
    EXPECT_EQ(w.SpeedX, 2.0f);
}

// ---------------------------------------------------------------- ball and copies

TEST(Ball, MovesExactlyLikeAPlainSprite) {
    TBall ball;
    TSprite plain;
    for (TSprite* s : {static_cast<TSprite*>(&ball), &plain}) {
        s->Span = Rect(0, 0, 300, 200);
        s->Edges = Rect(EdgeBounce, EdgeWrap, EdgeBounce, EdgeBounce);
        s->PosX = 10;
        s->PosY = 20;
        s->SpeedX = 3.3f;
        s->SpeedY = -1.7f;
        s->AccelY = 0.05f;
        s->DampX = 0.999f;
    }
    for (int32_t i = 0; i < 500; ++i) {
        ball.MoveStep();
        plain.MoveStep();
        ASSERT_EQ(ball.PosX, plain.PosX) << i;
        ASSERT_EQ(ball.PosY, plain.PosY) << i;
        ASSERT_EQ(ball.SpeedX, plain.SpeedX) << i;
        ASSERT_EQ(ball.SpeedY, plain.SpeedY) << i;
    }
}

TEST(KindCopies, CarryTheKindsFieldsAndKeepIndex) {
    TEllipse e;
    e.PosX = 7;
    e.RadiusX = 1;
    e.RadiusY = 2;
    e.CentreX = 3;
    e.CentreY = 4;
    e.PhaseStep = 5;
    e.Phase = 6;
    e.Tilted = 1;
    e.TiltCos = 0.5f;
    e.TiltSin = 0.25f;
    e.LastHeading = 90;
    e.LastPosX = 8;
    e.LastPosY = 9;
    TEllipse eCopy;
    eCopy.Index = 4;
    eCopy.CopyEllipse(e);
    EXPECT_EQ(eCopy.Index, 4);
    EXPECT_EQ(eCopy.PosX, 7.0f);
    EXPECT_EQ(eCopy.RadiusX, 1.0f);
    EXPECT_EQ(eCopy.RadiusY, 2.0f);
    EXPECT_EQ(eCopy.CentreX, 3.0f);
    EXPECT_EQ(eCopy.CentreY, 4.0f);
    EXPECT_EQ(eCopy.PhaseStep, 5.0f);
    EXPECT_EQ(eCopy.Phase, 6.0f);
    EXPECT_EQ(eCopy.Tilted, 1);
    EXPECT_EQ(eCopy.TiltCos, 0.5f);
    EXPECT_EQ(eCopy.TiltSin, 0.25f);
    EXPECT_EQ(eCopy.LastPosX, 8.0f);
    EXPECT_EQ(eCopy.LastPosY, 9.0f);
    EXPECT_EQ(eCopy.LastHeading, 0) << "the heading is not copied";

    TWanderer w;
    w.SpeedY = -3;
    w.MaxSpeedX = 1;
    w.MaxSpeedY = 2;
    w.WanderPeriod = 3;
    w.WanderTick = 2;
    TWanderer wCopy;
    wCopy.Index = 5;
    wCopy.CopyWanderer(w);
    EXPECT_EQ(wCopy.Index, 5);
    EXPECT_EQ(wCopy.SpeedY, -3.0f);
    EXPECT_EQ(wCopy.MaxSpeedX, 1.0f);
    EXPECT_EQ(wCopy.MaxSpeedY, 2.0f);
    EXPECT_EQ(wCopy.WanderPeriod, 3);
    EXPECT_EQ(wCopy.WanderTick, 2);

    TBall b;
    b.Depth = -1;
    b.BallTag = 0xC0FFEE;
    TBall bCopy;
    bCopy.Index = 6;
    bCopy.CopyBall(b);
    EXPECT_EQ(bCopy.Index, 6);
    EXPECT_EQ(bCopy.Depth, -1);
    EXPECT_EQ(bCopy.BallTag, 0xC0FFEEu);
    EXPECT_EQ(bCopy.Kind(), TSpriteKind::Ball);
}

} // namespace
