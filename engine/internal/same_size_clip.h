#pragma once
// Where a same-size copy lands: the pixels of Dest that both the target and the shifted source
// hold. Shared by the canvas's copies and a frame's gathered ones, which must clip alike. Not
// part of the installed API.

#include <sprites/surface.h>

#include <algorithm>
#include <cstdint>

namespace Sprites {

struct TSameSizeClip {
    TRect Clip; // empty when nothing lands
    int64_t Dx; // a destination point minus its source point
    int64_t Dy;
};

// Worked in 64 bits, as a rectangle may reach from one end of int32_t to the other; a clip
// that is not empty lies inside the target, so it fits 32 bits again. Called for every copy
// of every sprite: two-operand min and max only, no clamping on the way.
inline TSameSizeClip ClipSameSize(const TRect& dest, const TBitmap& target, const TBitmap& source,
                                  const TRect& sourceRect) {
    const int64_t dx = int64_t{dest.Left} - sourceRect.Left;
    const int64_t dy = int64_t{dest.Top} - sourceRect.Top;
    const int64_t left =
        std::max<int64_t>(std::max(dest.Left, 0), std::max(sourceRect.Left, 0) + dx);
    const int64_t top = std::max<int64_t>(std::max(dest.Top, 0), std::max(sourceRect.Top, 0) + dy);
    const int64_t right = std::min<int64_t>(std::min(dest.Right, target.Width()),
                                            std::min(sourceRect.Right, source.Width()) + dx);
    const int64_t bottom = std::min<int64_t>(std::min(dest.Bottom, target.Height()),
                                             std::min(sourceRect.Bottom, source.Height()) + dy);
    if (right <= left || bottom <= top) return {TRect{}, dx, dy};
    return {TRect{int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)}, dx, dy};
}

} // namespace Sprites
