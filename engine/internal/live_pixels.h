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
    // What a plain copy onto R keeps: in each row of R the span from its first live pixel to
    // its last, appended to Out as rectangles (rows of one span merged). A dead pixel between
    // two live ones is kept too; nothing live is left out. The copy writes those spans, so
    // they are dead before it, and it reads them from Source (when Source is tracked), so
    // they are live there.
    void TakeSpans(const TRect& r, TLivePixels* source, std::vector<TRect>& out);

  private:
    void TakeWideSpans(const TRect& r, TLivePixels* source, std::vector<TRect>& out);
    const uint64_t* Row(int32_t y) const { return Bits.data() + size_t(y) * WordsPerRow; }
    uint64_t* Row(int32_t y) { return Bits.data() + size_t(y) * WordsPerRow; }
    // A row's live span in [Left, Right), as First and Last + 1; false when it has none.
    bool SpanOf(const uint64_t* row, int32_t left, int32_t right, int32_t& first,
                int32_t& last) const;

    std::vector<uint64_t> Bits;
    size_t WordsPerRow = 0;
};

} // namespace Sprites
