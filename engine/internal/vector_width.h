#pragma once
// How many pixels the row copies take to a vector, chosen as they run: the engine is built
// for every x86-64, and where the processor has AVX2 a vector holds eight pixels, elsewhere
// four. Eight pixels in SSE2's two registers cost more than four in one, so the width goes
// with the instructions. Not part of the installed API.

#include "row_ops.h"

namespace Sprites::Raster {

template <class TPixels> struct TVectorOf { using Type = TPixels; };

// Whether copies go eight pixels to a vector in this process.
bool WideVectors();

// Lets tests run the four-pixel copies on a processor with AVX2 as well; returns what was
// chosen before. Asking for eight where the processor lacks AVX2 keeps four.
bool ChooseWideVectors(bool wide);

#if defined(__x86_64__)
// Code inlined here is built for AVX2; only WideVectors() sends copies here.
template <class Rows> [[gnu::target("avx2")]] void RunEightWide(const Rows& rows) {
    rows(TVectorOf<TEightPixels>{});
}
#endif

// Runs ROWS, a generic lambda marked always_inline that takes a TVectorOf, at this
// process's width. The lambda must be inlined: code left out of line is built for SSE2.
template <class Rows> void RunRows(const Rows& rows) {
#if defined(__x86_64__)
    if (WideVectors()) return RunEightWide(rows);
#endif
    rows(TVectorOf<TFourPixels>{});
}

} // namespace Sprites::Raster
