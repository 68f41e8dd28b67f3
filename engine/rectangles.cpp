// Rectangles of the engine: Right and Bottom exclusive, empty when inside out.

#include <sprites/surface.h>

#include "internal/pixels.h"

#include <algorithm>

namespace Sprites {

TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return TRect{left, top, right, bottom};
}

// Computed in 64 bits so that a rectangle at the far edge of int32_t saturates.
TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    return TRect{left, top, Raster::Clamp32(int64_t(left) + width),
                 Raster::Clamp32(int64_t(top) + height)};
}

bool IntersectRect(TRect& dest, const TRect& a, const TRect& b) {
    const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                  std::min(a.Bottom, b.Bottom)};
    dest = r.IsEmpty() ? TRect{} : r;
    return !r.IsEmpty();
}

bool UnionRect(TRect& dest, const TRect& a, const TRect& b) {
    if (a.IsEmpty() || b.IsEmpty()) {
        dest = a.IsEmpty() ? (b.IsEmpty() ? TRect{} : b) : a;
        return !dest.IsEmpty();
    }
    dest = TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
    return true;
}

} // namespace Sprites
