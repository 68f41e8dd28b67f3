#include "background_stamp.h"

namespace Uoskeva {

namespace {

Sprites::TRect PartPlace(const TStampPart& part) {
    return Sprites::Bounds(part.X, part.Y, part.Toon->FrameWidth, part.Toon->FrameHeight);
}

bool Drawable(const TStampPart& part) {
    return part.Toon != nullptr && part.Toon->FrameCount >= 1;
}

} // namespace

void TBackgroundStamp::Press(const std::vector<TStampPart>& parts) {
    Lift();
    if (!Album.Background) return;
    Sprites::TRect place{};
    for (const TStampPart& part : parts)
        if (Drawable(part)) Sprites::UnionRect(place, place, PartPlace(part));
    Sprites::IntersectRect(place, place, Album.GetRect());
    if (place.IsEmpty()) return;
    Album.Settle(); // the background is read and written here, outside the frame's copies
    Sprites::TBitmap& background = *Album.Background;
    auto under = std::make_unique<Sprites::TBitmap>(place.Width(), place.Height());
    if (under->Width() != place.Width()) return; // no room to keep it: the sprites stay alone
    under->Canvas().CopyMode = Sprites::SRCCOPY;
    under->Canvas().CopyRect(under->GetRect(), background.Canvas(), place);
    for (const TStampPart& part : parts) {
        if (!Drawable(part)) continue;
        const Sprites::TToon& toon = *part.Toon;
        background.Canvas().MaskedCopy(PartPlace(part), *toon.Masks[0], *toon.Images[0],
                                       Sprites::Rect(0, 0, toon.FrameWidth, toon.FrameHeight));
    }
    On = &background;
    Place = place;
    Under = std::move(under);
}

void TBackgroundStamp::Lift() {
    if (!Under) return;
    if (!Lost()) {
        Album.Settle();
        Sprites::TCanvas& canvas = Album.Background->Canvas();
        const Sprites::TCopyMode saved = canvas.CopyMode;
        canvas.CopyMode = Sprites::SRCCOPY;
        canvas.CopyRect(Place, Under->Canvas(), Under->GetRect());
        canvas.CopyMode = saved;
        // A decor added while the stamp was on went under it into the kept pixels' place.
        if (Album.HasDecors) Album.PaintDecors();
    }
    Under.reset();
    On = nullptr;
}

} // namespace Uoskeva
