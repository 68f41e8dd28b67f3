#pragma once
// The phases of the tower's pool and the star pool, kept in their State fields: "Surprise"
// starts the flight, the tower step carries it on and lands it; "Flashes" turns the stars on
// and off. The launcher reads the tower's phase to hold back while it flies.

#include <cstdint>

namespace Uoskeva {

namespace TowerState {
inline constexpr int32_t Standing = 0;
inline constexpr int32_t Climbing = 1;
inline constexpr int32_t Turning = 2;
inline constexpr int32_t Sinking = 3;
inline constexpr int32_t Braking = 4;
} // namespace TowerState

namespace StarState {
inline constexpr int32_t Hidden = 0;
inline constexpr int32_t Twinkling = 1;
} // namespace StarState

} // namespace Uoskeva
