// The live pixels of a bitmap as 64 pixels to a word. A sprite's row is at most 64 pixels
// wide: it is read as one window of up to two words, so asking about a copy costs a few word
// operations per row, less than the copy itself.

#include "internal/live_pixels.h"

#include <algorithm>
#include <bit>

namespace Sprites {

namespace {

constexpr int32_t WordBits = 64;
constexpr uint64_t AllBits = ~uint64_t{0};

uint64_t LowBits(int32_t count) {
    return count >= WordBits ? AllBits : (uint64_t{1} << count) - 1;
}

// Bits First .. First + Count - 1 of a row (Count 1..64) as the low bits of a word.
uint64_t Window(const uint64_t* row, int32_t first, int32_t count) {
    const int32_t i = first / WordBits, shift = first % WordBits;
    uint64_t bits = row[i] >> shift;
    if (shift + count > WordBits) bits |= row[i + 1] << (WordBits - shift);
    return bits & LowBits(count);
}

// Sets (On) or clears the bits First .. First + Count - 1 of a row.
void Mark(uint64_t* row, int32_t first, int32_t count, bool on) {
    while (count > 0) {
        const int32_t i = first / WordBits, shift = first % WordBits;
        const int32_t n = std::min(count, WordBits - shift);
        const uint64_t mask = LowBits(n) << shift;
        row[i] = on ? row[i] | mask : row[i] & ~mask;
        first += n;
        count -= n;
    }
}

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

bool TLivePixels::SpanOf(const uint64_t* row, int32_t left, int32_t right, int32_t& first,
                         int32_t& last) const {
    first = -1;
    for (int32_t x = left; x < right; x += WordBits) {
        const int32_t n = std::min(WordBits, right - x);
        const uint64_t live = Window(row, x, n);
        if (live == 0) continue;
        if (first < 0) first = x + std::countr_zero(live);
        last = x + WordBits - std::countl_zero(live);
    }
    return first >= 0;
}

bool TLivePixels::AnyIn(const TRect& r) const {
    if (r.Width() <= WordBits) {
        const int32_t word = r.Left / WordBits, shift = r.Left % WordBits;
        const bool crosses = shift + r.Width() > WordBits;
        const uint64_t inside = LowBits(r.Width());
        for (int32_t y = r.Top; y < r.Bottom; ++y) {
            const uint64_t* row = Row(y) + word;
            uint64_t live = row[0] >> shift;
            if (crosses) live |= row[1] << (WordBits - shift);
            if ((live & inside) != 0) return true;
        }
        return false;
    }
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
        const uint64_t* row = Row(y);
        for (int32_t x = r.Left; x < r.Right; x += WordBits)
            if (Window(row, x, std::min(WordBits, r.Right - x)) != 0) return true;
    }
    return false;
}

void TLivePixels::TakeSpans(const TRect& r, TLivePixels* source, std::vector<TRect>& out) {
    if (r.Width() > WordBits) return TakeWideSpans(r, source, out);
    // A sprite's rows: each is one window, and so is its span within it.
    const int32_t word = r.Left / WordBits, shift = r.Left % WordBits;
    const int32_t back = WordBits - shift; // only used when the window crosses a word
    const bool crosses = shift + r.Width() > WordBits;
    const uint64_t inside = LowBits(r.Width());
    uint64_t* row = Row(r.Top) + word;
    uint64_t* read = source != nullptr ? source->Row(r.Top) + word : nullptr;
    uint64_t lastSpan = 0; // the span of the row above, 0 when it had none
    for (int32_t y = r.Top; y < r.Bottom; ++y, row += WordsPerRow) {
        uint64_t live = row[0] >> shift;
        if (crosses) live |= row[1] << back;
        live &= inside;
        if (live == 0) {
            lastSpan = 0;
            if (read != nullptr) read += source->WordsPerRow;
            continue;
        }
        const int32_t first = std::countr_zero(live);
        const int32_t last = WordBits - std::countl_zero(live);
        // The span as a window at the rectangle's left edge, put back into the two words.
        const uint64_t span = LowBits(last - first) << first;
        row[0] &= ~(span << shift);
        if (crosses) row[1] &= ~(span >> back);
        if (read != nullptr) {
            read[0] |= span << shift;
            if (crosses) read[1] |= span >> back;
            read += source->WordsPerRow;
        }
        if (span == lastSpan) {
            out.back().Bottom = y + 1;
            continue;
        }
        out.push_back({r.Left + first, y, r.Left + last, y + 1});
        lastSpan = span;
    }
}

void TLivePixels::TakeWideSpans(const TRect& r, TLivePixels* source, std::vector<TRect>& out) {
    bool open = false;
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
        uint64_t* row = Row(y);
        int32_t first = 0, last = 0;
        if (!SpanOf(row, r.Left, r.Right, first, last)) {
            open = false;
            continue;
        }
        Mark(row, first, last - first, false);
        if (source != nullptr) Mark(source->Row(y), first, last - first, true);
        if (open && out.back().Left == first && out.back().Right == last) {
            out.back().Bottom = y + 1;
            continue;
        }
        out.push_back({first, y, last, y + 1});
        open = true;
    }
}

} // namespace Sprites
