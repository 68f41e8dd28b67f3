#pragma once
// The values the bar steers, each with its one range and default: the bar's spinners, the
// command line and the keys all read them here.

#include <algorithm>
#include <cstdint>

namespace Uoskeva {

struct TValueRange {
    int32_t Min;
    int32_t Max;
    int32_t Default;
    int32_t Clamp(int32_t value) const { return std::clamp(value, Min, Max); }
};

// Show ticks per frame event.
inline constexpr TValueRange SpeedRange{0, 16, 6};
// How many rockets one turn of the launcher may start: up to Rockets - 3, at least one.
inline constexpr TValueRange RocketsRange{3, 8, 6};
inline constexpr bool TraceDefault = false;
inline constexpr bool FlashesDefault = true;

} // namespace Uoskeva
