// The small sparks of rockets and bursts. Every star has the same four shapes; only the
// colours of the three rings (outer rays, body, heart) differ.

#include "pictures.h"

#include <array>

namespace Draw {
namespace {

constexpr int FrameSize = 8;
constexpr int StripWidth = 38; // the grid is 32 wide; the rest stays black

using Frame = std::array<const char*, FrameSize>;

// O outer ray, B body, H heart, '.' see-through. The spark burns down while it drifts right
// and ends as one pixel at (7, 3), where the next toon of the burst takes over.
constexpr std::array<Frame, 4> Shapes = {{
    {"........", //
     "O.O.O...", //
     ".BHB....", //
     "OHHHO...", //
     ".BHB....", //
     "O.O.O...", //
     "........", //
     "........"},
    {"........", //
     "....O...", //
     "...BBB..", //
     "..OBHBO.", //
     "...BBB..", //
     "....O...", //
     "........", //
     "........"},
    {"........", //
     "........", //
     "......B.", //
     ".....BHB", //
     "......B.", //
     "........", //
     "........", //
     "........"},
    {"........", //
     "........", //
     "........", //
     ".......B", //
     "........", //
     "........", //
     "........", //
     "........"},
}};

struct SparkColours {
    QRgb Outer;
    QRgb Body;
    QRgb Heart;
};

constexpr std::array<SparkColours, 6> Colours = {{
    {White, White, Yellow},  // white with a yellow heart
    {Yellow, Yellow, White}, // yellow and white
    {Red, Red, White},       // red with a white heart
    {Lime, Lime, Aqua},      // lime with aqua
    {Red, Yellow, White},    // red, yellow and white
    {Blue, Aqua, Aqua},      // aqua with blue
}};

QRgb ColourOf(char role, const SparkColours& colours) {
    switch (role) {
    case 'O':
        return colours.Outer;
    case 'B':
        return colours.Body;
    case 'H':
        return colours.Heart;
    default:
        return Black;
    }
}

void DrawFrame(Picture& strip, int left, const Frame& shape, const SparkColours& colours) {
    for (int y = 0; y < FrameSize; ++y)
        for (int x = 0; x < FrameSize; ++x)
            strip.Set(left + x, y, ColourOf(shape[size_t(y)][x], colours));
}

} // namespace

Picture DrawSparkStrip(int star) {
    Picture strip(StripWidth, FrameSize);
    const SparkColours& colours = Colours.at(size_t(star - 1));
    for (size_t frame = 0; frame < Shapes.size(); ++frame)
        DrawFrame(strip, int(frame) * FrameSize, Shapes[frame], colours);
    return strip;
}

} // namespace Draw
