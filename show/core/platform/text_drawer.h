#pragma once
// Drawing a line of the user's words as the platform draws text: shaped as its script needs
// (right to left, Arabic letters in their joined forms, marks on their letters), then cut
// into the letters the eye sees, each with its place in the line and its pixels. The desktop
// asks Qt's text layout (HarfBuzz); a web page will ask the browser's canvas. The show adds
// outlines, colours and flight; the platform only says where the ink is.

#include <sprites/surface.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Uoskeva {

// One letter as the eye sees it in the shaped line: one character of the text, or several
// that the font draws as one (a ligature such as Arabic lam-alef).
struct TLetterInk {
    std::string Text; // its characters, UTF-8, in reading order
    int32_t Left = 0; // its cell in the line, in pixels from the line's left edge
    int32_t Width = 0;
    // (Width + 2) x the line's Height values, row after row: true where the letter has a
    // pixel, drawn without antialiasing. The columns reach one pixel beyond the cell on either
    // side, where a glyph may overhang its advance: column 0 lies left of the cell.
    std::vector<bool> Ink;
};

struct TLineInk {
    int32_t Width = 0;  // the shaped line's advance
    int32_t Height = 0; // of a line of the font
    // In reading order, which for a right-to-left script runs from right to left.
    std::vector<TLetterInk> Letters;
};

class TTextDrawer {
  public:
    virtual ~TTextDrawer() = default;

    // Whether some installed font draws the code point in Font's place.
    virtual bool Draws(char32_t codePoint, const Sprites::TFont& font) const = 0;
    // The advance of the line of Characters (grapheme clusters, UTF-8) in Font, shaped.
    virtual int32_t LineWidth(const std::vector<std::string>& characters,
                              const Sprites::TFont& font) const = 0;
    virtual TLineInk DrawLine(const std::vector<std::string>& characters,
                              const Sprites::TFont& font) const = 0;
};

// Installs the platform's drawer and returns the one it replaces. Meant for start-up; not
// thread-safe.
std::unique_ptr<TTextDrawer> InstallTextDrawer(std::unique_ptr<TTextDrawer> drawer);
// The installed drawer; until a platform installs its own, one that draws nothing and knows
// no font, so that words are refused rather than shown as empty boxes.
const TTextDrawer& TextDrawer();

} // namespace Uoskeva
