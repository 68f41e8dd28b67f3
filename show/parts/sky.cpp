#include "sky.h"

#include <algorithm>

namespace Uoskeva {

using Sprites::TCanvas;
using Sprites::TColor;
using Sprites::TRect;

namespace {

// The painter's geometry; 64-bit so that no rectangle can overflow it.
struct TGradientArea {
    TRect Rect;
    int64_t W;
    int64_t H;
    int64_t Cx;
    int64_t Cy;
};

int32_t Clamp32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Moves one channel K/N of the way, the quotient truncated toward zero.
uint8_t ChannelStep(uint8_t from, uint8_t to, int64_t k, int64_t n) {
    return uint8_t(from + (k * (int64_t(to) - int64_t(from))) / n);
}

void VerticalLine(TCanvas& canvas, int64_t x, const TRect& rect) {
    canvas.MoveTo(Clamp32(x), rect.Top);
    canvas.LineTo(Clamp32(x), rect.Bottom);
}

void HorizontalLine(TCanvas& canvas, int64_t y, const TRect& rect) {
    canvas.MoveTo(rect.Left, Clamp32(y));
    canvas.LineTo(rect.Right, Clamp32(y));
}

// Style 1: one column more than the rectangle holds, the last one in ToColor.
void LeftToRight(TCanvas& canvas, const TGradientArea& a, TColor from, TColor to) {
    for (int64_t b = 0; b <= a.W; ++b) {
        canvas.Pen.Color = GradientStep(from, to, b, a.W);
        VerticalLine(canvas, a.Rect.Left + b, a.Rect);
    }
}

// Style 2: pairs of columns moving apart from the centre line.
void OutFromVerticalCentre(TCanvas& canvas, const TGradientArea& a, TColor from, TColor to) {
    const int64_t half = a.W / 2;
    for (int64_t b = 0; b <= half; ++b) {
        canvas.Pen.Color = GradientStep(from, to, b, half);
        VerticalLine(canvas, a.Cx + b, a.Rect);
        VerticalLine(canvas, a.Cx - b, a.Rect);
    }
}

// Style 3: one row more than the rectangle holds, the last one in ToColor.
void TopToBottom(TCanvas& canvas, const TGradientArea& a, TColor from, TColor to) {
    for (int64_t c = 0; c <= a.H; ++c) {
        canvas.Pen.Color = GradientStep(from, to, c, a.H);
        HorizontalLine(canvas, a.Rect.Top + c, a.Rect);
    }
}

// Style 4: pairs of rows moving apart from the centre line.
void OutFromHorizontalCentre(TCanvas& canvas, const TGradientArea& a, TColor from, TColor to) {
    const int64_t half = a.H / 2;
    for (int64_t c = 0; c <= half; ++c) {
        canvas.Pen.Color = GradientStep(from, to, c, half);
        HorizontalLine(canvas, a.Cy + c, a.Rect);
        HorizontalLine(canvas, a.Cy - c, a.Rect);
    }
}

// Style 5: rings growing about a pixel a step along the longer side; drawn 2 pixels wide they
// overlap into an even glow. Step 0 would be a point and is not drawn.
void Rings(TCanvas& canvas, const TGradientArea& a, TColor from, TColor to) {
    canvas.Brush.Style = Sprites::bsClear;
    canvas.Pen.Width = 2;
    const int64_t n = std::max<int64_t>({a.W, a.H, 1});
    for (int64_t d = 1; d <= n; ++d) {
        canvas.Pen.Color = GradientStep(from, to, d, n);
        const int64_t rx = d * a.W / n, ry = d * a.H / n;
        canvas.Ellipse(Clamp32(a.Cx - rx), Clamp32(a.Cy - ry), Clamp32(a.Cx + rx),
                       Clamp32(a.Cy + ry));
    }
}

} // namespace

TColor GradientStep(TColor fromColor, TColor toColor, int64_t k, int64_t n) {
    if (n == 0) return Sprites::ColorToRGB(fromColor);
    const TColor from = Sprites::ColorToRGB(fromColor), to = Sprites::ColorToRGB(toColor);
    using Sprites::GetBValue, Sprites::GetGValue, Sprites::GetRValue;
    return Sprites::RGB(ChannelStep(GetRValue(from), GetRValue(to), k, n),
                        ChannelStep(GetGValue(from), GetGValue(to), k, n),
                        ChannelStep(GetBValue(from), GetBValue(to), k, n));
}

void PaintSky(TCanvas& canvas, int32_t style, const TRect& rect, TColor fromColor, TColor toColor) {
    const int64_t w = int64_t(rect.Right) - rect.Left, h = int64_t(rect.Bottom) - rect.Top;
    if (w < 2 || h < 2) return;
    canvas.Brush.Style = Sprites::bsSolid;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = toColor;
    canvas.FillRect(rect);
    const TGradientArea area{rect, w, h, rect.Left + w / 2, rect.Top + h / 2};
    switch (style) {
    case 1:
        return LeftToRight(canvas, area, fromColor, toColor);
    case 2:
        return OutFromVerticalCentre(canvas, area, fromColor, toColor);
    case 3:
        return TopToBottom(canvas, area, fromColor, toColor);
    case 4:
        return OutFromHorizontalCentre(canvas, area, fromColor, toColor);
    case 5:
        return Rings(canvas, area, fromColor, toColor);
    default:
        return;
    }
}

void PaintBackdrop(Sprites::TBitmap& backdrop, const Sprites::TBitmap& skyline) {
    const int32_t w = backdrop.Width(), h = backdrop.Height();
    PaintSky(backdrop.Canvas(), 5, Sprites::Rect(0, 120, w, h + 120), Sprites::RGB(140, 100, 190),
             Sprites::clBlack);
    backdrop.Canvas().StretchDraw(Sprites::Rect(0, h - 60, w, h), skyline);
}

} // namespace Uoskeva
