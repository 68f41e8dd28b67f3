// The countdown on another zone's clock: the moment it aims at, for the New Year and a time
// of day, a time the zone's clock skips, and a whole count through the clock seam that ends
// with the user's own words flying in.

#include "core/newyear/countdown_show.h"
#include "core/newyear/countdown_zone.h"
#include "core/parts/greeting.h"
#include "core/parts/greeting_states.h"
#include "core/parts/greeting_text.h"
#include "show_under_test.h"

#include <sprites/tables.h>

#include <QDateTime>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Uoskeva::CountdownTarget;
using Uoskeva::ReadTimeZone;

int64_t Utc(int year, int month, int day, int h, int m, int s = 0) {
    return QDateTime(QDate(year, month, day), QTime(h, m, s), Qt::UTC).toMSecsSinceEpoch();
}

std::string Iso(int64_t ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate).toStdString();
}

TEST(CountdownZone, AimsAtTheZonesNewYearOrTimeOfDay) {
    const int64_t noon = Utc(2026, 12, 31, 12, 0); // 21:00 in Tokyo
    const struct {
        const char* Zone;
        std::optional<Uoskeva::TTimeOfDay> Time;
        int64_t Now;
        int64_t Target;
    } cases[] = {
        {"Asia/Tokyo", std::nullopt, noon, Utc(2026, 12, 31, 15, 0)},
        {"Australia/Sydney", std::nullopt, noon, Utc(2026, 12, 31, 13, 0)}, // summer time
        {"America/Los_Angeles", std::nullopt, noon, Utc(2027, 1, 1, 8, 0)},
        // Past New Year in Tokyo already, so the one after.
        {"Asia/Tokyo", std::nullopt, Utc(2026, 12, 31, 15, 0, 1), Utc(2027, 12, 31, 15, 0)},
        {"Asia/Tokyo", Uoskeva::TTimeOfDay{23, 59, 0}, noon, Utc(2026, 12, 31, 14, 59)},
        {"Asia/Tokyo", Uoskeva::TTimeOfDay{9, 0, 0}, noon, Utc(2027, 1, 1, 0, 0)}, // tomorrow
        // 02:30 does not exist in Paris that night: the count ends at the first moment after
        // the gap, when the clock jumps from 02:00 to 03:00.
        {"Europe/Paris", Uoskeva::TTimeOfDay{2, 30, 0}, Utc(2027, 3, 28, 0, 0),
         Utc(2027, 3, 28, 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zone);
        const int64_t target = CountdownTarget(c.Now, c.Time, ReadTimeZone(c.Zone));
        EXPECT_EQ(target, c.Target) << Iso(target);
    }
    // Without a zone, the local clock's.
    const int64_t now = QDateTime(QDate(2026, 6, 1), QTime(12, 0)).toMSecsSinceEpoch();
    EXPECT_EQ(CountdownTarget(now, std::nullopt, std::nullopt),
              Uoskeva::TWallClock().NextNewYear(now));
}

// A single word is no zone, though Qt would read it as a POSIX rule and count in UTC.
TEST(CountdownZone, NamesOfTheZoneDatabaseAndNothingElse) {
    for (const char* name :
         {"Asia/Tokyo", "UTC", "America/Argentina/Buenos_Aires", "US/Eastern", "Etc/GMT+5"})
        EXPECT_TRUE(ReadTimeZone(name)) << name;
    const std::string longName(100000, 'A');
    for (const std::string& name : std::initializer_list<std::string>{
             "", "Nowhere/City", "../../etc/passwd", "/etc/localtime", "Europe/../Europe/Paris",
             "Asia/Tokyo ", "Sydney", "Paris", "Foo", "EST5", "CET-1CEST,M3.5.0,M10.5.0/3",
             "localtime", "Asia//Tokyo", longName})
        EXPECT_FALSE(ReadTimeZone(name)) << name.substr(0, 40);
}

class ZoneCountdownTest : public testing::Test {
  protected:
    ZoneCountdownTest() {
        Sprites::SeedStream(77);
        Countdown.SetClock([this] { return Now; });
    }

    int64_t Now = Utc(2026, 12, 31, 14, 59, 58); // two seconds to New Year in Tokyo
    TShowUnderTest Run;
    Uoskeva::TShow& Show = Run.Show;
    Uoskeva::TCountdownShow Countdown{Show};
};

TEST_F(ZoneCountdownTest, TokyosNewYearArrivesAndTheOwnWordsFlyIn) {
    Show.OwnGreeting().SetWords(
        std::get<Uoskeva::TGreetingCharacters>(Uoskeva::ReadGreeting("\u0421 \u041d\u0413")));
    Countdown.SetZone(ReadTimeZone("Asia/Tokyo"));
    Countdown.Start(std::nullopt);
    EXPECT_EQ(Countdown.Target(), Utc(2026, 12, 31, 15, 0));

    Countdown.Step();
    EXPECT_EQ(Countdown.ShownFace().Text, "2");
    Now += 1999;
    Countdown.Step();
    EXPECT_EQ(Countdown.ShownFace().Text, "1");
    EXPECT_EQ(Show.Greeting().Letters().State, Uoskeva::GreetingState::Idle);

    Now += 1;
    Countdown.Step();
    EXPECT_FALSE(Countdown.IsOn());
    EXPECT_EQ(Show.Greeting().Letters().State, Uoskeva::GreetingState::StartRequested);
    EXPECT_EQ(Show.Greeting().Letters().Count, 4);
}

} // namespace
