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

// A line across the rectangle at position `at` of the axis: a column along x, a row along y.
void LineAcross(TCanvas& canvas, const TRect& rect, bool alongX, int64_t at) {
    if (alongX) {
        canvas.MoveTo(Clamp32(at), rect.Top);
        canvas.LineTo(Clamp32(at), rect.Bottom);
    } else {
        canvas.MoveTo(rect.Left, Clamp32(at));
        canvas.LineTo(rect.Right, Clamp32(at));
    }
}

// Styles 1 to 4, along x (1, 2) or y (3, 4): from the start of the axis, one line more than
// the rectangle holds, the last one in ToColor (1, 3); or pairs of lines moving apart from
// the centre line (2, 4).
void Lines(TCanvas& canvas, const TGradientArea& a, bool alongX, bool fromCentre, TColor from,
           TColor to) {
    const int64_t length = alongX ? a.W : a.H;
    const int64_t start = alongX ? a.Rect.Left : a.Rect.Top;
    const int64_t centre = alongX ? a.Cx : a.Cy;
    const int64_t n = fromCentre ? length / 2 : length;
    for (int64_t i = 0; i <= n; ++i) {
        canvas.Pen.Color = GradientStep(from, to, i, n);
        if (!fromCentre) {
            LineAcross(canvas, a.Rect, alongX, start + i);
            continue;
        }
        LineAcross(canvas, a.Rect, alongX, centre + i);
        LineAcross(canvas, a.Rect, alongX, centre - i);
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
    case 2:
    case 3:
    case 4:
        return Lines(canvas, area, style <= 2, style % 2 == 0, fromColor, toColor);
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

TSky::TSky(int32_t width, int32_t height, const Sprites::TBitmap& skyline)
    : Picture(width, height) {
    Picture.Canvas().Brush.Color = Sprites::clBlack;
    Picture.Canvas().FillRect(Picture.GetRect());
    PaintBackdrop(Picture, skyline);
}

} // namespace Uoskeva
