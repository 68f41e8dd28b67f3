// The tower's flight and the stars on it: the phases of a flight and how long each lasts at
// the design sizes, the flames under the feet, the landing that gives the decor back, the
// stars hidden through the flight, and the stars' bands and the "Flashes" switch. The show
// runs with no window; only the tower's and the stars' steps are driven.

#include "core/parts/tower.h"
#include "show_under_test.h"
#include "stream_control.h"

#include <sprites/sprite.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using Sprites::TPool;
using Sprites::TSprite;

constexpr std::array<std::array<int32_t, 2>, 4> FlameOffsets = {
    {{-2, 233}, {10, 233}, {64, 233}, {76, 233}}};

bool Shown(const TSprite& s) {
    return Sprites::TestBit(Sprites::SpriteFlag::Shown, s.Flags);
}

class TowerTest : public TSeededShowTest {
  protected:
    TowerTest() : TSeededShowTest(1001) {}

    TPool& Tower() const { return Show->Tower().Pool(); }
    TPool& Stars() const { return Show->Stars().Pool(); }
    const TSprite& TowerSprite() const { return *Tower().GetSprite(0); }

    // The tower decor's place, or an empty rectangle when there is none; fails on doubles.
    Sprites::TRect DecorPlace() const {
        Sprites::TRect place{};
        int32_t found = 0;
        for (const auto& [name, decor] : Show->Album()->Decors) {
            if (name != "DEIFFEL") continue;
            place = decor->Place;
            ++found;
        }
        EXPECT_LE(found, 1);
        return place;
    }
    bool AnyStarShown() const {
        for (int32_t j = 1; j <= Stars().Count; ++j)
            if (Shown(*Stars().GetSprite(j))) return true;
        return false;
    }
    bool AllStarsShown() const {
        for (int32_t j = 1; j <= Stars().Count; ++j)
            if (!Shown(*Stars().GetSprite(j))) return false;
        return true;
    }
    // A scene pixel that the tower's picture covers with a colour of its own.
    std::array<int32_t, 2> TowerPixel() const {
        const Sprites::TBitmap& picture = Show->Pictures().Image11.Picture;
        for (int32_t y = picture.Height() / 2; y < picture.Height(); ++y)
            for (int32_t x = 0; x < picture.Width(); ++x) {
                const int32_t sx = Show->Tower().X() + x;
                const int32_t sy = Show->Tower().Y() + y;
                const Sprites::TColor c = picture.Pixel(x, y);
                if (c != Sprites::clBlack && c != Show->Backdrop()->Pixel(sx, sy)) return {sx, sy};
            }
        return {0, 0};
    }
    void ExpectFlamesUnderTheFeet() const {
        const TSprite& tower = TowerSprite();
        for (int32_t j = 1; j <= 4; ++j) {
            const TSprite& flame = *Tower().GetSprite(j);
            const auto& [dx, dy] = FlameOffsets[static_cast<size_t>(j - 1)];
            EXPECT_EQ(flame.X, tower.X + dx) << "flame " << j;
            EXPECT_EQ(flame.Y, tower.Y + dy) << "flame " << j;
        }
    }
};

TEST_F(TowerTest, StandsAsTheDecorWithItsFlamesAndStarsReady) {
    EXPECT_EQ(Show->Tower().X(), 264);
    EXPECT_EQ(Show->Tower().Y(), 137);
    EXPECT_EQ(Tower().Count, 4);
    EXPECT_EQ(Tower().State, 0);
    EXPECT_EQ(Tower().Trail, 1);
    EXPECT_EQ(Tower().GetX(0), 264);
    EXPECT_EQ(Tower().GetY(0), 137);
    for (int32_t j = 1; j <= 4; ++j) {
        const TSprite& flame = *Tower().GetSprite(j);
        EXPECT_EQ(flame.Toon, Show->Album()->FindToon("Flamme"));
        EXPECT_EQ(flame.FrameDelay, j + 1);
        EXPECT_FALSE(Sprites::TestBit(Sprites::SpriteFlag::FollowTurn, flame.Flags));
    }
    const Sprites::TRect place = DecorPlace();
    EXPECT_EQ(place.Left, 264);
    EXPECT_EQ(place.Top, 137);
    EXPECT_EQ(place.Right, 264 + 89);
    EXPECT_EQ(place.Bottom, 137 + 229);

    EXPECT_EQ(Stars().Count, 12);
    EXPECT_EQ(Stars().State, 1);
    EXPECT_EQ(Stars().GetSprite(0), nullptr);
    for (int32_t j = 1; j <= 12; ++j)
        EXPECT_EQ(Stars().GetSprite(j)->Toon, Show->Album()->FindToon("star1"));
}

// A whole flight at the design sizes, tick by tick.
TEST_F(TowerTest, FlightClimbsTurnsSinksBrakesAndLandsAsTheDecor) {
    // A pixel of the tower picture on the background (the first paint puts the decors in)
    // and what lies behind it.
    Show->PaintScene();
    const auto [px, py] = TowerPixel();
    const Sprites::TColor withTower = Show->Album()->Background->Pixel(px, py);
    const Sprites::TColor withoutTower = Show->Backdrop()->Pixel(px, py);
    ASSERT_NE(withTower, withoutTower);

    Show->StartSurprise();
    EXPECT_EQ(Tower().State, 1);
    EXPECT_EQ(Run->Clock.FrameRestarts(), 1) << "the frames start anew on the new background";
    EXPECT_EQ(DecorPlace().Right, 0);
    EXPECT_EQ(Show->Album()->Background->Pixel(px, py), withoutTower);
    EXPECT_FALSE(AnyStarShown());

    std::array<int32_t, 5> ticksIn{};
    int32_t highest = 137;
    int32_t ticks = 0;
    while (Tower().State != 0 && ticks < 5000) {
        const int32_t state = Tower().State;
        const int32_t y = Tower().GetY(0);
        Show->TowerStep();
        // It turns on the first tick it is above 300 pixels over the scene's top, not before.
        if (state == 1 && Tower().State == 2) {
            EXPECT_GE(y, -300);
            EXPECT_EQ(Tower().GetY(0), -301);
        }
        Show->StarStep();
        ++ticks;
        ++ticksIn[static_cast<size_t>(state)];
        highest = std::min(highest, Tower().GetY(0));
        if (Tower().State != 0) {
            ExpectFlamesUnderTheFeet();
            ASSERT_FALSE(AnyStarShown()) << "tick " << ticks;
        }
        if (ticks == 1500) {
            Show->StartSurprise(); // during a flight: no restart
            EXPECT_NE(Tower().State, 1);
        }
    }
    EXPECT_NEAR(ticksIn[1], 936, 5);
    EXPECT_EQ(ticksIn[2], 1);
    EXPECT_NEAR(ticksIn[3], 1877, 5);
    EXPECT_NEAR(ticksIn[4], 194, 5);
    EXPECT_NEAR(ticks, 3008, 5);
    EXPECT_NEAR(highest, -390, 5);

    // Landed: the decor where it stood, the sprite a fraction of a pixel away at most.
    EXPECT_EQ(Tower().State, 0);
    const Sprites::TRect place = DecorPlace();
    EXPECT_EQ(place.Left, 264);
    EXPECT_EQ(place.Top, 137);
    EXPECT_EQ(place.Right, 264 + 89);
    EXPECT_NEAR(TowerSprite().PosY, 137.0f, 1.0f);
    EXPECT_EQ(TowerSprite().PosX, 264.0f);
    EXPECT_TRUE(AllStarsShown());
    EXPECT_GT(Run->Clock.FrameRestarts(), 1) << "and again on landing";
    Show->PaintScene(); // the repaint the landing asks for
    EXPECT_EQ(Show->Album()->Background->Pixel(px, py), withTower);

    // Standing again, the tower is not animated any more.
    const float y = TowerSprite().PosY;
    Show->TowerStep();
    EXPECT_EQ(TowerSprite().PosY, y);
}

TEST_F(TowerTest, StarsTwinkleWithinTheirBands) {
    const int32_t centre = Show->SceneCenterX();
    std::array<int32_t, 13> widest{};
    for (int32_t tick = 0; tick < 2000; ++tick) {
        Show->StarStep();
        if (tick < 200) continue; // every star has jumped by then
        for (int32_t j = 1; j <= 12; ++j) {
            const int32_t dx = Stars().GetX(j) - centre;
            const int32_t dy = Stars().GetY(j) - (Show->Tower().Y() - 5 + 16 * j);
            ASSERT_LE(std::abs(dy), 8) << "star " << j;
            ASSERT_LE(std::abs(dx), std::abs(2 * j - 4)) << "star " << j;
            widest[static_cast<size_t>(j)] = std::max(widest[static_cast<size_t>(j)], std::abs(dx));
        }
    }
    EXPECT_EQ(widest[2], 0);
    EXPECT_EQ(widest[12], 20);
    EXPECT_GE(widest[1], 1);
}

// Each star draws whether it jumps (a value of 0..8 above 6, one time in four), and only if it
// does, its vertical offset before its horizontal one; the stars draw in slot order.
TEST_F(TowerTest, StarsJumpOneTimeInFourDrawingTheVerticalOffsetFirst) {
    using StreamControl::IntDraw;
    const float stay = 0.75f;   // RandomFloat(0, 8) = 6: not above 6
    const float jump = 0.7501f; // just above
    StreamControl::QueueDraws({stay, 0.0f, jump, IntDraw(-8, -8, 8), IntDraw(2, -2, 2), 0.0f, 0.0f,
                               0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    const int32_t x1 = Stars().GetX(1), y1 = Stars().GetY(1);
    const int32_t start = Sprites::StreamCursor;
    Show->StarStep();
    EXPECT_EQ(Sprites::StreamCursor - start, 14);
    EXPECT_EQ(Stars().GetX(1), x1);
    EXPECT_EQ(Stars().GetY(1), y1);
    EXPECT_EQ(Stars().GetX(3), Show->SceneCenterX() + 2);
    EXPECT_EQ(Stars().GetY(3), Show->Tower().Y() - 5 + 16 * 3 - 8);
}

TEST_F(TowerTest, FlashesOffFreezesTheStarsAndOnResumes) {
    for (int32_t tick = 0; tick < 100; ++tick)
        Show->StarStep();
    Show->SetFlashes(false);
    EXPECT_EQ(Stars().State, 0);

    std::array<int32_t, 13> x{};
    for (int32_t j = 1; j <= 12; ++j)
        x[static_cast<size_t>(j)] = Stars().GetX(j);
    const int32_t cursor = Sprites::StreamCursor;
    const Sprites::TColor screen =
        Show->Scene().FrontBuffer().Pixel(Stars().GetSprite(5)->X + 4, Stars().GetSprite(5)->Y + 4);
    for (int32_t tick = 0; tick < 100; ++tick)
        Show->StarStep();
    EXPECT_EQ(Sprites::StreamCursor, cursor);
    for (int32_t j = 1; j <= 12; ++j)
        EXPECT_EQ(Stars().GetX(j), x[static_cast<size_t>(j)]);
    EXPECT_EQ(
        Show->Scene().FrontBuffer().Pixel(Stars().GetSprite(5)->X + 4, Stars().GetSprite(5)->Y + 4),
        screen);

    Show->SetFlashes(true);
    EXPECT_EQ(Stars().State, 1);
    Show->StarStep();
    EXPECT_NE(Sprites::StreamCursor, cursor);
}

// The stars hidden during a flight with "Flashes" off come back when it is checked again.
TEST_F(TowerTest, SurpriseWithFlashesOffLeavesTheStarsFrozenUntilChecked) {
    Show->SetFlashes(false);
    Show->StartSurprise();
    EXPECT_FALSE(AnyStarShown());
    int32_t ticks = 0;
    while (Tower().State != 0 && ticks++ < 5000)
        Show->TowerStep();
    EXPECT_TRUE(AllStarsShown());
    EXPECT_EQ(Stars().State, 0);
    Show->SetFlashes(true);
    EXPECT_EQ(Stars().State, 1);
}

} // namespace
