// The jet under each leg of the flying tower: a flame hanging from the nozzle at the top
// edge, hot white and yellow there and cooling through orange to red toward its tip. Four
// frames of different lengths and a little wobble make it flicker as it plays.

#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Draw {
namespace {

constexpr int FrameWidth = 16;
constexpr int FrameHeight = 36;
constexpr double Axis = 7.5;
constexpr double MaxHalfWidth = 6.4;
constexpr double Pi = 3.14159265358979323846;

struct FlameFrame {
    int LastRow;  // the tip
    double Phase; // of the sideways wobble
    uint64_t Seed;
};

constexpr std::array<FlameFrame, 4> Frames = {{
    {27, 0.0, 11},
    {31, 1.7, 12},
    {34, 3.1, 13},
    {34, 4.6, 14},
}};

// Hottest first; the flame cools down this list from its core and from its nozzle.
constexpr std::array<QRgb, 8> Heat = {
    qRgb(140, 0, 0),   qRgb(210, 24, 0),   qRgb(240, 72, 0),    qRgb(255, 128, 0),
    qRgb(255, 180, 0), qRgb(255, 228, 40), qRgb(255, 255, 170), qRgb(255, 255, 255),
};

double HalfWidth(double t) {
    const double bulge = 0.82 + 0.7 * t * (1 - t);
    return std::max(0.6, MaxHalfWidth * std::sqrt(std::max(0.0, 1 - t)) * bulge);
}

QRgb HeatColour(double heat) {
    const int level = int(std::floor(heat * double(Heat.size())));
    return Heat[size_t(std::clamp(level, 0, int(Heat.size()) - 1))];
}

void DrawFlameRow(Picture& frame, int y, const FlameFrame& shape, Random& random) {
    const double t = double(y) / double(shape.LastRow);
    const double axis = Axis + 0.9 * t * std::sin(shape.Phase + 5.0 * t);
    const double half = HalfWidth(t);
    for (int x = 0; x < FrameWidth; ++x) {
        const double off = std::abs(double(x) + 0.5 - axis) / half;
        const bool ragged = t > 0.6 && off > 0.7 && random.Chance(0.35);
        if (off > 1.0 || ragged) continue;
        const double heat =
            0.5 * (1 - off) + 0.7 * std::pow(1 - t, 1.4) - 0.08 + 0.08 * (random.Unit() - 0.5);
        frame.Set(x, y, HeatColour(heat));
    }
    // The tip must end exactly on its row however thin the flame has become there.
    if (y == shape.LastRow) frame.Set(int(axis), y, HeatColour(0.05));
}

Picture DrawFlameFrame(const FlameFrame& shape) {
    Picture frame(FrameWidth, FrameHeight);
    Random random(shape.Seed);
    for (int y = 0; y <= shape.LastRow; ++y)
        DrawFlameRow(frame, y, shape, random);
    return frame;
}

} // namespace

Picture DrawFlame() {
    Picture strip(FrameWidth * int(Frames.size()), FrameHeight);
    for (size_t k = 0; k < Frames.size(); ++k)
        strip.Paste(DrawFlameFrame(Frames[k]), int(k) * FrameWidth, 0);
    return strip;
}

} // namespace Draw
