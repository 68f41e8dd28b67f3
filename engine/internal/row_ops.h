#pragma once
// The inner loops of the engine's copies, a row at a time, in vectors of pixels: shared by
// the canvas's copies and a frame's gathered ones. Callers clip; nothing here validates. Not
// part of the installed API.
//
// Every function here is always inlined: vector_width.h inlines them into code built for
// AVX2, and a copy left out of line would be built for SSE2.

#include "pixels.h"

#include <sprites/surface.h>

#include <cstdint>
#include <cstring>

namespace Sprites::Raster {

// Alpha stays 0xff whatever the mode.
template <TCopyMode Mode> [[gnu::always_inline]] inline uint32_t Combine(uint32_t d, uint32_t s) {
    if constexpr (Mode == SRCCOPY) return s;
    if constexpr (Mode == SRCAND) return d & s;
    if constexpr (Mode == SRCPAINT) return d | s;
    if constexpr (Mode == SRCINVERT) return (d ^ s) | Opaque;
}

// Sprite rows are short (8 or 32 pixels): a library call per row would cost more than the
// row, so the row is done in place.
using TFourPixels = uint32_t __attribute__((vector_size(16)));
using TEightPixels = uint32_t __attribute__((vector_size(32)));

template <class TPixels> inline constexpr int32_t Lanes = sizeof(TPixels) / sizeof(uint32_t);

template <TCopyMode Mode, class TPixels>
[[gnu::always_inline]] inline void CombineAt(uint32_t* d, const uint32_t* s) {
    TPixels dv{}, sv;
    std::memcpy(&sv, s, sizeof sv);
    if constexpr (Mode != SRCCOPY) std::memcpy(&dv, d, sizeof dv);
    if constexpr (Mode == SRCCOPY) dv = sv;
    if constexpr (Mode == SRCAND) dv &= sv;
    if constexpr (Mode == SRCPAINT) dv |= sv;
    if constexpr (Mode == SRCINVERT) dv = (dv ^ sv) | Opaque;
    std::memcpy(d, &dv, sizeof dv);
}

template <TCopyMode Mode, class TPixels>
[[gnu::always_inline]] inline void CombineRow(uint32_t* d, const uint32_t* s, int32_t n) {
    constexpr int32_t lanes = Lanes<TPixels>;
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes)
        CombineAt<Mode, TPixels>(d + i, s + i);
    if (i == n) return;
    // A shown rectangle is a sprite's old and new place together, of any width: its last
    // pixels go as one vector that ends at the row's end. Copying, and and or give the same
    // when a pixel is done twice from one source; exclusive or does not.
    if constexpr (Mode != SRCINVERT) {
        if (n >= lanes) return CombineAt<Mode, TPixels>(d + n - lanes, s + n - lanes);
    }
    if constexpr (lanes > 4) {
        CombineRow<Mode, TFourPixels>(d + i, s + i, n - i);
    } else {
        for (; i < n; ++i)
            d[i] = Combine<Mode>(d[i], s[i]);
    }
}

// (dest and mask) or image through explicit loads, as the compiler cannot rule out that the
// three rows overlap and would otherwise go pixel by pixel.
template <class TPixels>
[[gnu::always_inline]] inline void MaskAt(uint32_t* d, const uint32_t* m, const uint32_t* image) {
    TPixels dv, mv, iv;
    std::memcpy(&dv, d, sizeof dv);
    std::memcpy(&mv, m, sizeof mv);
    std::memcpy(&iv, image, sizeof iv);
    dv = (dv & mv) | iv;
    std::memcpy(d, &dv, sizeof dv);
}

// Done twice, a pixel ends the same ((d and m) or i, and m, or i), so a row's last pixels go
// as one vector that ends at its end.
template <class TPixels>
[[gnu::always_inline]] inline void MaskRow(uint32_t* d, const uint32_t* m, const uint32_t* image,
                                           int32_t n) {
    constexpr int32_t lanes = Lanes<TPixels>;
    int32_t i = 0;
    for (; i + lanes <= n; i += lanes)
        MaskAt<TPixels>(d + i, m + i, image + i);
    if (i == n) return;
    if (n >= lanes) return MaskAt<TPixels>(d + n - lanes, m + n - lanes, image + n - lanes);
    if constexpr (lanes > 4) {
        MaskRow<TFourPixels>(d + i, m + i, image + i, n - i);
    } else {
        for (; i < n; ++i)
            d[i] = (d[i] & m[i]) | image[i];
    }
}

} // namespace Sprites::Raster
