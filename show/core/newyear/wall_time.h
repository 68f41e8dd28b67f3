#pragma once
// Calendar dates and times of day on a zone's wall clock, and the moments they stand for.
// Built on the platform's offsets alone, so the local clock and any other zone's follow the
// same rules through the days the clocks change.

#include "core/platform/time_zones.h"

#include <compare>
#include <cstdint>
#include <string>

namespace Uoskeva {

struct TDate {
    int32_t Year = 1970;
    int32_t Month = 1; // 1 .. 12
    int32_t Day = 1;   // 1 .. 31
    auto operator<=>(const TDate&) const = default;
};

struct TTimeOfDay {
    int32_t Hour = 0;
    int32_t Minute = 0;
    int32_t Second = 0;
    int64_t SinceMidnightMs() const { return ((Hour * 60LL + Minute) * 60 + Second) * 1000; }
    auto operator<=>(const TTimeOfDay&) const = default;
};

// The date after Date, across months and years.
TDate NextDay(const TDate& date);

// The wall clock of one zone (empty: the local one), read through the installed zones.
class TWallClock {
  public:
    explicit TWallClock(std::string zone = {}, const TTimeZones& zones = TimeZones())
        : Zone(std::move(zone)), Zones(zones) {}

    // The date the clock shows at the moment AtMs (milliseconds since 1970 in UTC).
    TDate DateAt(int64_t atMs) const;
    // The first moment at which the clock shows Time on Date: a time that a change of the
    // clock skips is reached at the first moment after the gap, and a time it shows twice at
    // the first of the two, as calendars have it.
    int64_t WhenShowing(const TDate& date, const TTimeOfDay& time) const;
    // Midnight at the start of the next 1 January.
    int64_t NextNewYear(int64_t nowMs) const;
    // Time today, or tomorrow when today's has come already.
    int64_t NextTimeOfDay(int64_t nowMs, const TTimeOfDay& time) const;

  private:
    // What the clock shows at AtMs, as milliseconds since 1970 on a clock without changes.
    int64_t ReadingAt(int64_t atMs) const;

    std::string Zone;
    const TTimeZones& Zones;
};

} // namespace Uoskeva
