#include "core/parts/greeting_line.h"

#include "core/platform/text_drawer.h"

#include <algorithm>
#include <numeric>

namespace Uoskeva {

namespace {

using Sprites::TBitmap;
using Sprites::TColor;

// The outline is the letter's ink at the eight neighbours of its place (1, 1), as the text
// toons of the bar's greeting have it.
constexpr struct {
    int32_t X, Y;
} OutlinePasses[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
// A letter's picture is its cell and the outline's two columns; the letters stand that much
// apart, so one's outline never covers another's ink.
constexpr int32_t OutlineColumns = 2;

// X counts from the cell's left edge; the ink reaches one column beyond it either side.
bool InkAt(const TLetterInk& letter, int32_t height, int32_t x, int32_t y) {
    const int32_t columns = letter.Width + 2;
    const int32_t column = x + 1;
    if (column < 0 || y < 0 || column >= columns || y >= height) return false;
    const size_t at =
        static_cast<size_t>(y) * static_cast<size_t>(columns) + static_cast<size_t>(column);
    return at < letter.Ink.size() && letter.Ink[at];
}

TColor ColourAt(const TLetterInk& letter, int32_t height, int32_t x, int32_t y,
                const Sprites::TFont& font, TColor outline, TColor back) {
    if (InkAt(letter, height, x - 1, y - 1)) return font.Color;
    for (const auto& pass : OutlinePasses)
        if (InkAt(letter, height, x - pass.X, y - pass.Y)) return outline;
    return back;
}

std::unique_ptr<TBitmap> LetterPicture(const TLetterInk& letter, int32_t height,
                                       const Sprites::TFont& font, TColor outline, TColor back) {
    auto picture = std::make_unique<TBitmap>(letter.Width + OutlineColumns, height);
    for (int32_t y = 0; y < picture->Height(); ++y)
        for (int32_t x = 0; x < picture->Width(); ++x)
            picture->SetPixel(x, y, ColourAt(letter, height, x, y, font, outline, back));
    return picture;
}

// How many letters stand left of each, which need not be its rank in reading. A character
// that takes no width has no outline of its own either, and is not counted.
std::vector<int32_t> RanksFromLeft(const std::vector<TLetterInk>& letters) {
    std::vector<size_t> order(letters.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return letters[a].Left < letters[b].Left; });
    std::vector<int32_t> ranks(letters.size());
    int32_t rank = 0;
    for (const size_t i : order) {
        ranks[i] = rank;
        if (!TakesNoWidth(letters[i].Text)) ++rank;
    }
    return ranks;
}

int64_t OutlinedLetters(const std::vector<TLetterInk>& letters) {
    return std::count_if(letters.begin(), letters.end(),
                         [](const TLetterInk& letter) { return !TakesNoWidth(letter.Text); });
}

} // namespace

// Centred as the album centres its text toons: half the line's advance and one outline
// column per letter to the left of the centre line, as LineExtent places them.
std::vector<std::string> AddGreetingLetters(Sprites::TAlbum& album, const std::string& prefix,
                                            const TGreetingCharacters& characters,
                                            const Sprites::TFont& font, TColor outlineColor,
                                            TColor backColor) {
    const TLineInk line = TextDrawer().DrawLine(characters, font);
    const auto count = static_cast<int64_t>(line.Letters.size());
    const int64_t centreOffset = line.Width / 2 + OutlinedLetters(line.Letters);
    const std::vector<int32_t> ranks = RanksFromLeft(line.Letters);
    std::vector<std::string> texts;
    for (int64_t i = 1; i <= count; ++i) {
        const TLetterInk& letter = line.Letters[static_cast<size_t>(i - 1)];
        const auto picture = LetterPicture(letter, line.Height, font, outlineColor, backColor);
        const std::string name = prefix + std::to_string(i);
        album.AddToon(name, *picture, 1, 1, 1, picture->Width(), picture->Height(), 0, backColor);
        if (Sprites::TToon* toon = album.FindToon(name)) {
            const int64_t left = letter.Left + OutlineColumns * ranks[static_cast<size_t>(i - 1)];
            toon->GlyphX = static_cast<int32_t>(left - centreOffset);
            toon->GlyphY = -line.Height / 2;
            toon->GlyphAngle = Sprites::GlyphAngleOf(i, count);
        }
        texts.push_back(letter.Text);
    }
    return texts;
}

} // namespace Uoskeva
