#pragma once
// The countdown in the sky: glyphs made by the engine from the font, in a pool of their own,
// laid out as one line centred over the scene, and burst into sparks when the time has come.

#include "background_stamp.h"
#include "countdown.h"

#include <sprites/album.h>
#include <sprites/pool.h>
#include <sprites/surface.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Uoskeva {

class TCountdownGlyphs {
  public:
    // Registers the glyphs' toons in the album and makes the pool; both stay with the album.
    TCountdownGlyphs(Sprites::TAlbum& album, int32_t centerX);

    Sprites::TPool& Pool() const { return *Glyphs; }
    // Replaces the line in the sky by Face.
    void Show(const TCountdownFace& face);
    // Presses the line into the background again when the background was replaced.
    void KeepWhole();
    // Takes everything away, glyphs and sparks.
    void Clear();
    // Each glyph becomes sparks spread over its own strokes, which fly apart and fade.
    void Burst();
    // Removes spent sparks; false once none is left.
    bool FadeSparks();

    // Bright and warm: it reads over the dark sky and its glow alike.
    static constexpr Sprites::TColor GlyphColor = Sprites::RGB(0xFF, 0xF0, 0xB0);
    static constexpr int32_t GlyphSlots = 16; // "365d 23:59:59" needs 12
    static constexpr int32_t SparkSlots = 140;

  private:
    void ClearRange(int32_t first, int32_t last);
    void LiftLine();
    void PlaceGlyph(int32_t slot, const std::string& toonName, int32_t x, int32_t top);
    Sprites::TAlbum& Album;
    Sprites::TPool* Glyphs; // owned by the album
    int32_t CenterX;
    // The line is pressed into the background too, so that a spark erasing itself over a
    // digit gives back the digit and not the sky.
    TBackgroundStamp Stamp;
    std::vector<TStampPart> Line;
};

} // namespace Uoskeva
