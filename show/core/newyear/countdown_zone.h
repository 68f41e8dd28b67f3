#pragma once
// The countdown on another zone's wall clock: a party can watch Sydney's or Tokyo's New Year
// arrive. Without a zone the countdown keeps to the local clock; both follow the same rules.

#include "core/newyear/wall_time.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Uoskeva {

// Name when it names a zone of the IANA database ("Australia/Sydney", "UTC"), or none: a
// single word such as "Sydney" is no zone, though some libraries read it as a rule of their
// own and count in UTC.
std::optional<std::string> ReadTimeZone(const std::string& name);

// The moment to count to: Time of day (or, without it, the next New Year's midnight) on
// Zone's wall clock, or on the local one without a Zone.
int64_t CountdownTarget(int64_t nowMs, const std::optional<TTimeOfDay>& time,
                        const std::optional<std::string>& zone);

// The year that the next New Year begins, on Zone's wall clock or the local one.
int32_t ComingYear(int64_t nowMs, const std::optional<std::string>& zone);

} // namespace Uoskeva
