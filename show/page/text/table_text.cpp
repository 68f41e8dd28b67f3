/*
 * Finds a font and the glyphs of a text in the compiled-in tables, then measures and draws them
 * with whole pixels only. Find is the gate: it succeeds only when every byte has a glyph, so the
 * other methods work on complete lines. Extent and Draw both take their pen positions from
 * Positions64, in 64ths of a pixel with kerning, which keeps the measured width in step with what
 * is drawn.
 */
#include "page/text/table_text.h"

#include <cctype>

namespace Uoskeva::Web {

namespace {

bool SameName(const char* a, const std::string& b) {
    size_t i = 0;
    for (; a[i] != '\0' && i < b.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both names must end together, or "Arial" would match "Arial Black".
    return a[i] == '\0' && i == b.size();
}

const TTableFont* FindFont(const Sprites::TFont& font) {
    for (uint32_t i = 0; i < TableFontCount; ++i) {
        const TTableFont& entry = TableFonts[i];
        if (entry.PixelHeight == font.Height && entry.Bold == font.Bold &&
            SameName(entry.Name, font.Name))
            return &entry;
    }
    return nullptr;
}

const TTableGlyph* FindGlyph(const TTableFont& font, unsigned char c) {
    for (uint32_t i = 0; i < font.GlyphCount; ++i)
        if (TableGlyphs[font.FirstGlyph + i].Code == c) return &TableGlyphs[font.FirstGlyph + i];
    return nullptr;
}

// As the desktop rounds a fractional width: halves away from zero.
int32_t Rounded(int64_t value64) {
    // Adding half before the division rounds to nearest: 95 gives 1, 96 gives 2. Division
    // truncates toward zero, so negatives are mirrored and -96 gives -2.
    return int32_t(value64 >= 0 ? (value64 + 32) / 64 : -((-value64 + 32) / 64));
}

bool Lit(const TTableGlyph& glyph, int32_t x, int32_t y) {
    // Rows are padded to whole bytes, the leftmost pixel in the highest bit. At width 10 a row
    // takes 2 bytes, and x = 9 is bit 6 of the second.
    const uint32_t rowBytes = uint32_t(glyph.Width + 7) / 8;
    const uint8_t byte = TableBits[glyph.BitsAt + uint32_t(y) * rowBytes + uint32_t(x) / 8];
    return (byte >> (7 - x % 8)) & 1;
}

} // namespace

std::optional<TTableText> TTableText::Find(const Sprites::TFont& font, const std::string& text) {
    const TTableFont* entry = FindFont(font);
    if (!entry) return std::nullopt;
    std::vector<const TTableGlyph*> glyphs;
    glyphs.reserve(text.size());
    // The lookup goes byte by byte, and one missing glyph rejects the whole text. An empty text in
    // a known font succeeds with no glyphs and width 0.
    for (const char c : text) {
        const TTableGlyph* glyph = FindGlyph(*entry, static_cast<unsigned char>(c));
        if (!glyph) return std::nullopt;
        glyphs.push_back(glyph);
    }
    return TTableText(*entry, std::move(glyphs));
}

int32_t TTableText::Kerning64(const TTableGlyph& a, const TTableGlyph& b) const {
    if (Font.KerningAt < 0) return 0;
    // The left letter picks the row, the right one the column; both codes must lie in the
    // KernedCodes codes starting at FirstKernedCode.
    const uint32_t row = a.Code - FirstKernedCode;
    const uint32_t column = b.Code - FirstKernedCode;
    return TableKerning[uint32_t(Font.KerningAt) + row * KernedCodes + column];
}

std::vector<int64_t> TTableText::Positions64() const {
    // Holds one entry more than there are glyphs, the last being the line's full advance. Advances
    // 600 and 500 with kerning -40 give 0, 560, 1060, hence a width of 17.
    std::vector<int64_t> positions{0};
    for (size_t i = 0; i < Glyphs.size(); ++i) {
        int64_t next = positions.back() + Glyphs[i]->Advance64;
        if (i + 1 < Glyphs.size()) next += Kerning64(*Glyphs[i], *Glyphs[i + 1]);
        positions.push_back(next);
    }
    return positions;
}

Sprites::TTextExtent TTableText::Extent() const {
    return {Rounded(Positions64().back()), Font.LineHeight, Font.Ascent};
}

void TTableText::Draw(const Sprites::TPixelView& pixels, int32_t x, int32_t baseline,
                      Sprites::TColor color) const {
    const uint32_t word = 0xFF000000u | (uint32_t(Sprites::GetRValue(color)) << 16) |
                          (uint32_t(Sprites::GetGValue(color)) << 8) | Sprites::GetBValue(color);
    const std::vector<int64_t> positions = Positions64();
    for (size_t i = 0; i < Glyphs.size(); ++i) {
        const TTableGlyph& glyph = *Glyphs[i];
        // Rounding the running sum keeps errors from piling up: three unkerned advances of 90
        // start at 0, 1 and 3, where rounding each advance would give 0, 1 and 2.
        const int64_t left = int64_t(x) + Rounded(positions[i]) + glyph.Left;
        const int64_t top = int64_t(baseline) + glyph.Top;
        for (int32_t gy = 0; gy < glyph.Height; ++gy) {
            const int64_t py = top + gy;
            if (py < 0 || py >= pixels.Height) continue;
            for (int32_t gx = 0; gx < glyph.Width; ++gx) {
                const int64_t px = left + gx;
                if (px >= 0 && px < pixels.Width && Lit(glyph, gx, gy))
                    pixels.Bits[py * pixels.StrideWords + px] = word;
            }
        }
    }
}

int64_t TTableText::UnkernedAdvance64() const {
    int64_t sum = 0;
    for (const TTableGlyph* glyph : Glyphs)
        sum += glyph->Advance64;
    // Left unrounded, so a caller can add up several letters and round once.
    return sum;
}

} // namespace Uoskeva::Web
