#pragma once
// Which pixels of a bitmap a later step still looks at, one bit per pixel: what the pruning
// of a frame's copies walks backwards through the frame. Rectangles handed in lie inside the
// bitmap. Not part of the installed API.

#include <sprites/surface.h>

#include <cstdint>
#include <vector>

namespace Sprites {

class TLivePixels {
  public:
    // Every pixel of rows First..Last (Last left out) is live; the other rows are never asked.
    void Reset(int32_t width, int32_t height, int32_t first, int32_t last);

    bool AnyIn(const TRect& r) const;
    void Clear(const TRect& r);
    void Set(const TRect& r);
    // The live pixels of R as rectangles: in each row the span from its first live pixel to
    // its last, rows of one span merged. A dead pixel between two live ones of a row is
    // covered too; nothing live is left out.
    void AppendSpans(const TRect& r, std::vector<TRect>& out) const;

  private:
    struct TWords {
        int32_t First; // the first word of a row that R touches
        int32_t Last;  // the last one, included
        uint64_t FirstMask;
        uint64_t LastMask;
    };
    TWords WordsOf(const TRect& r) const;
    const uint64_t* Row(int32_t y) const { return Bits.data() + size_t(y) * WordsPerRow; }
    uint64_t* Row(int32_t y) { return Bits.data() + size_t(y) * WordsPerRow; }

    std::vector<uint64_t> Bits;
    size_t WordsPerRow = 0;
};

} // namespace Sprites
