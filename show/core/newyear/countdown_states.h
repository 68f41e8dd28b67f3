#pragma once
// The phases of the countdown's pool, kept in its State field.

#include <cstdint>

namespace Uoskeva::CountdownState {
inline constexpr int32_t Off = 0;      // nothing in the sky; the pool is not animated
inline constexpr int32_t Counting = 1; // the remaining time stands in the sky
inline constexpr int32_t Bursting = 2; // the time has come: the glyphs' sparks fly and fade
} // namespace Uoskeva::CountdownState
