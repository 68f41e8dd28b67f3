// Shapes on a canvas: filled rectangles, ellipses and lines, drawn span by span into the
// bitmap's rows.

#include <sprites/surface.h>

#include "internal/line_walk.h"
#include "internal/pixels.h"

#include <algorithm>
#include <cmath>

namespace Sprites {

using Raster::Clamp32;
using Raster::SurfacePixel;

void TCanvas::FillRect(const TRect& r) {
    Fill(r, Brush.Color);
}

void TCanvas::Fill(const TRect& r, TColor colour) {
    TRect clip;
    if (!IntersectRect(clip, r, Owner.GetRect())) return;
    const uint32_t pixel = SurfacePixel(Owner, colour);
    for (int32_t y = clip.Top; y < clip.Bottom; ++y)
        std::fill_n(Owner.Row(y) + clip.Left, clip.Width(), pixel);
    Changed(clip);
}

namespace {

// The columns of one row inside an ellipse of centre (X0, Y0) and radii (A, B), in pixel
// edge coordinates: a pixel is inside when its centre is. Empty when First > Last.
struct TSpan {
    int64_t First = 1;
    int64_t Last = 0;
};

TSpan EllipseRow(double x0, double y0, double a, double b, int64_t y) {
    if (a <= 0 || b <= 0) return {};
    const double dy = (double(y) + 0.5 - y0) / b;
    if (dy * dy > 1) return {};
    const double half = a * std::sqrt(1 - dy * dy);
    return {int64_t(std::ceil(x0 - half - 0.5)), int64_t(std::floor(x0 + half - 0.5))};
}

} // namespace

void TCanvas::FillSpan(int64_t y, int64_t first, int64_t last, TColor colour) {
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, Owner.Width() - 1);
    if (y < 0 || y >= Owner.Height() || first > last) return;
    std::fill_n(Owner.Row(int32_t(y)) + first, last - first + 1, SurfacePixel(Owner, colour));
}

// Rows of spans: the outline is what lies inside the ellipse and outside the one a pen's
// width within it, the fill what lies inside that inner one. One pass over the rows, so the
// night sky's hundreds of rings cost little at start-up.
void TCanvas::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (right - int64_t(left) < 2 || bottom - int64_t(top) < 2) return;
    const double x0 = (double(left) + right) / 2, y0 = (double(top) + bottom) / 2;
    const double a = (double(right) - left) / 2, b = (double(bottom) - top) / 2;
    const double pen = std::max(0, Pen.Width);
    const int64_t firstRow = std::max<int64_t>(top, 0);
    const int64_t lastRow = std::min<int64_t>(bottom, Owner.Height()) - 1;
    for (int64_t y = firstRow; y <= lastRow; ++y) {
        const TSpan outer = EllipseRow(x0, y0, a, b, y);
        if (outer.First > outer.Last) continue;
        const TSpan inner = EllipseRow(x0, y0, a - pen, b - pen, y);
        if (inner.First > inner.Last) { // a row of the outline only, or of a pen-less fill
            if (pen > 0 || Brush.Style == bsSolid)
                FillSpan(y, outer.First, outer.Last, pen > 0 ? Pen.Color : Brush.Color);
            continue;
        }
        if (Brush.Style == bsSolid) FillSpan(y, inner.First, inner.Last, Brush.Color);
        FillSpan(y, outer.First, inner.First - 1, Pen.Color);
        FillSpan(y, inner.Last + 1, outer.Last, Pen.Color);
    }
    TRect clip;
    if (IntersectRect(clip, Rect(left, top, right, bottom), Owner.GetRect())) Changed(clip);
}

void TCanvas::MoveTo(int32_t x, int32_t y) {
    PenX = x;
    PenY = y;
}

// The pen's square, worked in 64 bits: a point near the end of the integer range with a pen
// as wide as the range must not overflow.
TRect TCanvas::PenSquare(int64_t x, int64_t y) const {
    const int64_t w = std::max(1, Pen.Width), half = w / 2;
    return Rect(Clamp32(x - half), Clamp32(y - half), Clamp32(x - half + w), Clamp32(y - half + w));
}

// Fills what Square covers beyond Previous. Neighbouring squares of a line share all but a
// row and a column, so a thick line costs its length times the pen's width, not times its
// square; the pixels and the damage are those of the whole squares.
void TCanvas::FillPenBeyond(const TRect& square, const TRect& previous) {
    TRect common;
    if (!IntersectRect(common, square, previous)) return Fill(square, Pen.Color);
    Fill(Rect(square.Left, square.Top, common.Left, square.Bottom), Pen.Color);
    Fill(Rect(common.Right, square.Top, square.Right, square.Bottom), Pen.Color);
    Fill(Rect(common.Left, square.Top, common.Right, common.Top), Pen.Color);
    Fill(Rect(common.Left, common.Bottom, common.Right, square.Bottom), Pen.Color);
}

// Bresenham from the pen position, leaving out the end point. Only the stretch of the line
// whose pen squares can reach the bitmap is walked, so a line across the whole integer range
// costs what its visible part costs.
void TCanvas::LineTo(int32_t x, int32_t y) {
    const TLineWalk line(PenX, PenY, x, y);
    const TStepRange visible = line.StepsWithin(PenBand(Owner.Width()), PenBand(Owner.Height()));
    TLineWalk::TCursor at = line.At(visible.First);
    // Up to this width one square is cheaper than the four strips around it (engine_bench's
    // BM_LineAcrossTheScene with strips for every width: 1.5 to 1.8 times the cost at 8 and
    // 16, the same at 32, a quarter at 64).
    constexpr int32_t WholeSquaresUpTo = 32;
    const bool strips = Pen.Width > WholeSquaresUpTo;
    TRect previous;
    for (int64_t n = visible.First; n < visible.Last; ++n) {
        const TRect square = PenSquare(at.X, at.Y);
        FillPenBeyond(square, previous);
        // Every later square is the same colour: once one covers everything, the rest change
        // nothing.
        TRect covered;
        IntersectRect(covered, square, Owner.GetRect());
        if (covered == Owner.GetRect()) break;
        if (strips) previous = square;
        line.Advance(at);
    }
    MoveTo(x, y);
}

// The coordinates along one axis whose pen square can touch a bitmap of Size pixels, and
// that lie within the pen's width of it (a negative width narrows that band).
TBand TCanvas::PenBand(int32_t size) const {
    const int64_t pen = Pen.Width, w = std::max<int64_t>(1, pen), half = w / 2;
    return TBand{std::max(-pen, half - w + 1), std::min(size + pen, size + half)};
}

} // namespace Sprites
