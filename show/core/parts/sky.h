#pragma once
// The night sky: colour gradients painted with lines or concentric rings, and the backdrop of
// the scene, a glow low over the city with the skyline along its bottom.

#include <sprites/surface.h>

#include <cstdint>

namespace Uoskeva {

// The colour of step K of N from FromColor to ToColor, each channel moving by a quotient that
// truncates toward zero: step 0 is FromColor, step N is ToColor.
Sprites::TColor GradientStep(Sprites::TColor fromColor, Sprites::TColor toColor, int64_t k,
                             int64_t n);

// Fills Rect with ToColor, then paints the gradient in one of five styles: 1 left to right,
// 2 outward from the vertical centre line, 3 top to bottom, 4 outward from the horizontal
// centre line, 5 rings around the centre. Any other style leaves the fill alone; a rectangle
// less than 2 pixels wide or high is not painted at all.
void PaintSky(Sprites::TCanvas& canvas, int32_t style, const Sprites::TRect& rect,
              Sprites::TColor fromColor, Sprites::TColor toColor);

// The glow (style 5 on a rectangle reaching 120 pixels below the backdrop, so its centre sits
// just above the city) and the skyline stretched over the bottom 60 rows, its sky left out.
void PaintBackdrop(Sprites::TBitmap& backdrop, const Sprites::TBitmap& skyline);

// The sky of the show: a black backdrop of the scene's size with the glow and the skyline
// painted into it once, the background the album starts from and comes back to.
class TSky {
  public:
    TSky(int32_t width, int32_t height, const Sprites::TBitmap& skyline);
    const Sprites::TBitmap& Backdrop() const { return Picture; }

  private:
    Sprites::TBitmap Picture;
};

} // namespace Uoskeva
