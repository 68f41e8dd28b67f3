#pragma once
// How the engine's colours sit in the pixels of a bitmap (0xffRRGGBB), shared by the files of
// the drawing layer. Not part of the installed API.

#include <sprites/surface.h>

#include <algorithm>
#include <cstdint>

namespace Sprites::Raster {

inline constexpr uint32_t Opaque = 0xFF000000u;
inline constexpr uint32_t White = 0xFFFFFFFFu;
inline constexpr uint32_t Black = 0xFF000000u;

// 0x00BBGGRR <-> 0xffRRGGBB
constexpr uint32_t ToPixel(TColor c) {
    return Opaque | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr TColor FromPixel(uint32_t p) {
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

// A colour as a bitmap holds it: a monochrome one knows only white and black.
inline uint32_t SurfacePixel(const TBitmap& bitmap, TColor c) {
    if (!bitmap.Monochrome()) return ToPixel(c);
    return (c & 0xFFFFFF) == clWhite ? White : Black;
}

inline int32_t Clamp32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace Sprites::Raster
