#include "core/newyear/countdown_zone.h"

#include <algorithm>

namespace Uoskeva {

namespace {

// The longest name of the database has 32 characters; a zone service must never be asked
// about a path or a megabyte of letters.
constexpr size_t LongestZoneName = 64;

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '+' || c == '-';
}

// Words of name characters between single slashes: no dots, so no ".." and no file suffix.
bool LooksLikeZoneName(const std::string& name) {
    if (name.empty() || name.size() > LongestZoneName) return false;
    if (name.front() == '/' || name.back() == '/' || name.find("//") != std::string::npos)
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return c == '/' || IsNameCharacter(c); });
}

TWallClock ClockOf(const std::optional<std::string>& zone) {
    return TWallClock(zone.value_or(std::string()));
}

} // namespace

std::optional<std::string> ReadTimeZone(const std::string& name) {
    if (!LooksLikeZoneName(name) || !TimeZones().HasZone(name)) return std::nullopt;
    return name;
}

int64_t CountdownTarget(int64_t nowMs, const std::optional<TTimeOfDay>& time,
                        const std::optional<std::string>& zone) {
    const TWallClock clock = ClockOf(zone);
    return time ? clock.NextTimeOfDay(nowMs, *time) : clock.NextNewYear(nowMs);
}

int32_t ComingYear(int64_t nowMs, const std::optional<std::string>& zone) {
    return ClockOf(zone).DateAt(nowMs).Year + 1;
}

} // namespace Uoskeva
