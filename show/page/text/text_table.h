#pragma once
// Text as the desktop draws it, measured and drawn there once by a host tool and compiled into
// the page, so that the default show's glyphs (and words written in the fonts the table holds)
// are the desktop's to the pixel. Advances are kept in 64ths of a pixel, as the desktop's font
// engine keeps them: a text's width is the rounded sum of its characters' advances and of the
// kerning of each pair, which is how the desktop measures it.

#include <cstdint>

namespace Uoskeva::Web {

// Kerning is kept for pairs of these characters.
inline constexpr uint32_t FirstKernedCode = 32;
inline constexpr uint32_t KernedCodes = 95; // ' ' to '~'

struct TTableGlyph {
    uint32_t Code;     // one character, U+0020 to U+007E
    int32_t Advance64; // in 64ths of a pixel
    // The pixels the character lights, drawn at x = 0 on the baseline: a box and its rows of
    // bits, most significant bit first, each row starting on a byte.
    int32_t Left;
    int32_t Top;
    int32_t Width;
    int32_t Height;
    uint32_t BitsAt; // into TableBits
};

struct TTableFont {
    const char* Name; // as the show names it
    int32_t PixelHeight;
    bool Bold;
    int32_t LineHeight;
    int32_t Ascent;
    uint32_t FirstGlyph; // into TableGlyphs, ordered by code
    uint32_t GlyphCount;
    int32_t KerningAt; // into TableKerning (KernedCodes squared, in 64ths), or -1: none kept
};

extern const TTableFont TableFonts[];
extern const uint32_t TableFontCount;
extern const TTableGlyph TableGlyphs[];
extern const uint8_t TableBits[];
extern const int16_t TableKerning[];

} // namespace Uoskeva::Web
