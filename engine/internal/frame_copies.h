#pragma once
// The copies of an open frame, gathered in order and run when the frame ends, less those
// whose pixels nobody would see: a copy whose every written pixel is written again by a
// later copy before any copy reads it changes nothing when it is left out. Not part of the
// installed API.

#include "live_pixels.h"

#include <sprites/album.h>
#include <sprites/surface.h>

#include <cstdint>
#include <vector>

namespace Sprites {

class TFrameCopies {
  public:
    // Rect of Source onto the same Rect of Dest with SRCCOPY, both of one kind (colour or
    // monochrome), so that the copy converts nothing. Both bitmaps keep their sizes until Run.
    void AddPlain(TCanvas& dest, const TBitmap& source, const TRect& rect);
    // Mask with SRCAND, then image with SRCPAINT (TCanvas::MaskedCopy), of equal sizes; neither
    // picture is written by the frame. Each pixel it writes depends on that pixel alone: it is
    // read, never clipped.
    void AddMasked(TCanvas& dest, const TBitmap& mask, const TBitmap& image, const TRect& destRect,
                   const TRect& sourceRect);
    bool Empty() const { return Copies.empty(); }
    // Leaves out what is never seen, runs the rest in order and forgets them all.
    void Run(TFrameCounts& counts);

  private:
    static constexpr uint8_t Untracked = 0xFF;

    struct TCopy {
        TRect Clip; // the pixels of Dest it writes
        TCanvas* Dest;
        const TBitmap* Source; // a masked copy's mask
        const TBitmap* Image;  // null for a plain copy
        int32_t Dx = 0;        // a masked copy reads its pictures at Clip moved by (-Dx, -Dy)
        int32_t Dy = 0;
        // A plain copy runs as these pieces of Pieces; a masked one runs whole when Kept.
        uint32_t FirstPiece = 0;
        uint32_t PieceCount = 0;
        uint8_t Written = Untracked; // Dest's map
        bool Kept = false;
    };

    uint8_t TrackedIndex(const TBitmap& bitmap) const;
    uint8_t Track(const TBitmap& bitmap);
    void Add(const TCopy& copy);
    void Prune();
    void RunKept(TFrameCounts& counts);
    void RunPiece(const TCopy& copy, const TRect& piece) const;

    std::vector<TCopy> Copies;
    std::vector<TRect> Pieces;
    // The bitmaps the frame writes, each with its map; the maps keep their memory from frame
    // to frame.
    std::vector<const TBitmap*> Tracked;
    std::vector<TLivePixels> Live;
    int32_t FirstRow = 0; // the rows the copies touch
    int32_t LastRow = 0;
};

} // namespace Sprites
