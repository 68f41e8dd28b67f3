#pragma once
// The pictures of a recording as 256 colours at most, for the GIF format. One palette for the
// whole file, so the encoder sees unchanged pixels as unchanged and stores only what moved. The
// first picture keeps 176 colours (the sky's gradient alone has more): its 64 most frequent, then
// those farthest from any kept, so that every colour it shows has a near one. A grid over the
// colour cube takes the other places; every other colour, then and later, takes the nearest of
// them.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Uoskeva::Record {

using TPalette = std::array<uint32_t, 256>; // 0xffRRGGBB

struct TPixels {
    const uint32_t* Data;
    int32_t Stride; // in pixels
    int32_t Width;
    int32_t Height;
};

class TGifPalette {
  public:
    // Writes one palette index per pixel into `indices` (rows `indexStride` bytes apart).
    // The same pictures in the same order give the same indices and colours.
    void Quantise(const TPixels& picture, uint8_t* indices, int32_t indexStride);
    const TPalette& Colours() const { return Palette; }

  private:
    void AddFirstColours(const TPixels& picture);
    void AddFarthest(const std::vector<std::pair<uint32_t, uint32_t>>& byCount);
    uint8_t IndexOf(uint32_t colour);
    uint8_t Nearest(uint32_t colour) const;

    TPalette Palette{};
    int32_t Used = 0;
    bool Closed = false; // the palette never changes after the first picture
    std::unordered_map<uint32_t, uint8_t> Indices;
};

} // namespace Uoskeva::Record
