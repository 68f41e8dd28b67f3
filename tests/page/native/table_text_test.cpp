// Text from the desktop's table: a width is the rounded sum of the characters' advances and
// of the kerning of each pair, in 64ths, as the desktop measures it; each glyph lands on the
// baseline at its rounded position; a text the table cannot draw whole is not found.

#include "page/text/table_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace Uoskeva::Web {

// A table of one font of two characters, the first two of the kerned range so that the kerning
// of their pair is the table's second entry: A = ' ' (a 2 x 2 square) and V = '!' (one pixel),
// the pair "AV" kerned by -40/64 of a pixel.
const TTableFont TableFonts[] = {{"Arial", 27, false, 31, 25, 0, 2, 0}};
const uint32_t TableFontCount = 1;
const TTableGlyph TableGlyphs[] = {
    {' ', 600, 0, -2, 2, 2, 0}, // 9.375 px
    {'!', 608, 1, -1, 1, 1, 2}, // 9.5 px
};
const uint8_t TableBits[] = {0xC0, 0xC0, 0x80};
const int16_t TableKerning[KernedCodes * KernedCodes] = {0, -40};

} // namespace Uoskeva::Web

namespace {

using Uoskeva::Web::TTableText;

const Sprites::TFont Greeting{"arial", 27, Sprites::clRed, false};
const std::string A = " ";
const std::string V = "!";

TEST(TableText, WidthIsTheRoundedSumOfAdvancesAndPairKerning) {
    EXPECT_EQ(TTableText::Find(Greeting, A)->Extent().Width, 9);      // 9.375
    EXPECT_EQ(TTableText::Find(Greeting, V)->Extent().Width, 10);     // 9.5 rounds up
    EXPECT_EQ(TTableText::Find(Greeting, A + V)->Extent().Width, 18); // 18.875 - 0.625 = 18.25
    EXPECT_EQ(TTableText::Find(Greeting, V + A)->Extent().Width, 19); // 18.875
    EXPECT_EQ(TTableText::Find(Greeting, A + V)->Extent().Height, 31);
    EXPECT_EQ(TTableText::Find(Greeting, A + V)->Extent().Ascent, 25);
}

TEST(TableText, OnlyTheFontAndCharactersTheTableHolds) {
    EXPECT_FALSE(TTableText::Find(Greeting, A + "W").has_value());
    EXPECT_FALSE(TTableText::Find({"Arial", 26, Sprites::clRed, false}, A).has_value());
    EXPECT_FALSE(TTableText::Find({"Arial", 27, Sprites::clRed, true}, A).has_value());
    EXPECT_FALSE(TTableText::Find({"Arial Black", 27, Sprites::clRed, false}, A).has_value());
}

TEST(TableText, GlyphsLandOnTheBaselineAtTheirRoundedPlacesClipped) {
    std::vector<uint32_t> pixels(8 * 4, 0);
    const Sprites::TPixelView view{pixels.data(), 8, 4, 8};
    // "A" at x = -1: its left column falls outside; "V" at -1 + round(8.75) = 8, outside too.
    TTableText::Find(Greeting, A + V)->Draw(view, -1, 2, Sprites::clRed);
    const uint32_t red = 0xFFFF0000u;
    std::vector<uint32_t> expected(8 * 4, 0);
    expected[0 * 8 + 0] = expected[1 * 8 + 0] = red;
    EXPECT_EQ(pixels, expected);
    std::fill(pixels.begin(), pixels.end(), 0);
    TTableText::Find(Greeting, V + A)->Draw(view, 0, 3, Sprites::clRed);
    expected.assign(8 * 4, 0);
    expected[2 * 8 + 1] = red; // V at (1, baseline - 1); A starts at round(9.5) = 10: outside
    EXPECT_EQ(pixels, expected);
}

} // namespace
