#include <sprites/album.h>

#include <sprites/pool.h>

#include "internal/frame_copies.h"

namespace Sprites {

TAlbum::TAlbum(TCanvas& screen, const TBitmap& graphic)
    : Screen(&screen), Gathered(std::make_unique<TFrameCopies>()) {
    Toons.reserve(128);
    SetBackground(graphic);
}

// Pools first: destroying a pool restores the background under its sprites, which needs the
// buffers, and its sprites point at toons.
TAlbum::~TAlbum() {
    Settle();
    FrameDepth = 0;
    Pools.clear();
    Toons.clear();
    Decors.clear();
}

void TAlbum::SetBackground(const TBitmap& graphic) {
    Settle(); // the gathered copies read the buffers about to be replaced
    const auto copyOf = [&graphic] {
        auto bitmap = std::make_unique<TBitmap>(graphic.Width(), graphic.Height());
        bitmap->Canvas().CopyMode = SRCCOPY;
        bitmap->Canvas().CopyRect(bitmap->GetRect(), graphic.Canvas(), graphic.GetRect());
        return bitmap;
    };
    // Both copies are made before either buffer is replaced: the graphic may be one of them.
    auto background = copyOf();
    auto work = copyOf();
    Width = graphic.Width();
    Height = graphic.Height();
    Background = std::move(background);
    Work = std::move(work);
}

void TAlbum::Paint(const TRect& rect) {
    Settle();
    PaintDecors();
    Work->Canvas().CopyMode = SRCCOPY;
    Work->Canvas().CopyRect(GetRect(), Background->Canvas(), GetRect());
    // A true-colour surface has no palette to select: the stretch is all there is.
    const TCopyMode saved = Screen->CopyMode;
    Screen->CopyMode = SRCCOPY;
    Screen->StretchDraw(rect, *Work);
    Screen->CopyMode = saved;
}

TPool* TAlbum::NewPool(int32_t count) {
    auto& pool = Pools.emplace_back(std::make_unique<TPool>(TPool::TAlbumKey{}, *this, count));
    pool->Trail = 0;
    return pool.get();
}

} // namespace Sprites
