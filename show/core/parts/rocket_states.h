#pragma once
// The phases of a rocket pool, kept in its State field: the launcher starts them, the rocket
// step carries them on to the burst and back to rest.

#include <cstdint>

namespace Uoskeva {

inline constexpr int32_t RocketPoolCount = 8; // RocketPools[1..8]

namespace RocketState {
inline constexpr int32_t Idle = 0;
inline constexpr int32_t Rising = 1;
inline constexpr int32_t CloudWaiting = 2;
inline constexpr int32_t SparksFading = 3;
inline constexpr int32_t FallingSpray = 4;
inline constexpr int32_t SpinningWheel = 5;
// A rocket sent to a point (a click, the finale): it bursts when its countdown says it is there.
inline constexpr int32_t AimedRising = 6;
// How many phases there are: a new one joins above and raises this with it.
inline constexpr int32_t Count = AimedRising + 1;
} // namespace RocketState

} // namespace Uoskeva
