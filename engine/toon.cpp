#include <sprites/toon.h>

#include <algorithm>
#include <limits>

namespace Sprites {

namespace {

// A toon with a count or size below 1 gets no frames, so that FrameCount always matches the
// lists the frame cycle indexes.
int32_t UsableFrameCount(int32_t frameCount, int32_t rows, int32_t columns, int32_t frameWidth,
                         int32_t frameHeight) {
    if (frameCount < 1 || rows < 1 || columns < 1 || frameWidth < 1 || frameHeight < 1) return 0;
    const int64_t cells = int64_t{rows} * columns;
    return static_cast<int32_t>(std::min<int64_t>(frameCount, cells));
}

constexpr int64_t BytesPerPixel = 4;

} // namespace

bool ToonFits(int32_t frameCount, int32_t rows, int32_t columns, int32_t frameWidth,
              int32_t frameHeight) {
    const int64_t frames = UsableFrameCount(frameCount, rows, columns, frameWidth, frameHeight);
    if (frames == 0) return true;
    if (frames > MaxToonFrames) return false;
    // Divided rather than multiplied: frames x width x height x 4 may pass what int64_t holds.
    const int64_t framePixels = int64_t{frameWidth} * frameHeight;
    return framePixels <= TBitmap::MaxBytes / BytesPerPixel / frames;
}

namespace {

// Where frame k lies in the picture; empty when it lies beyond what a rectangle can hold, which
// is beyond any picture too, so the frame stays transparent.
TRect FrameSource(int32_t k, int32_t columns, int32_t frameWidth, int32_t frameHeight,
                  int32_t spacing) {
    const int64_t left = spacing + int64_t{k % columns} * (int64_t{frameWidth} + spacing);
    const int64_t top = spacing + int64_t{k / columns} * (int64_t{frameHeight} + spacing);
    constexpr int64_t Largest = std::numeric_limits<int32_t>::max();
    if (left + frameWidth > Largest || top + frameHeight > Largest) return TRect{};
    const auto l = static_cast<int32_t>(left);
    const auto t = static_cast<int32_t>(top);
    return Rect(l, t, l + frameWidth, t + frameHeight);
}

std::unique_ptr<TBitmap> CutFrame(const TBitmap& picture, const TRect& source, int32_t width,
                                  int32_t height, TColor transparentColor) {
    auto image = std::make_unique<TBitmap>(width, height);
    TCanvas& canvas = image->Canvas();
    canvas.Brush.Color = transparentColor;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(Rect(0, 0, width, height));
    // Parts of the frame outside the picture keep the transparent colour.
    if (!source.IsEmpty()) {
        canvas.CopyMode = SRCCOPY;
        canvas.CopyRect(Rect(0, 0, width, height), picture.Canvas(), source);
    }
    return image;
}

} // namespace

void CutFrames(TToon& toon, const TBitmap& bitmap, int32_t frameCount, int32_t rows,
               int32_t columns, int32_t frameWidth, int32_t frameHeight, int32_t spacing,
               TColor transparentColor) {
    toon.TransparentColor = transparentColor;
    toon.FrameWidth = frameWidth;
    toon.FrameHeight = frameHeight;
    toon.FrameCount = ToonFits(frameCount, rows, columns, frameWidth, frameHeight)
                          ? UsableFrameCount(frameCount, rows, columns, frameWidth, frameHeight)
                          : 0;
    toon.Images.clear();
    toon.Masks.clear();
    toon.Images.reserve(static_cast<size_t>(toon.FrameCount));
    toon.Masks.reserve(static_cast<size_t>(toon.FrameCount));
    spacing = std::max(spacing, 0);

    for (int32_t k = 0; k < toon.FrameCount; ++k) {
        const TRect source = FrameSource(k, columns, frameWidth, frameHeight, spacing);
        auto image = CutFrame(bitmap, source, frameWidth, frameHeight, transparentColor);
        auto mask = std::make_unique<TBitmap>(frameWidth, frameHeight);
        MakeMask(*image, *mask, frameWidth, frameHeight, transparentColor);
        toon.Images.push_back(std::move(image));
        toon.Masks.push_back(std::move(mask));
    }
}

void MakeMask(TBitmap& image, TBitmap& mask, int32_t width, int32_t height,
              TColor transparentColor) {
    mask.SetMonochrome(true);
    TCanvas& canvas = image.Canvas();
    const TColor savedBrush = canvas.Brush.Color;
    const TColor savedFont = canvas.Font.Color;
    canvas.Brush.Color = transparentColor;
    // Colour onto monochrome: the pixels of the brush colour turn white, all others black.
    mask.Canvas().Draw(0, 0, image);
    // White arrives on the image as its brush colour, black as its font colour (black): the
    // XOR blackens exactly the transparent pixels. With a black key they are black already.
    if (transparentColor != clBlack) {
        canvas.Font.Color = clBlack;
        canvas.CopyMode = SRCINVERT;
        canvas.CopyRect(Rect(0, 0, width, height), mask.Canvas(), Rect(0, 0, width, height));
    }
    canvas.Brush.Color = savedBrush;
    canvas.Font.Color = savedFont;
}

} // namespace Sprites
