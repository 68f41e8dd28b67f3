#pragma once
// The show's built-in pictures, each in a hidden holder as the window's layout carries them,
// and the catalogue the show registers from them at start-up.

#include <sprites/album.h>
#include <sprites/surface.h>

#include <cstdint>

namespace Uoskeva {

// A hidden holder of one built-in picture; it is never shown itself.
struct TImage {
    Sprites::TBitmap Picture;
    int32_t Width() const { return Picture.Width(); }
    int32_t Height() const { return Picture.Height(); }
    bool Transparent = false;
};

// The holders Image1 ... Image8, Image11, Image12 and Image13, filled from the pictures compiled
// into the program.
struct TPictures {
    TImage Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8;
    TImage Image11; // the tower
    TImage Image12; // the flame
    TImage Image13; // the skyline, whose sky is left out when it is drawn
    TPictures();
};

// The greeting's glyphs are outlined in yellow, on lime that keys out.
inline constexpr Sprites::TColor GlyphOutlineColor = Sprites::clYellow;
inline constexpr Sprites::TColor GlyphBackColor = Sprites::clLime;

// Registers the tower decor at (TowerX, TowerY), the tower, flame and star toons and the
// greeting's glyphs in GlyphFont, in this order.
void RegisterCatalogue(Sprites::TAlbum& album, const TPictures& pictures,
                       const Sprites::TFont& glyphFont, int32_t towerX, int32_t towerY);

} // namespace Uoskeva
