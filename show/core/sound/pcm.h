#pragma once
// Mixed samples in [-1, 1] to the 16-bit samples a device plays.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace Uoskeva::Sound {

inline void ToPcm16(std::span<const float> in, std::span<int16_t> out) {
    const size_t n = std::min(in.size(), out.size());
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<int16_t>(std::lrint(std::clamp(in[i], -1.0f, 1.0f) * 32767.0f));
}

} // namespace Uoskeva::Sound
