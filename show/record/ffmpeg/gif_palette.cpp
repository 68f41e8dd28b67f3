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
    if (Used == 0) AddMostFrequent(picture);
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

// The first picture decides the colours it shows most, in case it has more than fit; equal
// counts go by colour, so the choice never depends on the hash table's order.
void TGifPalette::AddMostFrequent(const TPixels& picture) {
    std::unordered_map<uint32_t, uint32_t> counts;
    for (int32_t y = 0; y < picture.Height; ++y)
        for (int32_t x = 0; x < picture.Width; ++x)
            ++counts[Row(picture, y)[x] & ColourBits];
    std::vector<std::pair<uint32_t, uint32_t>> byCount(counts.begin(), counts.end());
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    for (size_t i = 0; i < byCount.size() && Used < PaletteSize; ++i)
        IndexOf(byCount[i].first);
}

uint8_t TGifPalette::IndexOf(uint32_t colour) {
    if (const auto found = Indices.find(colour); found != Indices.end()) return found->second;
    uint8_t index = 0;
    if (Used < PaletteSize) {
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
    for (size_t i = 0; i < Palette.size(); ++i) {
        const int32_t d = Distance(colour, Palette[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

} // namespace Uoskeva::Record
