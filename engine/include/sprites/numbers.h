#pragma once
// Float-to-integer conversions of the engine. The scene is small but positions and speeds
// are not bounded by anything, so every conversion saturates at the limits of int32_t and
// maps NaN to 0 instead of being undefined.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Sprites {

// The sum, held at the limits of int32_t: a sprite's far corner, a follower's place.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

inline int32_t SaturateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Toward zero.
inline int32_t TruncToInt(double v) {
    return SaturateToInt(std::trunc(v));
}

// To the nearest integer, halves to even (the default rounding mode).
inline int32_t RoundToInt(double v) {
    return SaturateToInt(std::nearbyint(v));
}

// Float fields are 32-bit; expressions are evaluated in double and stored rounded.
inline float ToFloat(double v) {
    return static_cast<float>(v);
}

} // namespace Sprites
