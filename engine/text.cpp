// Text on a canvas: the platform draws the glyphs without antialiasing, so a key colour under
// them stays exact; the engine fills the cell and reports what changed.

#include <sprites/services.h>
#include <sprites/surface.h>

#include "internal/pixels.h"

#include <algorithm>

namespace Sprites {

namespace {

TTextExtent Measure(const TFont& font, const std::string& text) {
    const TPlatformServices* services = PlatformServices();
    return services ? services->MeasureText(font, text) : TTextExtent{};
}

} // namespace

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    const TPlatformServices* services = PlatformServices();
    if (text.empty() || !services) return;
    const TTextExtent extent = services->MeasureText(Font, text);
    const TRect cell = Bounds(x, y, extent.Width, extent.Height);
    TRect clip;
    const bool visible = IntersectRect(clip, cell, Owner.GetRect());
    // The background is the brush's colour as it is, on a monochrome bitmap too.
    if (Brush.Style == bsSolid && visible) {
        const uint32_t pixel = Raster::ToPixel(Brush.Color);
        for (int32_t row = clip.Top; row < clip.Bottom; ++row)
            std::fill_n(Owner.Row(row) + clip.Left, clip.Width(), pixel);
    }
    // A baseline beyond the integer range is far below any bitmap: no glyph reaches it.
    const int64_t baseline = int64_t(y) + extent.Ascent;
    if (Owner.Bits && baseline <= INT32_MAX)
        services->DrawText({Owner.Bits, Owner.Width(), Owner.Height(), Owner.StrideWords}, x,
                           int32_t(baseline), Font, text);
    if (visible) Changed(clip);
}

int32_t TCanvas::TextWidth(const std::string& text) const {
    return Measure(Font, text).Width;
}

int32_t TCanvas::TextHeight(const std::string& text) const {
    return Measure(Font, text).Height;
}

} // namespace Sprites
