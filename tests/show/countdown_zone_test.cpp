// The countdown on another zone's clock: the moment it aims at, for the New Year and a time
// of day, a time the zone's clock skips, and a whole count through the clock seam that ends
// with the user's own words flying in.

#include "newyear/countdown_show.h"
#include "newyear/countdown_zone.h"
#include "parts/greeting.h"
#include "parts/greeting_states.h"
#include "parts/greeting_text.h"
#include "show_under_test.h"

#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Uoskeva::CountdownTarget;
using Uoskeva::ReadTimeZone;

QDateTime Utc(int year, int month, int day, int h, int m, int s = 0) {
    return QDateTime(QDate(year, month, day), QTime(h, m, s), QTimeZone::utc());
}

TEST(CountdownZone, AimsAtTheZonesNewYearOrTimeOfDay) {
    const QDateTime noon = Utc(2026, 12, 31, 12, 0); // 21:00 in Tokyo
    const struct {
        const char* Zone;
        std::optional<QTime> Time;
        QDateTime Now;
        QDateTime Target;
    } cases[] = {
        {"Asia/Tokyo", std::nullopt, noon, Utc(2026, 12, 31, 15, 0)},
        {"Australia/Sydney", std::nullopt, noon, Utc(2026, 12, 31, 13, 0)}, // summer time
        {"America/Los_Angeles", std::nullopt, noon, Utc(2027, 1, 1, 8, 0)},
        // Past New Year in Tokyo already, so the one after.
        {"Asia/Tokyo", std::nullopt, Utc(2026, 12, 31, 15, 0, 1), Utc(2027, 12, 31, 15, 0)},
        {"Asia/Tokyo", QTime(23, 59), noon, Utc(2026, 12, 31, 14, 59)},
        {"Asia/Tokyo", QTime(9, 0), noon, Utc(2027, 1, 1, 0, 0)}, // tomorrow in Tokyo
        // 02:30 does not exist in Paris that night: the count ends where the skipped hour does.
        {"Europe/Paris", QTime(2, 30), Utc(2027, 3, 28, 0, 0), Utc(2027, 3, 28, 1, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zone);
        const QDateTime target = CountdownTarget(c.Now, c.Time, ReadTimeZone(c.Zone));
        EXPECT_TRUE(target.isValid());
        EXPECT_EQ(target.toUTC(), c.Target) << target.toString(Qt::ISODate).toStdString();
    }
    // Without a zone, the local clock's.
    const QDateTime local(QDate(2026, 6, 1), QTime(12, 0));
    EXPECT_EQ(CountdownTarget(local, std::nullopt, std::nullopt), Uoskeva::NextNewYear(local));
}

TEST(CountdownZone, NamesOfTheZoneDatabaseAndNothingElse) {
    for (const char* name : {"Asia/Tokyo", "UTC", "America/Argentina/Buenos_Aires", "US/Eastern"})
        EXPECT_TRUE(ReadTimeZone(name)) << name;
    for (const char* name : {"", "Nowhere/City", "../../etc/passwd", "/etc/localtime",
                             "Europe/../Europe/Paris", "Asia/Tokyo "})
        EXPECT_FALSE(ReadTimeZone(name)) << name;
}

class ZoneCountdownTest : public testing::Test {
  protected:
    ZoneCountdownTest() {
        Sprites::SeedStream(77);
        Countdown.SetClock([this] { return Now; });
    }

    QDateTime Now = Utc(2026, 12, 31, 14, 59, 58); // two seconds to New Year in Tokyo
    TShowUnderTest Run;
    Uoskeva::TShow& Show = Run.Show;
    Uoskeva::TCountdownShow Countdown{Show};
};

TEST_F(ZoneCountdownTest, TokyosNewYearArrivesAndTheOwnWordsFlyIn) {
    Show.OwnGreeting().SetWords(
        std::get<Uoskeva::TGreetingCharacters>(Uoskeva::ReadGreeting("\u0421 \u041d\u0413")));
    Countdown.SetZone(ReadTimeZone("Asia/Tokyo"));
    Countdown.Start(std::nullopt);
    EXPECT_EQ(Countdown.Target().toUTC(), Utc(2026, 12, 31, 15, 0));

    Countdown.Step();
    EXPECT_EQ(Countdown.ShownFace().Text, "2");
    Now = Now.addMSecs(1999);
    Countdown.Step();
    EXPECT_EQ(Countdown.ShownFace().Text, "1");
    EXPECT_EQ(Show.Greeting().Letters().State, Uoskeva::GreetingState::Idle);

    Now = Now.addMSecs(1);
    Countdown.Step();
    EXPECT_FALSE(Countdown.IsOn());
    EXPECT_EQ(Show.Greeting().Letters().State, Uoskeva::GreetingState::StartRequested);
    EXPECT_EQ(Show.Greeting().Letters().Count, 4);
}

} // namespace
