#pragma once
// The copies of an open frame, gathered in order and run when the frame ends, less those
// whose pixels nobody would see: a copy whose every written pixel is written again by a
// later copy before any copy reads it changes nothing when it is left out. Not part of the
// installed API.

#include "live_pixels.h"

#include <sprites/album.h>
#include <sprites/surface.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace Sprites {

class TFrameCopies {
  public:
    // Rect of Source onto the same Rect of Dest with SRCCOPY. Both bitmaps must keep their
    // sizes until Run.
    void AddPlain(TCanvas& dest, const TBitmap& source, const TRect& rect);
    // Mask with SRCAND, then image with SRCPAINT (TCanvas::MaskedCopy), of equal sizes. Each
    // pixel it writes depends on that pixel alone: it is read, never clipped.
    void AddMasked(TCanvas& dest, const TBitmap& mask, const TBitmap& image, const TRect& destRect,
                   const TRect& sourceRect);
    bool Empty() const { return Copies.empty(); }
    // Leaves out what is never seen, runs the rest in order and forgets them all.
    void Run(TFrameCounts& counts);

  private:
    struct TCopy {
        TCanvas* Dest;
        const TBitmap* Source; // a masked copy's mask
        const TBitmap* Image;  // null for a plain copy
        TRect Clip;            // the pixels of Dest it writes
        TRect DestRect;        // a masked copy's arguments
        TRect SourceRect;
        // A plain copy runs as these pieces of Pieces; a masked one runs whole when Kept.
        uint32_t FirstPiece = 0;
        uint32_t PieceCount = 0;
        bool Kept = false;
    };

    TLivePixels& LiveOf(const TBitmap& bitmap);
    TLivePixels* TrackedLiveOf(const TBitmap& bitmap);
    void ResetLive();
    void Prune();
    void RunKept(TFrameCounts& counts);

    std::vector<TCopy> Copies;
    std::vector<TRect> Pieces;
    // One map per bitmap the frame writes; kept with their memory from frame to frame.
    std::vector<std::pair<const TBitmap*, TLivePixels>> Live;
    size_t LiveInUse = 0;
};

} // namespace Sprites
