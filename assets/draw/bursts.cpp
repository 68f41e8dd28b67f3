// The large stars: a cloud of one- and two-pixel sparks flying out of the centre of a 32 x 32
// cell. Each frame shows the same sparks further out and a little lower, and fewer of them:
// frame k keeps the first sparks of the list, so the cloud thins out as it spreads.

#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Draw {
namespace {

constexpr int Cell = 32;
constexpr int Frames = 4;
constexpr double Centre = 15.5;
constexpr double Pi = 3.14159265358979323846;

struct Spark {
    double Angle;
    double Radius; // in frame 1
    bool Long;     // a two-pixel streak pointing back to the centre
    QRgb Head;
    QRgb Tail;
};

struct BurstStyle {
    uint64_t Seed;
    std::array<int, Frames> LitPixels;
    double WhiteShare; // the rest is split between red and yellow
};

QRgb PickColour(Random& random, double whiteShare) {
    if (random.Chance(whiteShare)) return White;
    return random.Chance(0.5) ? Red : Yellow;
}

std::vector<Spark> MakeSparks(const BurstStyle& style) {
    Random random(style.Seed);
    std::vector<Spark> sparks(400);
    for (Spark& spark : sparks) {
        spark.Angle = random.Unit() * 2 * Pi;
        spark.Radius = 1.5 + 12.5 * std::sqrt(random.Unit());
        spark.Long = random.Chance(0.35);
        spark.Head = PickColour(random, style.WhiteShare);
        spark.Tail = spark.Head == White && random.Chance(0.5) ? Yellow : spark.Head;
    }
    return sparks;
}

struct Point {
    int X;
    int Y;
};

// Where a spark is in a frame: pushed outward, pulled down, and its tail one step inward.
std::array<Point, 2> PlaceSpark(const Spark& spark, int frame) {
    const double radius = std::min(spark.Radius + 1.3 * frame, 15.0);
    const double dx = std::cos(spark.Angle);
    const double dy = std::sin(spark.Angle);
    const double drop = 0.45 * frame * frame;
    const double x = Centre + radius * dx;
    const double y = Centre + radius * dy + drop;
    return {Point{int(std::lround(x)), int(std::lround(y))},
            Point{int(std::lround(x - dx)), int(std::lround(y - dy))}};
}

bool FreeAround(const Picture& cell, Point p) {
    for (int y = p.Y - 1; y <= p.Y + 1; ++y)
        for (int x = p.X - 1; x <= p.X + 1; ++x)
            if (cell.Get(x, y) != (Black | 0xff000000u)) return false;
    return p.X >= 0 && p.Y >= 0 && p.X < Cell && p.Y < Cell;
}

Picture DrawBurstFrame(const std::vector<Spark>& sparks, int frame, int budget) {
    Picture cell(Cell, Cell);
    for (const Spark& spark : sparks) {
        if (budget == 0) break;
        const auto [head, tail] = PlaceSpark(spark, frame);
        if (!FreeAround(cell, head)) continue;
        const bool twoPixels = spark.Long && budget >= 2 && FreeAround(cell, tail);
        cell.Set(head.X, head.Y, spark.Head);
        --budget;
        if (twoPixels) {
            cell.Set(tail.X, tail.Y, spark.Tail);
            --budget;
        }
    }
    return cell;
}

constexpr BurstStyle Star7{7001, {71, 37, 29, 14}, 0.7};
constexpr BurstStyle Star8{8001, {96, 52, 34, 15}, 1.0 / 3.0};

} // namespace

Picture DrawBurstStrip(int star) {
    const BurstStyle& style = star == 7 ? Star7 : Star8;
    const std::vector<Spark> sparks = MakeSparks(style);
    Picture strip(Cell * Frames, Cell);
    for (int frame = 0; frame < Frames; ++frame)
        strip.Paste(DrawBurstFrame(sparks, frame, style.LitPixels[size_t(frame)]), frame * Cell, 0);
    return strip;
}

} // namespace Draw
