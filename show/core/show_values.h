#pragma once
// The values the user steers, each with its one range and default: the bar's spinners, the
// command line, the keys and the help text all read them here.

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
// The sound's loudness in percent.
inline constexpr TValueRange VolumeRange{0, 100, 80};
// The year on the tower: four digits fit its band; by default the picture's own year stands.
inline constexpr TValueRange YearRange{1, 9999, 2001};

} // namespace Uoskeva
