#pragma once
// A toon is a picture cut into equal frames, each kept as an image and a monochrome mask, so
// that a frame goes onto a scene by two block copies: mask with SRCAND, image with SRCPAINT.
// The mask is white where the frame is transparent, the image black there.

#include <sprites/surface.h>

#include <memory>
#include <vector>

namespace Sprites {

class TToon {
  public:
    virtual ~TToon() = default;

    TColor TransparentColor = clBlack;
    int32_t FrameWidth = 0;
    int32_t FrameHeight = 0;
    int32_t FrameCount = 0; // always equal to Images.size() and Masks.size()
    std::vector<std::unique_ptr<TBitmap>> Images;
    std::vector<std::unique_ptr<TBitmap>> Masks;
    // Text toons only: the glyph's place relative to the centre of its text, and the
    // direction in degrees in which it flies off when the text falls apart.
    int32_t GlyphX = 0;
    int32_t GlyphY = 0;
    int32_t GlyphAngle = 0;
};

// A one-frame toon with a fixed place in the scene; the album composites it into its
// background.
class TDecor : public TToon {
  public:
    TRect Place;
};

// A toon's bounds, so that its memory follows its picture and not the count asked for: at
// most MaxToonFrames frames, whose images together hold at most TBitmap::MaxBytes of pixels.
inline constexpr int32_t MaxToonFrames = 1 << 16;
// Whether the frames CutFrames would cut for these values stay within the bounds; counts or
// sizes below 1 cut none, which fits.
bool ToonFits(int32_t frameCount, int32_t rows, int32_t columns, int32_t frameWidth,
              int32_t frameHeight);

// Frame k comes from (Spacing + (k mod Columns) * (FrameWidth + Spacing),
// Spacing + (k div Columns) * (FrameHeight + Spacing)); a negative spacing counts as 0 and
// Rows only bounds the count. Counts or sizes below 1, or frames past the bounds, give a toon
// without frames.
void CutFrames(TToon& toon, const TBitmap& bitmap, int32_t frameCount, int32_t rows,
               int32_t columns, int32_t frameWidth, int32_t frameHeight, int32_t spacing,
               TColor transparentColor);

// Makes Mask (monochrome: white where Image has TransparentColor) and blackens those pixels
// of Image.
void MakeMask(TBitmap& image, TBitmap& mask, int32_t width, int32_t height,
              TColor transparentColor);

// Frees a toon or decor with its frames; ownership makes this the same as letting it go.
template <class T> void FreeToon(std::unique_ptr<T>& toon) {
    toon.reset();
}

} // namespace Sprites
