// Pruning a frame's copies. Walking the copies from the last to the first, a map per written
// bitmap says which of its pixels are still looked at: at the end of the frame all of them
// (the screen is seen, Work is the next frame's start). A plain copy writes its pixels
// without reading them, so it keeps only the live ones and then they are dead before it;
// what it reads becomes live in its source. A masked copy runs whole if any pixel it writes
// is live, and leaves the map as it is: each pixel it writes reads that same pixel.

#include "internal/frame_copies.h"

#include "internal/pixels.h"

#include <algorithm>
#include <climits>

namespace Sprites {

namespace {

using Raster::Clamp32;

TRect Within(const TRect& r, const TBitmap& bitmap) {
    return {std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, bitmap.Width()),
            std::min(r.Bottom, bitmap.Height())};
}

TRect Intersection(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// Where a same-size copy of Source's SourceRect onto Dest writes, as the canvas clips it.
TRect MaskedClip(const TRect& dest, const TBitmap& target, const TBitmap& source,
                 const TRect& sourceRect) {
    const int64_t dx = int64_t(dest.Left) - sourceRect.Left;
    const int64_t dy = int64_t(dest.Top) - sourceRect.Top;
    const TRect fromSource{Clamp32(std::max(0, sourceRect.Left) + dx),
                           Clamp32(std::max(0, sourceRect.Top) + dy),
                           Clamp32(std::min(source.Width(), sourceRect.Right) + dx),
                           Clamp32(std::min(source.Height(), sourceRect.Bottom) + dy)};
    return Intersection(Within(dest, target), fromSource);
}

int64_t Area(const TRect& r) {
    return r.IsEmpty() ? 0 : int64_t(r.Width()) * r.Height();
}

// A copy with the mode it needs; the canvas keeps the mode its other users set.
void PlainCopy(TCanvas& dest, const TRect& r, const TBitmap& source) {
    const TCopyMode saved = dest.CopyMode;
    dest.CopyMode = SRCCOPY;
    dest.CopyRect(r, source.Canvas(), r);
    dest.CopyMode = saved;
}

} // namespace

void TFrameCopies::AddPlain(TCanvas& dest, const TBitmap& source, const TRect& rect) {
    const TRect clip = Intersection(Within(rect, dest.Bitmap()), Within(rect, source));
    if (clip.IsEmpty()) return;
    Copies.push_back({&dest, &source, nullptr, clip, rect, rect});
}

void TFrameCopies::AddMasked(TCanvas& dest, const TBitmap& mask, const TBitmap& image,
                             const TRect& destRect, const TRect& sourceRect) {
    const TRect clip = MaskedClip(destRect, dest.Bitmap(), mask, sourceRect);
    if (clip.IsEmpty()) return;
    Copies.push_back({&dest, &mask, &image, clip, destRect, sourceRect});
}

TLivePixels* TFrameCopies::TrackedLiveOf(const TBitmap& bitmap) {
    for (size_t i = 0; i < LiveInUse; ++i)
        if (Live[i].first == &bitmap) return &Live[i].second;
    return nullptr;
}

TLivePixels& TFrameCopies::LiveOf(const TBitmap& bitmap) {
    if (TLivePixels* live = TrackedLiveOf(bitmap)) return *live;
    if (LiveInUse == Live.size()) Live.emplace_back();
    Live[LiveInUse].first = &bitmap;
    return Live[LiveInUse++].second;
}

// Only the rows the frame's copies touch are made live: the rest are never asked about.
void TFrameCopies::ResetLive() {
    LiveInUse = 0;
    int32_t first = INT32_MAX, last = INT32_MIN;
    for (const TCopy& c : Copies) {
        first = std::min(first, c.Clip.Top);
        last = std::max(last, c.Clip.Bottom);
        LiveOf(c.Dest->Bitmap());
    }
    for (size_t i = 0; i < LiveInUse; ++i) {
        const TBitmap& bitmap = *Live[i].first;
        Live[i].second.Reset(bitmap.Width(), bitmap.Height(), first, last);
    }
}

void TFrameCopies::Prune() {
    ResetLive();
    Pieces.clear();
    for (auto c = Copies.rbegin(); c != Copies.rend(); ++c) {
        TLivePixels& written = *TrackedLiveOf(c->Dest->Bitmap());
        if (c->Image != nullptr) {
            c->Kept = written.AnyIn(c->Clip);
            continue;
        }
        c->FirstPiece = uint32_t(Pieces.size());
        written.AppendSpans(c->Clip, Pieces);
        c->PieceCount = uint32_t(Pieces.size()) - c->FirstPiece;
        c->Kept = c->PieceCount > 0;
        TLivePixels* read = TrackedLiveOf(*c->Source);
        for (uint32_t p = c->FirstPiece; p < c->FirstPiece + c->PieceCount; ++p) {
            written.Clear(Pieces[p]);
            if (read != nullptr) read->Set(Pieces[p]);
        }
    }
}

void TFrameCopies::RunKept(TFrameCounts& counts) {
    for (const TCopy& c : Copies) {
        counts.PixelsGathered += Area(c.Clip);
        if (!c.Kept) continue;
        ++counts.Run;
        if (c.Image != nullptr) {
            c.Dest->MaskedCopy(c.DestRect, *c.Source, *c.Image, c.SourceRect);
            counts.PixelsRun += Area(c.Clip);
            continue;
        }
        if (c.PieceCount != 1 || Pieces[c.FirstPiece] != c.Clip) ++counts.Clipped;
        for (uint32_t p = c.FirstPiece; p < c.FirstPiece + c.PieceCount; ++p) {
            PlainCopy(*c.Dest, Pieces[p], *c.Source);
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
}

} // namespace Sprites
