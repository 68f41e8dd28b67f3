#pragma once
// Text from the table the desktop made (text_table.h): found only when the table holds the
// font and every character of the text.

#include "page/text/text_table.h"

#include <sprites/services.h>

#include <optional>
#include <string>
#include <vector>

namespace Uoskeva::Web {

class TTableText {
  public:
    // The glyphs of Text in Font, or none when the table lacks the font or a character.
    static std::optional<TTableText> Find(const Sprites::TFont& font, const std::string& text);

    Sprites::TTextExtent Extent() const;
    // The glyphs' advances alone, in 64ths: the line as set letter by letter, without kerning.
    int64_t UnkernedAdvance64() const;
    void Draw(const Sprites::TPixelView& pixels, int32_t x, int32_t baseline,
              Sprites::TColor color) const;

  private:
    TTableText(const TTableFont& font, std::vector<const TTableGlyph*> glyphs)
        : Font(font), Glyphs(std::move(glyphs)) {}
    int32_t Kerning64(const TTableGlyph& a, const TTableGlyph& b) const;
    // Where each glyph starts, and past the last one where the text ends, in 64ths.
    std::vector<int64_t> Positions64() const;

    const TTableFont& Font;
    std::vector<const TTableGlyph*> Glyphs;
};

} // namespace Uoskeva::Web
