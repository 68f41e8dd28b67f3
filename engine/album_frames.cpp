// Frames of the album: the frame cycle's copies gathered while a frame is open and run,
// less those nobody would see, when it ends (internal/frame_copies.h).

#include <sprites/album.h>

#include "internal/frame_copies.h"

namespace Sprites {

namespace {

bool SameSize(const TRect& a, const TRect& b) {
    return int64_t{a.Right} - a.Left == int64_t{b.Right} - b.Left &&
           int64_t{a.Bottom} - a.Top == int64_t{b.Bottom} - b.Top;
}

} // namespace

void TAlbum::BeginFrame() {
    ++FrameDepth;
}

void TAlbum::EndFrame() {
    if (FrameDepth == 0) return;
    if (--FrameDepth == 0) Settle();
}

void TAlbum::Settle() {
    if (Gathered && !Gathered->Empty()) Gathered->Run(Counts);
}

// Gathered only when the copy converts nothing: a conversion reads the canvases' colours,
// which could change before the frame ends.
void TAlbum::Plain(TCanvas& dest, const TRect& rect, const TBitmap& source) {
    if (InFrame() && dest.Bitmap().Monochrome() == source.Monochrome()) {
        Gathered->AddPlain(dest, source, rect);
        return;
    }
    Settle();
    const TCopyMode saved = dest.CopyMode;
    dest.CopyMode = SRCCOPY;
    dest.CopyRect(rect, source.Canvas(), rect);
    dest.CopyMode = saved;
}

void TAlbum::RestoreWork(const TRect& rect) {
    Plain(Work->Canvas(), rect, *Background);
}

void TAlbum::ShowWork(const TRect& rect) {
    Plain(*Screen, rect, *Work);
}

// A frame's pictures are never the scene's own: were they, a copy could change them while
// others wait to read them.
void TAlbum::DrawOnWork(const TRect& dest, const TBitmap& mask, const TBitmap& image,
                        const TRect& sourceRect) {
    const auto scene = [this](const TBitmap& b) {
        return &b == Work.get() || &b == Background.get() || &b == &Screen->Bitmap();
    };
    if (InFrame() && SameSize(dest, sourceRect) && mask.Width() == image.Width() &&
        mask.Height() == image.Height() && !scene(mask) && !scene(image)) {
        Gathered->AddMasked(Work->Canvas(), mask, image, dest, sourceRect);
        return;
    }
    Settle();
    Work->Canvas().MaskedCopy(dest, mask, image, sourceRect);
}

} // namespace Sprites
