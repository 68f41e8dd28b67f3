#include "parts/greeting_fit.h"

namespace Uoskeva {

namespace {

bool Fits(const TLineExtent& line, int32_t sceneWidth) {
    const int64_t centre = sceneWidth / 2;
    return centre + line.Left >= GreetingMargin &&
           centre + line.Right <= sceneWidth - GreetingMargin;
}

} // namespace

// Measured as the album lays out text toons: the whole text for the centre, each character
// on its own for its glyph's width.
TLineExtent LineExtent(const TGreetingCharacters& characters, const Sprites::TFont& font) {
    Sprites::TBitmap scratch(1, 1);
    Sprites::TCanvas& measure = scratch.Canvas();
    measure.Font = font;
    const auto count = static_cast<int64_t>(characters.size());
    const int64_t left = -(measure.TextWidth(JoinedText(characters).toStdString()) / 2 + count);
    int64_t width = 0;
    for (const std::string& character : characters)
        width += measure.TextWidth(character) + 2;
    return {left, left + width};
}

Sprites::TFont FitGreetingFont(const TGreetingCharacters& characters, Sprites::TFont font,
                               int32_t sceneWidth) {
    while (font.Height > SmallestGreetingHeight && !Fits(LineExtent(characters, font), sceneWidth))
        --font.Height;
    return font;
}

} // namespace Uoskeva
