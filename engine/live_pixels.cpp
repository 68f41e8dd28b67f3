// The live pixels of a bitmap as 64 pixels to a word: a sprite's row is one or two words, so
// asking about a copy costs a few word operations per row, less than the copy itself.

#include "internal/live_pixels.h"

#include <algorithm>
#include <bit>

namespace Sprites {

namespace {

constexpr int32_t WordBits = 64;
constexpr uint64_t AllBits = ~uint64_t{0};

} // namespace

void TLivePixels::Reset(int32_t width, int32_t height, int32_t first, int32_t last) {
    WordsPerRow = size_t(std::max(width, 0) + WordBits - 1) / WordBits;
    const size_t size = WordsPerRow * size_t(std::max(height, 0));
    // Kept from frame to frame: the rows outside the band are never read, so never cleared.
    if (Bits.size() < size) Bits.resize(size);
    first = std::clamp(first, 0, std::max(height, 0));
    last = std::clamp(last, first, std::max(height, 0));
    std::fill(Bits.begin() + ptrdiff_t(size_t(first) * WordsPerRow),
              Bits.begin() + ptrdiff_t(size_t(last) * WordsPerRow), AllBits);
}

TLivePixels::TWords TLivePixels::WordsOf(const TRect& r) const {
    TWords w{r.Left / WordBits, (r.Right - 1) / WordBits, AllBits << (r.Left % WordBits),
             AllBits >> (WordBits - 1 - (r.Right - 1) % WordBits)};
    if (w.First == w.Last) w.FirstMask = w.LastMask = w.FirstMask & w.LastMask;
    return w;
}

bool TLivePixels::AnyIn(const TRect& r) const {
    if (r.IsEmpty()) return false;
    const TWords w = WordsOf(r);
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
        const uint64_t* row = Row(y);
        uint64_t any = (row[w.First] & w.FirstMask) | (row[w.Last] & w.LastMask);
        for (int32_t i = w.First + 1; i < w.Last; ++i)
            any |= row[i];
        if (any != 0) return true;
    }
    return false;
}

void TLivePixels::Clear(const TRect& r) {
    if (r.IsEmpty()) return;
    const TWords w = WordsOf(r);
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
        uint64_t* row = Row(y);
        row[w.First] &= ~w.FirstMask;
        row[w.Last] &= ~w.LastMask;
        for (int32_t i = w.First + 1; i < w.Last; ++i)
            row[i] = 0;
    }
}

void TLivePixels::Set(const TRect& r) {
    if (r.IsEmpty()) return;
    const TWords w = WordsOf(r);
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
        uint64_t* row = Row(y);
        row[w.First] |= w.FirstMask;
        row[w.Last] |= w.LastMask;
        for (int32_t i = w.First + 1; i < w.Last; ++i)
            row[i] = AllBits;
    }
}

void TLivePixels::AppendSpans(const TRect& r, std::vector<TRect>& out) const {
    if (r.IsEmpty()) return;
    const TWords w = WordsOf(r);
    bool open = false; // the last rectangle of Out is the run of the rows just above
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
        const uint64_t* row = Row(y);
        int32_t left = -1, right = -1;
        for (int32_t i = w.First; i <= w.Last; ++i) {
            const uint64_t mask = i == w.First ? w.FirstMask : i == w.Last ? w.LastMask : AllBits;
            const uint64_t live = row[i] & mask;
            if (live == 0) continue;
            if (left < 0) left = i * WordBits + std::countr_zero(live);
            right = i * WordBits + WordBits - std::countl_zero(live);
        }
        if (left < 0) {
            open = false;
            continue;
        }
        if (open && out.back().Left == left && out.back().Right == right) {
            out.back().Bottom = y + 1;
            continue;
        }
        out.push_back({left, y, right, y + 1});
        open = true;
    }
}

} // namespace Sprites
