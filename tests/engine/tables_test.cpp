#include "test_support.h"
#include <sprites/sprite.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <vector>

using namespace Sprites;

namespace {

constexpr float BelowOne = 0.99999994f; // the largest float below 1

// The stream and its cursor are shared by every test of the binary: each test here leaves
// them as it found them.
class StreamTest : public testing::Test {
  private:
    TestSupport::TSavedStream SavedStream;
};

TEST(AngleTables, HoldExactValuesWhereTheAngleIsExact) {
    EXPECT_EQ(SineTable[0], 0.0f);
    EXPECT_EQ(SineTable[90], 1.0f);
    EXPECT_EQ(SineTable[270], -1.0f);
    EXPECT_EQ(CosineTable[0], 1.0f);
    EXPECT_EQ(CosineTable[180], -1.0f);
    EXPECT_EQ(CosineTable[360], 1.0f);
}

// The radians are rounded to float before the sine: no exact zeros at the quarter turns.
TEST(AngleTables, HoldTinyValuesWhereAZeroMightBeExpected) {
    EXPECT_NEAR(CosineTable[90], -4.37e-8f, 0.01e-8f);
    EXPECT_NEAR(SineTable[180], -8.74e-8f, 0.01e-8f);
    EXPECT_NEAR(CosineTable[270], 1.19e-8f, 0.01e-8f);
    EXPECT_NEAR(SineTable[360], 1.75e-7f, 0.01e-7f);
    EXPECT_EQ(CosineTable[60], std::nextafter(0.5f, 0.0f));
    EXPECT_NE(SineTable[360], SineTable[0]);
}

TEST(AngleTables, FoldTheAngleIntoZeroTo360) {
    struct Case {
        int32_t angle;
        size_t entry;
    };
    const std::vector<Case> cases = {
        {0, 0},
        {90, 90},
        {360, 360},
        {720, 360},
        {1080, 360},
        {361, 1},
        {450, 90},
        {-90, 270},
        {-360, 0},
        {-1, 359},
        {-720, 0},
        {-361, 359},
        {std::numeric_limits<int32_t>::max(), 127},
        {std::numeric_limits<int32_t>::min(), 232},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SinDeg(c.angle), SineTable[c.entry]) << c.angle;
        EXPECT_EQ(CosDeg(c.angle), CosineTable[c.entry]) << c.angle;
    }
}

TEST_F(StreamTest, SecondInitialisationChangesNothing) {
    RandomStream[0] = 0.25f;
    StreamCursor = 7;
    const float sine = SineTable[30];
    InitTables();
    EXPECT_EQ(RandomStream[0], 0.25f);
    EXPECT_EQ(StreamCursor, 7);
    EXPECT_EQ(SineTable[30], sine);
}

TEST_F(StreamTest, SeededStreamIsRepeatableAndBelowOne) {
    SeedStream(42);
    const auto first = RandomStream;
    EXPECT_EQ(StreamCursor, 0);
    SeedStream(42);
    EXPECT_EQ(RandomStream, first);
    for (uint32_t seed : {1u, 2u, 3u, 42u, 0xFFFFFFFFu}) {
        SeedStream(seed);
        for (float v : RandomStream) {
            ASSERT_GE(v, 0.0f);
            ASSERT_LT(v, 1.0f);
        }
    }
    EXPECT_GT(std::set<float>(first.begin(), first.end()).size(), 1000u);
}

// Seed 60167 draws 0.9999999915 as its 765th value, which rounds to 1.0f as a float: the
// stream keeps it below 1, so RandomInt never returns one past its upper bound.
TEST_F(StreamTest, ASeededDrawThatRoundsToOneStaysBelowOne) {
    SeedStream(60167);
    EXPECT_EQ(RandomStream[764], BelowOne);
    StreamCursor = 764;
    EXPECT_EQ(RandomInt(0, 9), 9);
}

TEST_F(StreamTest, WrapsAfter1024DrawsAndRepeats) {
    SeedStream(7);
    std::vector<float> firstRound;
    for (int32_t i = 0; i < StreamSize; ++i)
        firstRound.push_back(i % 2 == 0 ? RandomFloat(0.0f, 1.0f)
                                        : static_cast<float>(RandomInt(0, 999)));
    EXPECT_EQ(StreamCursor, 0);
    for (int32_t i = 0; i < StreamSize; ++i) {
        const float again =
            i % 2 == 0 ? RandomFloat(0.0f, 1.0f) : static_cast<float>(RandomInt(0, 999));
        ASSERT_EQ(again, firstRound[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(RandomFloat(0.0f, 1.0f), RandomStream[0]);
}

TEST_F(StreamTest, EqualBoundsGiveTheBoundAndStillConsume) {
    SeedStream(3);
    EXPECT_EQ(RandomInt(5, 5), 5);
    EXPECT_EQ(StreamCursor, 1);
    EXPECT_EQ(RandomFloat(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(StreamCursor, 2);
}

TEST_F(StreamTest, OrderOfTheBoundsDoesNotMatter) {
    SeedStream(11);
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t at = StreamCursor;
        const float forward = RandomFloat(-1.0f, 1.0f);
        StreamCursor = at;
        ASSERT_EQ(RandomFloat(1.0f, -1.0f), forward);
        StreamCursor = at;
        const int32_t up = RandomInt(1, 3);
        StreamCursor = at;
        ASSERT_EQ(RandomInt(3, 1), up);
    }
}

TEST_F(StreamTest, RandomIntCoversBothBoundsOverTheWholeStream) {
    SeedStream(5);
    struct Case {
        int32_t a, b;
    };
    for (const Case c : {Case{3, 1}, Case{-40, 40}}) {
        std::set<int32_t> seen;
        for (int32_t i = 0; i < StreamSize; ++i)
            seen.insert(RandomInt(c.a, c.b));
        EXPECT_EQ(*seen.begin(), std::min(c.a, c.b));
        EXPECT_EQ(*seen.rbegin(), std::max(c.a, c.b));
        EXPECT_EQ(seen.size(), static_cast<size_t>(std::abs(c.b - c.a) + 1));
    }
}

TEST_F(StreamTest, ExtremeStreamValuesStayWithinTheBounds) {
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    struct Case {
        float value;
        int32_t a, b, expected;
    };
    const std::vector<Case> cases = {
        {BelowOne, 3, 1, 3},           {BelowOne, -40, 40, 40},         {0.0f, -40, 40, -40},
        {BelowOne, 0, Max, Max - 127}, {BelowOne, Min, Max, Max - 255}, {0.0f, Min, Max, Min},
    };
    for (const auto& c : cases) {
        RandomStream[0] = c.value;
        StreamCursor = 0;
        EXPECT_EQ(RandomInt(c.a, c.b), c.expected) << c.a << ".." << c.b;
    }
    RandomStream[0] = BelowOne;
    StreamCursor = 0;
    EXPECT_LT(RandomFloat(0.0f, 1.0f), 1.0f);
}

TEST(FlagBits, SetClearAndTestBitsZeroToSeven) {
    for (int32_t bit = 0; bit <= 7; ++bit) {
        uint8_t flags = 0;
        SetBit(bit, true, flags);
        EXPECT_EQ(flags, 1u << bit);
        EXPECT_TRUE(TestBit(bit, flags));
        flags = 0xFF;
        SetBit(bit, false, flags);
        EXPECT_EQ(flags, 0xFFu & ~(1u << bit));
        EXPECT_FALSE(TestBit(bit, flags));
    }
}

TEST(FlagBits, BitsOutsideTheByteChangeNothingAndTestFalse) {
    for (int32_t bit : {8, 9, 31, 32, 40, -1, std::numeric_limits<int32_t>::min(),
                        std::numeric_limits<int32_t>::max()}) {
        uint8_t flags = 0x5A;
        SetBit(bit, true, flags);
        SetBit(bit, false, flags);
        EXPECT_EQ(flags, 0x5A) << bit;
        EXPECT_FALSE(TestBit(bit, 0xFF)) << bit;
    }
}

} // namespace
