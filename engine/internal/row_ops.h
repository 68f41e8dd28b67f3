#pragma once
// The inner loops of the engine's copies, a row at a time, four pixels to a vector: shared by
// the canvas's copies and a frame's gathered ones. Callers clip; nothing here validates. Not
// part of the installed API.

#include "pixels.h"

#include <sprites/surface.h>

#include <cstdint>
#include <cstring>

namespace Sprites::Raster {

// Alpha stays 0xff whatever the mode.
template <TCopyMode Mode> inline uint32_t Combine(uint32_t d, uint32_t s) {
    if constexpr (Mode == SRCCOPY) return s;
    if constexpr (Mode == SRCAND) return d & s;
    if constexpr (Mode == SRCPAINT) return d | s;
    if constexpr (Mode == SRCINVERT) return (d ^ s) | Opaque;
}

// Four pixels at a time. Sprite rows are short (8 or 32 pixels): a library call per row
// would cost more than the row, so the row is done in place.
using TFourPixels = uint32_t __attribute__((vector_size(16)));

template <TCopyMode Mode> inline TFourPixels CombineFour(TFourPixels d, TFourPixels s) {
    if constexpr (Mode == SRCCOPY) return s;
    if constexpr (Mode == SRCAND) return d & s;
    if constexpr (Mode == SRCPAINT) return d | s;
    if constexpr (Mode == SRCINVERT) return (d ^ s) | Opaque;
}

template <TCopyMode Mode> inline void CombineFourAt(uint32_t* d, const uint32_t* s) {
    TFourPixels dv{}, sv;
    std::memcpy(&sv, s, sizeof sv);
    if constexpr (Mode != SRCCOPY) std::memcpy(&dv, d, sizeof dv);
    dv = CombineFour<Mode>(dv, sv);
    std::memcpy(d, &dv, sizeof dv);
}

template <TCopyMode Mode> inline void CombineRow(uint32_t* d, const uint32_t* s, int32_t n) {
    int32_t i = 0;
    for (; i + 4 <= n; i += 4)
        CombineFourAt<Mode>(d + i, s + i);
    if (i == n) return;
    // A shown rectangle is a sprite's old and new place together, of any width: its last
    // pixels go as four that end at the row's end. Copying, and and or give the same when a
    // pixel is done twice from one source; exclusive or does not.
    if constexpr (Mode != SRCINVERT) {
        if (n >= 4) return CombineFourAt<Mode>(d + n - 4, s + n - 4);
    }
    for (; i < n; ++i)
        d[i] = Combine<Mode>(d[i], s[i]);
}

// (dest and mask) or image, four pixels at a time through explicit loads, as the compiler cannot
// rule out that the three rows overlap and would otherwise go pixel by pixel.
inline void MaskFourAt(uint32_t* d, const uint32_t* m, const uint32_t* image) {
    TFourPixels dv, mv, iv;
    std::memcpy(&dv, d, sizeof dv);
    std::memcpy(&mv, m, sizeof mv);
    std::memcpy(&iv, image, sizeof iv);
    dv = (dv & mv) | iv;
    std::memcpy(d, &dv, sizeof dv);
}

// Done twice, a pixel ends the same ((d and m) or i, and m, or i), so a row's last pixels go
// as four that end at its end.
inline void MaskRow(uint32_t* d, const uint32_t* m, const uint32_t* image, int32_t n) {
    int32_t i = 0;
    for (; i + 4 <= n; i += 4)
        MaskFourAt(d + i, m + i, image + i);
    if (i == n) return;
    if (n >= 4) return MaskFourAt(d + n - 4, m + n - 4, image + n - 4);
    for (; i < n; ++i)
        d[i] = (d[i] & m[i]) | image[i];
}

} // namespace Sprites::Raster
