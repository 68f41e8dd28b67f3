// The greeting's letters: set-up, the timing of a run tick by tick, where each letter lands,
// the end of a run, and pressing "Voeux" again during a run. The show runs with no window
// and only its greeting step is driven, so the letters' timing is not mixed with other parts.

#include "core/parts/greeting.h"
#include "show_under_test.h"

#include <sprites/sprite.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <array>

namespace {

using Sprites::TPool;

constexpr int32_t Letters = 14;

// Ticks counted from the tick that takes the request (the first step after "Voeux").
constexpr int32_t StartTick(int32_t j) {
    return 80 * j + 50;
}
constexpr int32_t LandTick(int32_t j) {
    return StartTick(j) + 100;
}
constexpr int32_t StandTick = LandTick(Letters);
constexpr int32_t ScatterTick = StandTick + 399;

class GreetingTest : public TSeededShowTest {
  protected:
    GreetingTest() : TSeededShowTest(2024) {}

    TPool& Pool() const { return Show->Greeting().Letters(); }
    int32_t State() const { return Pool().State; }
    int32_t SceneHeight() const { return Show->Album()->GetHeight(); }
    int32_t PlaceX(int32_t j) const { return Show->SceneCenterX() + Pool().GetGlyphX(j); }
    int32_t PlaceY(int32_t j) const { return Pool().GetGlyphY(j) + 50; }
    bool OnPlace(int32_t j) const {
        const Sprites::TSprite& s = *Pool().GetSprite(j);
        return s.PosX == static_cast<float>(PlaceX(j)) && s.PosY == static_cast<float>(PlaceY(j));
    }

    void Step(int32_t ticks = 1) {
        for (int32_t i = 0; i < ticks; ++i)
            Show->GreetingStep();
    }
    // Steps until the run is over; the number of ticks it took, or -1 past Limit.
    int32_t StepUntilIdle(int32_t limit) {
        for (int32_t t = 1; t <= limit; ++t) {
            Step();
            if (State() == 0) return t;
        }
        return -1;
    }
    void ExpectAllAtRest() const {
        for (int32_t j = 1; j <= Letters; ++j) {
            EXPECT_FALSE(Pool().IsActive(j)) << "letter " << j;
            EXPECT_GT(Pool().GetY(j), SceneHeight() + 20) << "letter " << j;
        }
    }
};

TEST_F(GreetingTest, LettersWaitInactiveBelowTheSceneWithLetterOneOnTop) {
    EXPECT_EQ(Pool().Count, Letters);
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(Pool().GetSprite(0), nullptr);
    const Sprites::TSprite* last = nullptr;
    for (const Sprites::TSprite* s = Pool().Head; s != nullptr; s = s->Next)
        last = s;
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Index, 1);
    for (int32_t j = 1; j <= Letters; ++j) {
        const Sprites::TSprite* s = Pool().GetSprite(j);
        ASSERT_NE(s, nullptr) << "letter " << j; // the blanks 6 and 10 included
        EXPECT_NE(s->Toon, nullptr) << "letter " << j;
        EXPECT_FALSE(Pool().IsActive(j));
        EXPECT_EQ(Pool().GetX(j), Show->SceneCenterX() - 12);
        EXPECT_EQ(Pool().GetY(j), SceneHeight());
        EXPECT_EQ(s->Edges.Left, Sprites::EdgeFree);
        EXPECT_EQ(s->Edges.Bottom, Sprites::EdgeFree);
        EXPECT_EQ(s->Depth, Letters - j);
    }
}

TEST_F(GreetingTest, IdlePoolIsNotEvenAnimated) {
    Pool().SetDelay(3, 5);
    Pool().SetActive(3, true);
    Pool().SetSpeed(3, 1, 1);
    Step(10);
    EXPECT_EQ(Pool().GetDelay(3), 5);
    EXPECT_EQ(Pool().GetSprite(3)->X, 0); // never moved by a motion step
}

// One run, tick by tick, for every letter (the blanks 6 and 10 too): when it starts, where and
// when it lands, when the greeting stands, when it flies apart, and how it ends.
TEST_F(GreetingTest, WholeRunKeepsItsTimingAndLandsEveryLetterOnItsPlace) {
    Show->StartGreeting();
    Step();
    EXPECT_EQ(State(), 2);

    std::array<int32_t, Letters + 1> started{};
    for (int32_t t = 2; t <= StandTick; ++t) {
        Step();
        for (int32_t j = 1; j <= Letters; ++j) {
            if (started[j] == 0 && Pool().IsActive(j)) started[j] = t;
            if (t == StartTick(j)) {
                // Leaves 80 pixels above the bottom; one step of the glide is done.
                EXPECT_NEAR(Pool().GetY(j), SceneHeight() - 80, 6) << "letter " << j;
            }
            if (t == LandTick(j) - 1) {
                EXPECT_NEAR(Pool().GetX(j), PlaceX(j), 1) << "letter " << j;
                EXPECT_NEAR(Pool().GetY(j), PlaceY(j), 1) << "letter " << j;
            }
            if (t == LandTick(j)) {
                EXPECT_TRUE(OnPlace(j)) << "letter " << j;
                EXPECT_EQ(Pool().GetSpeedY(j), 0.0f);
            }
        }
        if (t < StandTick) {
            ASSERT_EQ(State(), 2) << "tick " << t;
        }
    }
    for (int32_t j = 1; j <= Letters; ++j)
        EXPECT_EQ(started[j], StartTick(j)) << "letter " << j;
    EXPECT_EQ(State(), 3);

    // The greeting stands, every letter on its place.
    Step(ScatterTick - StandTick - 1);
    EXPECT_EQ(State(), 3);
    for (int32_t j = 1; j <= Letters; ++j)
        EXPECT_TRUE(OnPlace(j)) << "letter " << j;
    Step();
    EXPECT_EQ(State(), 4);
    EXPECT_LT(Pool().GetSpeedX(1), 0.0f); // the first letter goes left, the last right
    EXPECT_GT(Pool().GetSpeedX(Letters), 0.0f);

    EXPECT_GT(StepUntilIdle(3000), 0);
    ExpectAllAtRest();
}

// Pressed again while the letters glide in, stand or fly apart: the run starts over, every
// letter rises again, and the line of text is complete when it stands.
TEST_F(GreetingTest, VoeuxDuringARunStartsItOverWithEveryLetter) {
    for (const int32_t pressAt : {500, StandTick + 100, ScatterTick + 60}) {
        SCOPED_TRACE(pressAt);
        Show->StartGreeting();
        Step(pressAt);
        Show->StartGreeting();
        Step();
        EXPECT_EQ(State(), 2);
        for (int32_t j = 1; j <= Letters; ++j)
            EXPECT_EQ(Pool().GetDelay(j), StartTick(j) - 1);

        // Letters still moving are set on their places when their countdowns read 0.
        Step(100);
        for (int32_t j = 1; j <= Letters; ++j)
            if (Pool().IsActive(j)) {
                EXPECT_TRUE(OnPlace(j)) << "letter " << j;
            }

        Step(StartTick(1) - 101);
        EXPECT_TRUE(Pool().IsActive(1));
        EXPECT_GT(Pool().GetY(1), SceneHeight() - 90); // back at the bottom

        Step(StandTick - StartTick(1) - 1);
        EXPECT_EQ(State(), 2);
        Step();
        EXPECT_EQ(State(), 3);
        for (int32_t j = 1; j <= Letters; ++j) {
            EXPECT_TRUE(Pool().IsActive(j)) << "letter " << j;
            EXPECT_TRUE(OnPlace(j)) << "letter " << j;
        }
        EXPECT_GT(StepUntilIdle(3000), 0);
        ExpectAllAtRest();
    }
}

TEST_F(GreetingTest, NextRunAfterTheEndRepeatsTheFirst) {
    Show->StartGreeting();
    const int32_t first = StepUntilIdle(4000);
    ASSERT_GT(first, 0);
    Show->StartGreeting();
    const int32_t second = StepUntilIdle(4000);
    EXPECT_EQ(second, first);
    ExpectAllAtRest();
}

} // namespace
