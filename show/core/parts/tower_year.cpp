#include "core/parts/tower_year.h"

#include <string>

namespace Uoskeva {

namespace {

using Sprites::TBitmap;
using Sprites::TFont;
using Sprites::TRect;

// Larger than any size whose digits fit the box; the search goes down from here.
constexpr int32_t LargestHeight = 14;
constexpr int32_t SmallestHeight = 5;
// Room around the text on the scratch bitmap, for glyphs that reach out of their cell.
constexpr int32_t ScratchRim = 4;

TRect LitBounds(const TBitmap& bitmap, Sprites::TColor lit) {
    TRect bounds;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) == lit)
                Sprites::UnionRect(bounds, bounds, Sprites::Bounds(x, y, 1, 1));
    return bounds;
}

void WriteWhite(TBitmap& bitmap, const TFont& font, int32_t x, int32_t y, const std::string& text) {
    Sprites::TCanvas& canvas = bitmap.Canvas();
    const Sprites::TBrushStyle style = canvas.Brush.Style;
    canvas.Font = font;
    canvas.Brush.Style = Sprites::bsClear;
    canvas.TextOut(x, y, text);
    canvas.Brush.Style = style;
}

// What the text lights when written at (0, 0) in Font: measured, not taken from the font's
// metrics, which say nothing of where a digit's pixels fall.
TRect LitBy(const TFont& font, const std::string& text) {
    TBitmap measure(1, 1);
    measure.Canvas().Font = font;
    TBitmap scratch(measure.Canvas().TextWidth(text) + 2 * ScratchRim,
                    measure.Canvas().TextHeight(text) + 2 * ScratchRim);
    WriteWhite(scratch, font, ScratchRim, ScratchRim, text);
    TRect lit = LitBounds(scratch, Sprites::clWhite);
    if (!lit.IsEmpty())
        lit =
            Sprites::Bounds(lit.Left - ScratchRim, lit.Top - ScratchRim, lit.Width(), lit.Height());
    return lit;
}

// The picture's own digits are five pixels wide, a column apart: each digit of the engine's
// text gets such a cell, so digits never run into each other whatever the font's spacing.
constexpr int32_t DigitWidth = 5;
constexpr int32_t DigitPitch = DigitWidth + 1;

bool FitsCell(const TRect& lit) {
    return lit.Width() <= DigitWidth && lit.Height() <= YearDigits.Height();
}

// The largest size at which every digit of Text fits its cell.
TFont DigitFont(const std::string& text) {
    TFont font{"Arial", LargestHeight, Sprites::clWhite, false};
    for (; font.Height > SmallestHeight; --font.Height) {
        bool all = true;
        for (const char digit : text)
            all = all && FitsCell(LitBy(font, std::string(1, digit)));
        if (all) break;
    }
    return font;
}

} // namespace

// The digits sit centred in the box, on the picture's pitch: a four-digit year takes exactly
// the places of 2001's digits.
void LetterTowerYear(TBitmap& tower, int32_t year) {
    const std::string text = std::to_string(year);
    const TFont font = DigitFont(text);
    Sprites::TCanvas& canvas = tower.Canvas();
    canvas.Brush.Color = Sprites::clBlack;
    canvas.Brush.Style = Sprites::bsSolid;
    canvas.FillRect(YearBand);
    const auto count = static_cast<int32_t>(text.size());
    const int32_t first = YearDigits.Left + (YearDigits.Width() - (DigitPitch * count - 1)) / 2;
    for (int32_t k = 0; k < count; ++k) {
        const std::string digit(1, text[static_cast<size_t>(k)]);
        const TRect lit = LitBy(font, digit);
        WriteWhite(tower, font, first + DigitPitch * k + (DigitWidth - lit.Width()) / 2 - lit.Left,
                   YearDigits.Top + (YearDigits.Height() - lit.Height()) / 2 - lit.Top, digit);
    }
}

} // namespace Uoskeva
