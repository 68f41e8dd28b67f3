// The countdown to midnight with a clock the tests hold: what the sky shows for a remaining
// time, the moment it aims at, exact time whatever the timer does or the clock jumps, and
// the finale, once.

#include "core/newyear/click_launch.h"
#include "core/newyear/countdown.h"
#include "core/newyear/countdown_glyphs.h"
#include "core/newyear/countdown_show.h"
#include "core/newyear/wall_time.h"
#include "core/parts/greeting.h"
#include "core/parts/launcher.h"
#include "core/parts/rocket_states.h"
#include "desktop/steer/options.h"
#include "local_zone.h"
#include "show_under_test.h"

#include <sprites/tables.h>

#include <QTimeZone>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {

using Uoskeva::FaceFor;
using Uoskeva::TCountdownFace;
using Uoskeva::TCountdownGlyphs;

// A reading of the machine's clock, as the moment it stands for.
int64_t At(int year, int month, int day, int h, int m, int s, int ms = 0) {
    return QDateTime(QDate(year, month, day), QTime(h, m, s, ms)).toMSecsSinceEpoch();
}

TEST(CountdownFace, FarAwayLastMinuteAndLastTenSeconds) {
    constexpr int64_t S = 1000;
    struct TCase {
        int64_t RemainingMs;
        TCountdownFace Face;
    };
    const TCase cases[] = {
        {((2 * 24 + 4) * 3600 + 13 * 60 + 7) * S, {"2d 04:13:07", 0}},
        {364 * 86400 * S + 86399 * S, {"364d 23:59:59", 0}},
        {3600 * S, {"1:00:00", 0}},
        {3599 * S, {"59:59", 0}},
        {60 * S, {"1:00", 0}},
        {59 * S + 1, {"1:00", 0}}, // a second shows until it has fully run out
        {59 * S, {"59", 0}},
        {11 * S, {"11", 0}},
        // The last ten: one size up every second, and a swell at the start of each second.
        {10 * S, {"10", 3}},
        {10 * S - 119, {"10", 3}},
        {10 * S - 120, {"10", 2}},
        {10 * S - 250, {"10", 1}},
        {9 * S + 1, {"10", 1}},
        {9 * S, {"9", 4}},
        {1 * S, {"1", 12}},
        {500, {"1", 10}},
        {1, {"1", 10}},
        {0, {"", 0}},
        {-5 * S, {"", 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.RemainingMs);
        EXPECT_EQ(FaceFor(c.RemainingMs), c.Face);
    }
}

TEST(CountdownTarget, NextNewYearAndATimeTodayOrTomorrow) {
    const Uoskeva::TWallClock local;
    EXPECT_EQ(local.NextNewYear(At(2026, 12, 31, 23, 59, 50)), At(2027, 1, 1, 0, 0, 0));
    EXPECT_EQ(local.NextNewYear(At(2027, 1, 1, 0, 0, 0)), At(2028, 1, 1, 0, 0, 0));
    EXPECT_EQ(local.NextNewYear(At(2026, 3, 5, 12, 0, 0)), At(2027, 1, 1, 0, 0, 0));

    const int64_t now = At(2026, 12, 31, 22, 0, 0);
    EXPECT_EQ(local.NextTimeOfDay(now, {22, 0, 30}), At(2026, 12, 31, 22, 0, 30));
    EXPECT_EQ(local.NextTimeOfDay(now, {21, 0, 0}), At(2027, 1, 1, 21, 0, 0));
    EXPECT_EQ(local.NextTimeOfDay(now, {22, 0, 0}), At(2027, 1, 1, 22, 0, 0));
}

// The show runs with no window on a clock that stands still; the tests run its events and
// set the wall clock by hand.
class CountdownTest : public TSeededShowTest {
  protected:
    CountdownTest() : TSeededShowTest(77) {
        Countdown_ = std::make_unique<Uoskeva::TCountdownShow>(*Show);
        Countdown_->SetClock([this] { return Now; });
    }

    Uoskeva::TCountdownShow& Countdown() const { return *Countdown_; }
    Sprites::TPool& Pool(int32_t k) const { return *Show->RocketPools().Pool(k); }
    int32_t PoolsInState(int32_t state) const {
        int32_t n = 0;
        for (int32_t k = 1; k <= 8; ++k)
            n += Pool(k).State == state ? 1 : 0;
        return n;
    }
    void EmptyRocketPools() const {
        for (int32_t k = 1; k <= 8; ++k) {
            for (int32_t j = 0; j <= Pool(k).Count; ++j)
                Pool(k).Kill(j);
            Pool(k).State = Uoskeva::RocketState::Idle;
        }
    }
    // Timer events as the window gets them, each running the speed control's number of steps.
    void TimerEvents(int32_t n) const {
        for (int32_t i = 0; i < n; ++i)
            Show->FrameEvent();
    }
    int32_t GlyphPixelsOnScreen() const {
        const Sprites::TBitmap& front = Show->Scene().FrontBuffer();
        int32_t n = 0;
        for (int32_t y = 0; y < front.Height(); ++y)
            for (int32_t x = 0; x < front.Width(); ++x)
                n += front.Pixel(x, y) == TCountdownGlyphs::GlyphColor ? 1 : 0;
        return n;
    }

    int64_t Now = At(2026, 12, 31, 23, 59, 50);
    std::unique_ptr<Uoskeva::TCountdownShow> Countdown_;
};

TEST_F(CountdownTest, ReachesZeroAfterExactlyTenSecondsOfClockTimeWhateverTheTimerDoes) {
    Countdown().Start(std::nullopt);
    EXPECT_EQ(Countdown().Target(), At(2027, 1, 1, 0, 0, 0));
    TimerEvents(1);
    EXPECT_EQ(Countdown().ShownFace().Text, "10");

    // A thousand timer events (6000 steps) in no time at all change nothing.
    TimerEvents(1000);
    EXPECT_EQ(Countdown().ShownFace().Text, "10");
    EXPECT_EQ(PoolsInState(Uoskeva::RocketState::AimedRising), 0);

    Now = At(2026, 12, 31, 23, 59, 59, 999);
    TimerEvents(1);
    EXPECT_EQ(Countdown().ShownFace(), (TCountdownFace{"1", 10}));
    EXPECT_TRUE(Countdown().IsOn());
    EXPECT_EQ(PoolsInState(Uoskeva::RocketState::AimedRising), 0);

    Now = At(2027, 1, 1, 0, 0, 0);
    Countdown().Step();
    EXPECT_FALSE(Countdown().IsOn());
    EXPECT_EQ(PoolsInState(Uoskeva::RocketState::AimedRising), 8) << "every idle pool fires";
    EXPECT_EQ(Show->Greeting().Letters().State, 1) << "the greeting flies in";
    EXPECT_EQ(Run->Clock.LaunchIntervalMs(), 80) << "the launcher at its fastest at once";
}

TEST_F(CountdownTest, FinaleRunsOnceWhateverTheClockDoesAfterwards) {
    Countdown().Start(std::nullopt);
    Now = At(2027, 1, 1, 0, 0, 0, 10);
    TimerEvents(1);
    ASSERT_EQ(PoolsInState(Uoskeva::RocketState::Idle), 0);

    EmptyRocketPools();
    Show->Greeting().Letters().State = 0;
    for (const int64_t then : {At(2027, 1, 1, 0, 0, 5), At(2026, 12, 31, 23, 59, 55),
                               At(2027, 1, 1, 0, 1, 0), At(2027, 1, 2, 0, 0, 0)}) {
        Now = then;
        Countdown().Step();
    }
    EXPECT_EQ(PoolsInState(Uoskeva::RocketState::Idle), 8);
    EXPECT_EQ(Show->Greeting().Letters().State, 0);
}

TEST_F(CountdownTest, FollowsTheClockWhenItJumpsEitherWay) {
    Now = At(2026, 12, 31, 22, 0, 0);
    Countdown().Start(std::nullopt);
    struct TJump {
        int64_t To;
        const char* Shows;
    };
    const TJump jumps[] = {
        {At(2026, 12, 31, 22, 0, 0), "2:00:00"},
        {At(2026, 12, 31, 23, 59, 30), "30"},    // forwards, as after a sleep
        {At(2026, 12, 31, 23, 0, 0), "1:00:00"}, // backwards, the clock set
        {At(2026, 12, 29, 19, 46, 53), "2d 04:13:07"},
    };
    for (const TJump& jump : jumps) {
        SCOPED_TRACE(jump.Shows);
        Now = jump.To;
        TimerEvents(1);
        EXPECT_EQ(Countdown().ShownFace().Text, jump.Shows);
        EXPECT_TRUE(Countdown().IsOn());
    }
    Now = At(2027, 1, 1, 3, 0, 0); // woken long after midnight: the finale still comes
    TimerEvents(1);
    EXPECT_FALSE(Countdown().IsOn());
    EXPECT_EQ(PoolsInState(Uoskeva::RocketState::AimedRising), 8);
}

TEST_F(CountdownTest, CountsToAGivenTimeTodayOrTomorrow) {
    Now = At(2026, 6, 10, 22, 0, 0);
    Countdown().Start(Uoskeva::TTimeOfDay{22, 0, 30});
    TimerEvents(1);
    EXPECT_EQ(Countdown().ShownFace().Text, "30");

    Countdown().Start(Uoskeva::TTimeOfDay{21, 0, 0});
    TimerEvents(1);
    EXPECT_EQ(Countdown().Target(), At(2026, 6, 11, 21, 0, 0));
    EXPECT_EQ(Countdown().ShownFace().Text, "23:00:00");
}

// The command line starts it with the time given (its own test is with the options).
TEST_F(CountdownTest, TheCommandLineStartsItAndTheToggleKeepsItsTime) {
    Now = At(2026, 6, 10, 22, 0, 0);
    EXPECT_FALSE(Countdown().IsOn());

    Countdown().Start(Uoskeva::TTimeOfDay{22, 5, 0});
    EXPECT_TRUE(Countdown().IsOn());
    EXPECT_EQ(Countdown().Target(), At(2026, 6, 10, 22, 5, 0));

    Countdown().Toggle();
    EXPECT_FALSE(Countdown().IsOn());
    Now = At(2026, 6, 10, 22, 10, 0);
    Countdown().Toggle();
    EXPECT_TRUE(Countdown().IsOn());
    EXPECT_EQ(Countdown().Target(), At(2026, 6, 11, 22, 5, 0));
}

// The glyphs are drawn by the frame cycle like any sprite, taken away whole when the
// countdown is switched off, and at zero turn into sparks that fade until the sky is clear.
TEST_F(CountdownTest, GlyphsShowInTheSkyBurstIntoSparksAndLeaveNothingBehind) {
    Now = At(2026, 12, 31, 23, 59, 58);
    Countdown().Start(std::nullopt);
    TimerEvents(1);
    EXPECT_GT(GlyphPixelsOnScreen(), 200);

    Countdown().Stop();
    EXPECT_EQ(GlyphPixelsOnScreen(), 0);

    Countdown().Start(std::nullopt);
    TimerEvents(1);
    Now = At(2027, 1, 1, 0, 0, 0);
    Countdown().Step();
    const Sprites::TPool& glyphs = *Show->Album()->Pools.back();
    int32_t sparks = 0;
    for (int32_t j = 0; j <= glyphs.Count; ++j) {
        if (glyphs.GetSprite(j) == nullptr) continue;
        EXPECT_GE(j, TCountdownGlyphs::GlyphSlots) << "a glyph left in slot " << j;
        ++sparks;
    }
    EXPECT_GT(sparks, 50);
    EXPECT_EQ(GlyphPixelsOnScreen(), 0);

    EmptyRocketPools(); // only the glyphs' sparks are left to watch
    TimerEvents(60);    // 360 steps, longer than any spark lives
    EXPECT_EQ(glyphs.CountSprites(), 0);
    EXPECT_EQ(glyphs.State, 0);
}

// A burst aimed at the middle of the line: its rocket rises through the digits and its sparks
// fly across them. Every pixel of a digit stays the digit's unless a sprite stands on it now;
// the sky showing there is a hole.
TEST_F(CountdownTest, DigitsStayWholeWhileSparksCrossThem) {
    Now = At(2026, 12, 31, 23, 59, 30, 500);
    Countdown().Start(std::nullopt);
    EmptyRocketPools();
    TimerEvents(1);
    const Sprites::TBitmap& front = Show->Scene().FrontBuffer();
    std::vector<std::pair<int32_t, int32_t>> digit;
    for (int32_t y = 0; y < front.Height(); ++y)
        for (int32_t x = 0; x < front.Width(); ++x)
            if (front.Pixel(x, y) == TCountdownGlyphs::GlyphColor) digit.emplace_back(x, y);
    ASSERT_GT(digit.size(), 200u);
    ASSERT_TRUE(Uoskeva::LaunchAt(*Show, Show->SceneCenterX(), 115));

    const auto underASprite = [this](int32_t x, int32_t y) {
        for (int32_t k = 1; k <= 8; ++k)
            for (int32_t j = 0; j <= Pool(k).Count; ++j) {
                const Sprites::TSprite* s = Pool(k).GetSprite(j);
                if (s == nullptr || s->Toon == nullptr) continue;
                if (x >= s->X && x < s->X + s->Toon->FrameWidth && y >= s->Y &&
                    y < s->Y + s->Toon->FrameHeight)
                    return true;
            }
        return false;
    };
    int32_t crossed = 0;
    int32_t holes = 0;
    for (int32_t frame = 0; frame < 60; ++frame) {
        TimerEvents(1);
        for (const auto& [x, y] : digit) {
            if (underASprite(x, y))
                ++crossed;
            else if (front.Pixel(x, y) != TCountdownGlyphs::GlyphColor)
                ++holes;
        }
    }
    EXPECT_GT(crossed, 100) << "the sparks missed the digits";
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(Countdown().ShownFace().Text, "30");
}

// Daylight-saving changes in three zones, both ways, and the zones where the New Year's
// midnight itself is skipped or doubled, on the local clock and on a zone's (--zone): both
// step across the change to the last millisecond and the moment itself.
struct TChangeCase {
    const char* Name;
    const char* Zone;
    QDateTime Start;                            // a reading on the zone's clock
    std::optional<Uoskeva::TTimeOfDay> CountTo; // none: the New Year
    QDateTime Reached;                          // in UTC
    const char* Shows;
};

QDateTime InZone(const char* zone, int year, int month, int day, int h, int m) {
    return QDateTime(QDate(year, month, day), QTime(h, m), QTimeZone(zone));
}

QDateTime Utc(int year, int month, int day, int h, int m) {
    return QDateTime(QDate(year, month, day), QTime(h, m), Qt::UTC);
}

class CountdownAcrossChange : public CountdownTest,
                              public testing::WithParamInterface<TChangeCase> {};

TEST_P(CountdownAcrossChange, ReachesTheFirstMomentTheClockShowsTheTime) {
    const TChangeCase& c = GetParam();
    ASSERT_TRUE(QTimeZone(c.Zone).isValid()) << c.Zone;
    for (const bool onZoneClock : {false, true}) {
        SCOPED_TRACE(onZoneClock ? "on the clock of --zone" : "on the local clock");
        const TLocalZone local(onZoneClock ? "Pacific/Kiritimati" : c.Zone);
        Countdown().SetZone(onZoneClock ? std::optional<std::string>(c.Zone) : std::nullopt);
        Now = c.Start.toMSecsSinceEpoch();
        Countdown().Start(c.CountTo);
        EXPECT_EQ(Countdown().Target(), c.Reached.toMSecsSinceEpoch())
            << QDateTime::fromMSecsSinceEpoch(Countdown().Target(), Qt::UTC)
                   .toString(Qt::ISODate)
                   .toStdString();
        TimerEvents(1);
        EXPECT_EQ(Countdown().ShownFace().Text, c.Shows);

        Now = c.Reached.toMSecsSinceEpoch() - 1;
        TimerEvents(1);
        EXPECT_EQ(Countdown().ShownFace().Text, "1");
        EXPECT_TRUE(Countdown().IsOn());
        Now = c.Reached.toMSecsSinceEpoch();
        TimerEvents(1);
        EXPECT_FALSE(Countdown().IsOn()) << "the finale at the moment itself";
    }
}

const char* const Helsinki = "Europe/Helsinki";
const char* const NewYork = "America/New_York";
const char* const Berlin = "Europe/Berlin";

INSTANTIATE_TEST_SUITE_P(
    Zones, CountdownAcrossChange,
    testing::Values(
        // 03:00 to 04:00 skipped on 28 March 2027.
        TChangeCase{"HelsinkiSkippedFromTheEveningBefore", Helsinki,
                    InZone(Helsinki, 2027, 3, 27, 23, 0), Uoskeva::TTimeOfDay{3, 30, 0},
                    Utc(2027, 3, 28, 1, 0), "4:00:00"},
        TChangeCase{"HelsinkiAfterTheGapOnTheDay", Helsinki, InZone(Helsinki, 2027, 3, 28, 0, 30),
                    Uoskeva::TTimeOfDay{5, 0, 0}, Utc(2027, 3, 28, 2, 0), "3:30:00"},
        // 03:00 to 04:00 twice on 31 October 2027.
        TChangeCase{"HelsinkiDoubledOnTheDay", Helsinki, InZone(Helsinki, 2027, 10, 31, 0, 30),
                    Uoskeva::TTimeOfDay{3, 30, 0}, Utc(2027, 10, 31, 0, 30), "3:00:00"},
        // 02:00 to 03:00 skipped on 28 March 2027 and twice on 31 October 2027.
        TChangeCase{"BerlinSkippedOnTheDay", Berlin, InZone(Berlin, 2027, 3, 28, 1, 0),
                    Uoskeva::TTimeOfDay{2, 30, 0}, Utc(2027, 3, 28, 1, 0), "1:00:00"},
        TChangeCase{"BerlinDoubledOnTheDay", Berlin, InZone(Berlin, 2027, 10, 31, 1, 0),
                    Uoskeva::TTimeOfDay{2, 30, 0}, Utc(2027, 10, 31, 0, 30), "1:30:00"},
        // 02:00 to 03:00 skipped on 14 March 2027.
        TChangeCase{"NewYorkSkippedFromTheEveningBefore", NewYork,
                    InZone(NewYork, 2027, 3, 13, 23, 0), Uoskeva::TTimeOfDay{2, 30, 0},
                    Utc(2027, 3, 14, 7, 0), "3:00:00"},
        // 01:00 to 02:00 twice on 7 November 2027, a day of 25 hours.
        TChangeCase{"NewYorkDoubledOnTheDay", NewYork, InZone(NewYork, 2027, 11, 7, 0, 0),
                    Uoskeva::TTimeOfDay{1, 30, 0}, Utc(2027, 11, 7, 5, 30), "1:30:00"},
        TChangeCase{"NewYorkAfterTheDoubledHourOnTheDay", NewYork,
                    InZone(NewYork, 2027, 11, 7, 0, 0), Uoskeva::TTimeOfDay{23, 0, 0},
                    Utc(2027, 11, 8, 4, 0), "1d 00:00:00"},
        // The New Year's midnight skipped (1996: from -03 to UTC at midnight) and doubled
        // (1944: from -06 to -07 a minute after midnight).
        TChangeCase{"NewYearSkipped", "America/Danmarkshavn",
                    InZone("America/Danmarkshavn", 1995, 12, 31, 23, 0), std::nullopt,
                    Utc(1996, 1, 1, 3, 0), "1:00:00"},
        TChangeCase{"NewYearDoubled", "America/Phoenix",
                    InZone("America/Phoenix", 1943, 12, 31, 23, 0), std::nullopt,
                    Utc(1944, 1, 1, 6, 0), "1:00:00"}),
    [](const testing::TestParamInfo<TChangeCase>& param) { return std::string(param.param.Name); });

TEST_F(CountdownTest, LastTenSecondsGrowSecondBySecond) {
    const Sprites::TPool* glyphs = nullptr;
    int32_t lastHeight = 0;
    for (int second = 50; second <= 59; ++second) {
        SCOPED_TRACE(second);
        Now = At(2026, 12, 31, 23, 59, second, 500); // past the swell
        if (glyphs == nullptr) {
            Countdown().Start(std::nullopt);
            glyphs = Show->Album()->Pools.back().get();
        }
        Countdown().Step();
        const Sprites::TSprite* first = glyphs->GetSprite(0);
        ASSERT_NE(first, nullptr);
        EXPECT_GT(first->Toon->FrameHeight, lastHeight);
        lastHeight = first->Toon->FrameHeight;
    }
    EXPECT_LT(lastHeight, Show->Scene().Height() / 2);
}

// The launcher's minute at full speed after zero, measured on the clock and not stretched
// by a clock set back.
TEST_F(CountdownTest, LauncherFiresAtItsFastestForOneMinute) {
    Countdown().Start(std::nullopt);
    Now = At(2027, 1, 1, 0, 0, 0);
    Countdown().Step();
    struct TCase {
        int64_t Now;
        bool Rush;
    };
    const TCase cases[] = {
        {At(2027, 1, 1, 0, 0, 0), true},
        {At(2027, 1, 1, 0, 0, 59, 999), true},
        {At(2027, 1, 1, 0, 1, 0), false},
        {At(2026, 12, 31, 23, 59, 0), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Now);
        Now = c.Now;
        EXPECT_EQ(Countdown().InFinaleRush(), c.Rush);
        Show->LaunchEvent(); // with the greeting on, it would wait 4000 ms otherwise
        EXPECT_EQ(Run->Clock.LaunchIntervalMs(), c.Rush ? 80 : 4000);
    }
}

TEST_F(CountdownTest, WithoutTheOptionTheShowHasNoCountdownAtAll) {
    const size_t pools = Show->Album()->Pools.size();
    const size_t toons = Show->Album()->Toons.size();
    TimerEvents(10);
    Show->LaunchEvent();
    EXPECT_EQ(Show->Album()->Pools.size(), pools);
    EXPECT_EQ(Show->Album()->Toons.size(), toons);
    EXPECT_FALSE(Countdown().IsOn());
    EXPECT_FALSE(Countdown().InFinaleRush());
}

} // namespace
