#include "countdown.h"

#include <QTimeZone>

#include <cstdio>
#include <optional>

namespace Uoskeva {

namespace {

constexpr int64_t SecondMs = 1000;
constexpr int64_t Minute = 60;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;
constexpr int64_t LastTen = 10;
// The swell at the start of each of the last ten seconds: two sizes up, then one, then none.
constexpr int64_t FullSwellMs = 120;
constexpr int64_t HalfSwellMs = 250;

std::string Format(const char* pattern, auto... values) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

std::string FarText(int64_t seconds) {
    const auto d = static_cast<long long>(seconds / Day);
    const auto h = static_cast<long long>(seconds % Day / Hour);
    const auto m = static_cast<long long>(seconds % Hour / Minute);
    const auto s = static_cast<long long>(seconds % Minute);
    if (d > 0) return Format("%lldd %02lld:%02lld:%02lld", d, h, m, s);
    if (h > 0) return Format("%lld:%02lld:%02lld", h, m, s);
    return Format("%lld:%02lld", m, s);
}

int32_t SwellOf(int64_t intoSecondMs) {
    if (intoSecondMs < FullSwellMs) return 2;
    if (intoSecondMs < HalfSwellMs) return 1;
    return 0;
}

// A daylight-saving change that puts Wall in its gap or in its doubled hour, and the moment
// that stands for Wall then; none when the clock shows Wall once, as on any other day.
std::optional<QDateTime> AcrossChange(const QTimeZone& zone, const QDateTime& wall) {
    const auto changes = zone.transitions(wall.addDays(-1), wall.addDays(1));
    for (const QTimeZone::OffsetData& change : changes) {
        const int before = zone.offsetFromUtc(change.atUtc.addMSecs(-1));
        const int after = change.offsetFromUtc;
        // The clock's readings on either side of the change, written as UTC like Wall.
        const QDateTime lastBefore = change.atUtc.addSecs(before);
        const QDateTime firstAfter = change.atUtc.addSecs(after);
        if (after > before && lastBefore <= wall && wall < firstAfter) return change.atUtc;
        if (after < before && firstAfter <= wall && wall < lastBefore) return wall.addSecs(-before);
    }
    return std::nullopt;
}

} // namespace

// Qt gives no moment at all for a reading in a gap, and the second of the two for a doubled
// one: a countdown to either would fire at once, or an hour late.
QDateTime WhenClockShows(const QDateTime& now, const QDate& date, const QTime& time) {
    QDateTime moment = now;
    moment.setDate(date);
    moment.setTime(time);
    const auto across = AcrossChange(now.timeZone(), QDateTime(date, time, Qt::UTC));
    if (across) moment.setMSecsSinceEpoch(across->toMSecsSinceEpoch());
    return moment;
}

QDateTime SystemClock() {
    return QDateTime::currentDateTime();
}

QDateTime NextNewYear(const QDateTime& now) {
    return WhenClockShows(now, QDate(now.date().year() + 1, 1, 1), QTime(0, 0));
}

QDateTime NextTimeOfDay(const QDateTime& now, const QTime& time) {
    const QDateTime today = WhenClockShows(now, now.date(), time);
    return today > now ? today : WhenClockShows(now, now.date().addDays(1), time);
}

// A second is shown until it has fully run out, so "1" stands for the last second and the
// time has come exactly when nothing is left.
TCountdownFace FaceFor(int64_t remainingMs) {
    if (remainingMs <= 0) return {};
    const int64_t seconds = (remainingMs + SecondMs - 1) / SecondMs;
    if (seconds >= Minute) return {FarText(seconds), 0};
    const std::string text = std::to_string(seconds);
    if (seconds > LastTen) return {text, 0};
    const int64_t intoSecond = seconds * SecondMs - remainingMs;
    const auto growth = static_cast<int32_t>(LastTen - seconds);
    return {text, 1 + growth + SwellOf(intoSecond)};
}

} // namespace Uoskeva
