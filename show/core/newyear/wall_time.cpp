#include "core/newyear/wall_time.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Uoskeva {

namespace {

constexpr int64_t DayMs = 24 * 3600 * 1000LL;
// Every offset in use lies within 26 hours of UTC, and no zone changes its clock twice within
// a few hours: readings this far either side of a moment bracket it, and offsets sampled this
// often catch every one in force around it.
constexpr int64_t BracketMs = 30 * 3600 * 1000LL;
constexpr int64_t SampleStepMs = 3 * 3600 * 1000LL;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
int64_t DaysFromCivil(const TDate& date) {
    const int64_t y = date.Year - (date.Month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear =
        (153 * (date.Month + (date.Month > 2 ? -3 : 9)) + 2) / 5 + date.Day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

TDate CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int32_t>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    const auto year = static_cast<int32_t>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

TDate NextDay(const TDate& date) {
    return CivilFromDays(DaysFromCivil(date) + 1);
}

int64_t TWallClock::ReadingAt(int64_t atMs) const {
    return atMs + int64_t{Zones.OffsetSeconds(Zone, atMs)} * 1000;
}

TDate TWallClock::DateAt(int64_t atMs) const {
    return CivilFromDays(FloorDiv(ReadingAt(atMs), DayMs));
}

// Every offset in force around the reading gives one moment that may show it; the earliest
// that does is the answer. When none does, the reading lies in a gap, and the first moment
// after it is where the clock first shows a later reading.
int64_t TWallClock::WhenShowing(const TDate& date, const TTimeOfDay& time) const {
    const int64_t reading = DaysFromCivil(date) * DayMs + time.SinceMidnightMs();
    std::optional<int64_t> first;
    for (int64_t at = reading - BracketMs; at <= reading + BracketMs; at += SampleStepMs) {
        const int64_t candidate = reading - (ReadingAt(at) - at);
        if (ReadingAt(candidate) == reading) first = std::min(first.value_or(candidate), candidate);
    }
    if (first) return *first;
    int64_t before = reading - BracketMs;
    int64_t after = reading + BracketMs;
    while (after - before > 1) {
        const int64_t middle = before + (after - before) / 2;
        (ReadingAt(middle) < reading ? before : after) = middle;
    }
    return after;
}

int64_t TWallClock::NextNewYear(int64_t nowMs) const {
    return WhenShowing({DateAt(nowMs).Year + 1, 1, 1}, {});
}

int64_t TWallClock::NextTimeOfDay(int64_t nowMs, const TTimeOfDay& time) const {
    const TDate today = DateAt(nowMs);
    const int64_t todays = WhenShowing(today, time);
    return todays > nowMs ? todays : WhenShowing(NextDay(today), time);
}

} // namespace Uoskeva
