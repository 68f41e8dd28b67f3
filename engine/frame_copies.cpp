// Pruning a frame's copies. Walking the copies from the last to the first, a map per written
// bitmap says which of its pixels are still looked at: at the end of the frame all of them
// (the screen is seen, Work is the next frame's start). A plain copy writes its pixels
// without reading them, so it keeps only the live ones and then they are dead before it;
// what it reads becomes live in its source. A masked copy runs whole if any pixel it writes
// is live, and leaves the map as it is: each pixel it writes reads that same pixel.
//
// A frame gathers thousands of copies of a few dozen pixels each, most of which end as
// slivers: what each costs beyond its pixels decides what the frame costs, so the copies
// that run go straight to the rows.

#include "internal/frame_copies.h"

#include "internal/same_size_clip.h"
#include "internal/vector_width.h"

#include <algorithm>
#include <climits>

namespace Sprites {

namespace {

TRect Within(const TRect& r, const TBitmap& bitmap) {
    return {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, bitmap.Width()),
            std::min(r.Bottom, bitmap.Height())};
}

TRect Intersection(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

int64_t Area(const TRect& r) {
    return int64_t(r.Width()) * r.Height();
}

} // namespace

void TFrameCopies::Add(const TCopy& copy) {
    if (Copies.empty()) {
        FirstRow = copy.Clip.Top;
        LastRow = copy.Clip.Bottom;
    }
    FirstRow = std::min(FirstRow, copy.Clip.Top);
    LastRow = std::max(LastRow, copy.Clip.Bottom);
    Copies.push_back(copy);
}

void TFrameCopies::AddPlain(TCanvas& dest, const TBitmap& source, const TRect& rect) {
    const TRect clip = Intersection(Within(rect, dest.Bitmap()), Within(rect, source));
    if (clip.IsEmpty()) return;
    Add({clip, &dest, &source, nullptr, 0, 0, 0, 0, Track(dest.Bitmap())});
}

void TFrameCopies::AddMasked(TCanvas& dest, const TBitmap& mask, const TBitmap& image,
                             const TRect& destRect, const TRect& sourceRect) {
    const TRect clip = ClipSameSize(destRect, dest.Bitmap(), mask, sourceRect).Clip;
    if (clip.IsEmpty()) return;
    // The clip lies inside both pictures, so these differences fit.
    Add({clip, &dest, &mask, &image, int32_t(int64_t(destRect.Left) - sourceRect.Left),
         int32_t(int64_t(destRect.Top) - sourceRect.Top), 0, 0, Track(dest.Bitmap())});
}

uint8_t TFrameCopies::TrackedIndex(const TBitmap& bitmap) const {
    if (!Tracked.empty() && Tracked.back() == &bitmap) return uint8_t(Tracked.size() - 1);
    for (size_t i = 0; i < Tracked.size(); ++i)
        if (Tracked[i] == &bitmap) return uint8_t(i);
    return Untracked;
}

// A frame writes two bitmaps (Work and the screen): the list stays tiny.
uint8_t TFrameCopies::Track(const TBitmap& bitmap) {
    const uint8_t known = TrackedIndex(bitmap);
    if (known != Untracked) return known;
    Tracked.push_back(&bitmap);
    if (Live.size() < Tracked.size()) Live.emplace_back();
    return uint8_t(Tracked.size() - 1);
}

void TFrameCopies::Prune() {
    for (size_t i = 0; i < Tracked.size(); ++i)
        Live[i].Reset(Tracked[i]->Width(), Tracked[i]->Height(), FirstRow, LastRow);
    Pieces.clear();
    for (auto c = Copies.rbegin(); c != Copies.rend(); ++c) {
        TLivePixels& written = Live[c->Written];
        if (c->Image != nullptr) {
            c->Kept = written.AnyIn(c->Clip);
            continue;
        }
        const uint8_t read = TrackedIndex(*c->Source);
        c->FirstPiece = uint32_t(Pieces.size());
        written.TakeSpans(c->Clip, read == Untracked ? nullptr : &Live[read], Pieces);
        c->PieceCount = uint32_t(Pieces.size()) - c->FirstPiece;
        c->Kept = c->PieceCount > 0;
    }
}

// Both bitmaps are of one kind and the piece lies inside both: the rows are copied as they
// are, which is what SRCCOPY without a conversion does.
void TFrameCopies::RunPiece(const TCopy& copy, const TRect& piece) const {
    const TBitmap& target = copy.Dest->Bitmap();
    const TBitmap& source = *copy.Source;
    Raster::RunRows([&](auto vector) __attribute__((always_inline)) {
        for (int32_t y = piece.Top; y < piece.Bottom; ++y)
            Raster::CombineRow<SRCCOPY, typename decltype(vector)::Type>(
                target.Row(y) + piece.Left, source.Row(y) + piece.Left, piece.Width());
    });
    if (copy.Dest->Damage != nullptr) copy.Dest->Damage->Add(piece);
}

void TFrameCopies::RunKept(TFrameCounts& counts) {
    for (const TCopy& c : Copies) {
        counts.PixelsGathered += Area(c.Clip);
        if (!c.Kept) continue;
        ++counts.Run;
        if (c.Image != nullptr) {
            const TRect source{c.Clip.Left - c.Dx, c.Clip.Top - c.Dy, c.Clip.Right - c.Dx,
                               c.Clip.Bottom - c.Dy};
            c.Dest->MaskedCopy(c.Clip, *c.Source, *c.Image, source);
            counts.PixelsRun += Area(c.Clip);
            continue;
        }
        if (c.PieceCount != 1 || Pieces[c.FirstPiece] != c.Clip) ++counts.Clipped;
        for (uint32_t p = c.FirstPiece; p < c.FirstPiece + c.PieceCount; ++p) {
            RunPiece(c, Pieces[p]);
            counts.PixelsRun += Area(Pieces[p]);
        }
    }
}

void TFrameCopies::Run(TFrameCounts& counts) {
    counts.Gathered += int64_t(Copies.size());
    if (Copies.empty()) return;
    Prune();
    RunKept(counts);
    Copies.clear();
    Tracked.clear();
}

} // namespace Sprites
