#pragma once
// The phases of the greeting's pool, kept in its State field: "Voeux" requests a run, the
// greeting step carries it through the glide, the stand and the fall, and back to rest. The
// launcher reads the phase to hold back while the greeting runs.

#include <cstdint>

namespace Uoskeva {

namespace GreetingState {
inline constexpr int32_t Idle = 0;
inline constexpr int32_t StartRequested = 1;
inline constexpr int32_t GlidingIn = 2;
inline constexpr int32_t Standing = 3;
inline constexpr int32_t FallingApart = 4;
} // namespace GreetingState

} // namespace Uoskeva
