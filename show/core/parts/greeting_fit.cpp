#include "core/parts/greeting_fit.h"

#include "core/platform/text_drawer.h"

#include <algorithm>

namespace Uoskeva {

namespace {

bool Fits(const TLineExtent& line, int32_t sceneWidth) {
    const int64_t centre = sceneWidth / 2;
    return centre + line.Left >= GreetingMargin &&
           centre + line.Right <= sceneWidth - GreetingMargin;
}

} // namespace

// As the letters are placed: the shaped line's advance, and the outline's two columns for
// each character that takes width.
TLineExtent LineExtent(const TGreetingCharacters& characters, const Sprites::TFont& font) {
    const auto count =
        static_cast<int64_t>(std::count_if(characters.begin(), characters.end(),
                                           [](const std::string& c) { return !TakesNoWidth(c); }));
    const int64_t width = TextDrawer().LineWidth(characters, font);
    const int64_t left = -(width / 2 + count);
    return {left, left + width + 2 * count};
}

Sprites::TFont FitGreetingFont(const TGreetingCharacters& characters, Sprites::TFont font,
                               int32_t sceneWidth) {
    while (font.Height > SmallestGreetingHeight && !Fits(LineExtent(characters, font), sceneWidth))
        --font.Height;
    return font;
}

} // namespace Uoskeva
