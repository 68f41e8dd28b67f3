#pragma once
// The scene's pixels as a browser's canvas takes them: bytes R, G, B, A in rows without gaps.
// Kept up to date one changed rectangle at a time, so a frame converts only what it changed;
// the page uploads the same rectangles from here, in place.

#include <sprites/surface.h>

#include <cstdint>
#include <vector>

namespace Uoskeva::Web {

class TSceneRgba {
  public:
    TSceneRgba(int32_t width, int32_t height);

    // Converts `changes` of `scene` (0xffRRGGBB words), each clipped to both.
    void Update(const Sprites::TBitmap& scene, const std::vector<Sprites::TRect>& changes);
    const uint8_t* Bytes() const { return Rgba.data(); }

  private:
    int32_t Width;
    int32_t Height;
    std::vector<uint8_t> Rgba;
};

} // namespace Uoskeva::Web
