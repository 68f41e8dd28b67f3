#pragma once
// Text as Qt knows it: grapheme boundaries and character categories from its Unicode
// tables, and lines shaped by its text layout (HarfBuzz), drawn without antialiasing as the
// engine draws every glyph.

#include "core/platform/text_cutter.h"
#include "core/platform/text_drawer.h"

namespace Uoskeva {

class TQtTextCutter final : public TTextCutter {
  public:
    std::vector<std::string> Graphemes(const std::string& text) const override;
    TCharacterKind KindOf(char32_t codePoint) const override;
};

// Needs the application object: fonts are known only once it exists.
class TQtTextDrawer final : public TTextDrawer {
  public:
    bool Draws(char32_t codePoint, const Sprites::TFont& font) const override;
    int32_t LineWidth(const std::vector<std::string>& characters,
                      const Sprites::TFont& font) const override;
    TLineInk DrawLine(const std::vector<std::string>& characters,
                      const Sprites::TFont& font) const override;
};

} // namespace Uoskeva
