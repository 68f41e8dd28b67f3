#include "gif_palette.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace Uoskeva::Record {

namespace {

constexpr uint32_t ColourBits = 0x00ffffffU;
constexpr int32_t PaletteSize = 256;
// The first picture takes no more than this; the other places go to a grid of colours over
// the whole cube, so the colours that come later (sparks, the greeting, the flames) find a
// near one instead of the nearest grey of the sky. The palette is then whole from the first
// picture on: the encoder stores each later picture as what changed, which it does only
// while the palette stays the same (a palette that grew made files twenty times larger).
constexpr int32_t FirstPictureColours = 176;
// Of those, the most frequent, kept exactly; the others go where the first picture's colours
// are farthest from any kept.
constexpr int32_t MostFrequentColours = 64;
constexpr int32_t GridLevels[3] = {4, 5, 4}; // red, green, blue: 80 colours

uint32_t GridColour(int32_t r, int32_t g, int32_t b) {
    const auto level = [](int32_t step, int32_t levels) {
        return static_cast<uint32_t>(step * 255 / (levels - 1));
    };
    return level(r, GridLevels[0]) << 16 | level(g, GridLevels[1]) << 8 | level(b, GridLevels[2]);
}

const uint32_t* Row(const TPixels& picture, int32_t y) {
    return picture.Data + static_cast<std::ptrdiff_t>(y) * picture.Stride;
}

int32_t Distance(uint32_t a, uint32_t b) {
    int32_t sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int32_t d =
            static_cast<int32_t>((a >> shift) & 0xff) - static_cast<int32_t>((b >> shift) & 0xff);
        sum += d * d;
    }
    return sum;
}

} // namespace

void TGifPalette::Quantise(const TPixels& picture, uint8_t* indices, int32_t indexStride) {
    if (Used == 0) AddFirstColours(picture);
    for (int32_t y = 0; y < picture.Height; ++y) {
        const uint32_t* row = Row(picture, y);
        uint8_t* out = indices + static_cast<std::ptrdiff_t>(y) * indexStride;
        // Runs of one colour are the rule in pixel art: one look-up per run.
        uint32_t last = ~0U;
        uint8_t index = 0;
        for (int32_t x = 0; x < picture.Width; ++x) {
            const uint32_t colour = row[x] & ColourBits;
            if (colour != last) {
                index = IndexOf(colour);
                last = colour;
            }
            out[x] = index;
        }
    }
}

// The first picture's colours: first those it shows most, exactly, then, in turn, the one
// farthest from every colour already kept, until the first picture's share is full. The most
// frequent alone left the rare ends of the sky's gradient to the grid: its darkest blue, in the
// corners, became black. Equal counts and distances go by colour, so the choice never depends
// on the hash table's order.
void TGifPalette::AddFirstColours(const TPixels& picture) {
    std::unordered_map<uint32_t, uint32_t> counts;
    for (int32_t y = 0; y < picture.Height; ++y)
        for (int32_t x = 0; x < picture.Width; ++x)
            ++counts[Row(picture, y)[x] & ColourBits];
    std::vector<std::pair<uint32_t, uint32_t>> byCount(counts.begin(), counts.end());
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    for (size_t i = 0; i < byCount.size() && Used < MostFrequentColours; ++i)
        IndexOf(byCount[i].first);
    AddFarthest(byCount);
    for (int32_t r = 0; r < GridLevels[0]; ++r)
        for (int32_t g = 0; g < GridLevels[1]; ++g)
            for (int32_t b = 0; b < GridLevels[2]; ++b)
                IndexOf(GridColour(r, g, b));
    Closed = true;
}

// `byCount` is sorted by count, most first: of colours equally far, the more frequent wins.
void TGifPalette::AddFarthest(const std::vector<std::pair<uint32_t, uint32_t>>& byCount) {
    std::vector<int32_t> distances(byCount.size());
    for (size_t i = 0; i < byCount.size(); ++i)
        distances[i] = Distance(byCount[i].first, Palette[Nearest(byCount[i].first)]);
    while (Used < FirstPictureColours) {
        const auto farthest = std::max_element(distances.begin(), distances.end());
        if (farthest == distances.end() || *farthest == 0) return;
        const uint32_t colour = byCount[static_cast<size_t>(farthest - distances.begin())].first;
        IndexOf(colour);
        for (size_t i = 0; i < byCount.size(); ++i)
            distances[i] = std::min(distances[i], Distance(byCount[i].first, colour));
    }
}

uint8_t TGifPalette::IndexOf(uint32_t colour) {
    if (const auto found = Indices.find(colour); found != Indices.end()) return found->second;
    uint8_t index = 0;
    if (!Closed && Used < PaletteSize) {
        index = static_cast<uint8_t>(Used++);
        Palette[index] = 0xff000000U | colour;
    } else {
        index = Nearest(colour);
    }
    Indices.emplace(colour, index);
    return index;
}

uint8_t TGifPalette::Nearest(uint32_t colour) const {
    size_t best = 0;
    int32_t bestDistance = std::numeric_limits<int32_t>::max();
    // Only places already given: a free one would be taken by another colour later.
    for (size_t i = 0; i < static_cast<size_t>(Used); ++i) {
        const int32_t d = Distance(colour, Palette[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

} // namespace Uoskeva::Record
