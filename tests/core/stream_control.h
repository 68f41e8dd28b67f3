#pragma once
// Test control over the shared random stream: the values the next draws will read.

#include <sprites/tables.h>

#include <cstdint>
#include <initializer_list>

namespace StreamControl {

// The stream value that makes RandomInt(lo, hi) return v.
inline float IntDraw(int32_t v, int32_t lo, int32_t hi) {
    return (static_cast<float>(v - lo) + 0.5f) / static_cast<float>(hi - lo + 1);
}

// The next draws from the stream return these values, in order.
inline void QueueDraws(std::initializer_list<float> values) {
    int32_t at = Sprites::StreamCursor;
    for (const float v : values) {
        Sprites::RandomStream[static_cast<size_t>(at)] = v;
        at = (at + 1) % Sprites::StreamSize;
    }
}

} // namespace StreamControl
