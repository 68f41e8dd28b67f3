// The city at night, seen across the river: a back row of tall buildings and landmarks, a
// front row of lower houses with mansard roofs, parks, the river and its lit embankment.
// Purple is the sky: the band is drawn with it left out, so only rows 0 to 27 above the
// roofs (and a few pixels in the bottom-left corner, whose colour names the key) carry it.

#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Draw {
namespace {

constexpr int Width = 520;
constexpr int Height = 60;
constexpr int LowestRoof = 27; // the sky never reaches below this row
constexpr int Ground = 46;     // the last row of the buildings
constexpr int RiverTop = 47;
constexpr int QuayTop = 53;

constexpr QRgb Base = qRgb(30, 30, 38);
constexpr std::array<QRgb, 3> BackWalls = {qRgb(40, 40, 50), qRgb(48, 48, 58), qRgb(36, 38, 48)};
constexpr std::array<QRgb, 3> FrontWalls = {qRgb(60, 60, 70), qRgb(68, 66, 74), qRgb(56, 58, 68)};
constexpr QRgb BackOutline = qRgb(92, 92, 108);
constexpr QRgb FrontOutline = qRgb(124, 124, 140);
constexpr QRgb Roof = qRgb(74, 78, 96);
constexpr QRgb WarmLight = qRgb(255, 224, 96);
constexpr QRgb ColdLight = qRgb(255, 255, 255);

QRgb Shadowed(QRgb colour) {
    return qRgb(qRed(colour) * 3 / 4, qGreen(colour) * 3 / 4, qBlue(colour) * 3 / 4);
}

enum class RoofStyle { Flat, Mansard, Gable };

struct Building {
    int Left;
    int Right; // included
    int Top;
    RoofStyle Style;
    QRgb Wall;
    QRgb Outline;
    double LitShare; // of the windows
};

// ---- one building

// How far the roof of a building steps in at row y, counted from its top.
int RoofInset(const Building& b, int y) {
    const int depth = y - b.Top;
    switch (b.Style) {
    case RoofStyle::Mansard:
        return std::max(0, 3 - depth);
    case RoofStyle::Gable:
        return std::max(0, (b.Right - b.Left) / 2 - depth);
    default:
        return 0;
    }
}

int RoofHeight(const Building& b) {
    switch (b.Style) {
    case RoofStyle::Mansard:
        return 4;
    case RoofStyle::Gable:
        return (b.Right - b.Left) / 2 + 1;
    default:
        return 0;
    }
}

bool IsRoofRow(const Building& b, int y) {
    return y < b.Top + RoofHeight(b);
}

void DrawWindows(Picture& city, const Building& b, Random& random) {
    for (int y = b.Top + RoofHeight(b) + 2; y <= Ground - 3; y += 3)
        for (int x = b.Left + 2; x <= b.Right - 2; x += 3) {
            if (random.Chance(b.LitShare))
                city.Set(x, y, random.Chance(0.7) ? WarmLight : ColdLight);
            else
                city.Set(x, y, qRgb(qRed(b.Wall) - 12, qGreen(b.Wall) - 12, qBlue(b.Wall) - 10));
        }
}

void DrawBuilding(Picture& city, const Building& b, Random& random) {
    for (int y = b.Top; y <= Ground; ++y) {
        const int inset = RoofInset(b, y);
        const int left = b.Left + inset, right = b.Right - inset;
        city.Line(left, y, right, y, IsRoofRow(b, y) ? Roof : b.Wall);
        city.Set(left, y, b.Outline);
        city.Set(right, y, b.Outline);
        if (y == b.Top || inset > RoofInset(b, y + 1)) city.Line(left, y, right, y, b.Outline);
    }
    DrawWindows(city, b, random);
}

// ---- landmarks of the back row

void DrawDome(Picture& city, int centre, int top) {
    constexpr QRgb Dome = qRgb(70, 70, 84);
    const int drum = top + 9;
    city.FillRect(centre - 9, drum, 19, Ground - drum + 1, BackWalls[1]);
    city.Line(centre - 9, drum, centre - 9, Ground, BackOutline);
    city.Line(centre + 9, drum, centre + 9, Ground, BackOutline);
    for (int x = centre - 7; x <= centre + 7; x += 2)
        city.Line(x, drum + 2, x, drum + 5, Shadowed(BackWalls[1]));
    for (int y = top + 2; y <= drum; ++y) {
        const double h = double(drum - y) / 7.5;
        const int half = int(std::lround(8.0 * std::sqrt(std::max(0.0, 1.0 - h * h))));
        city.Line(centre - half, y, centre + half, y, Dome);
        city.Set(centre - half, y, FrontOutline);
        city.Set(centre + half, y, FrontOutline);
    }
    city.Line(centre - 1, top + 1, centre + 1, top + 1, FrontOutline);
    city.Line(centre, top - 3, centre, top, FrontOutline);
    city.Set(centre, top - 4, WarmLight);
}

void DrawSpire(Picture& city, int centre, int top, int base) {
    for (int y = top; y <= base; ++y) {
        const int half = (y - top) / 6;
        city.Line(centre - half, y, centre + half, y, BackWalls[0]);
        city.Set(centre - half, y, BackOutline);
        city.Set(centre + half, y, BackOutline);
    }
}

void DrawHighRise(Picture& city, int left, int right, int top, Random& random) {
    const Building tower{left, right, top, RoofStyle::Flat, qRgb(44, 46, 58), BackOutline, 0.0};
    DrawBuilding(city, tower, random);
    for (int y = top + 2; y <= Ground - 2; y += 2)
        for (int x = left + 2; x <= right - 2; x += 2)
            if (random.Chance(0.3)) city.Set(x, y, random.Chance(0.5) ? ColdLight : WarmLight);
    city.Set((left + right) / 2, top - 1, qRgb(255, 40, 40)); // the warning light for aircraft
}

// ---- the rows of buildings

// The back row leaves no gap, so the sky ends on row LowestRoof at the latest.
void DrawBackRow(Picture& city, Random& random) {
    for (int left = 0; left < Width;) {
        const int width = random.Int(7, 22);
        const int top = random.Int(13, LowestRoof - 1);
        const RoofStyle style = random.Chance(0.3) ? RoofStyle::Gable : RoofStyle::Flat;
        const QRgb wall = BackWalls[size_t(random.Int(0, 2))];
        DrawBuilding(city, {left, left + width, top, style, wall, BackOutline, 0.12}, random);
        left += width;
    }
}

void DrawLandmarks(Picture& city, Random& random) {
    DrawSpire(city, 36, 3, 22);
    DrawDome(city, 142, 8);
    DrawSpire(city, 196, 6, 20);
    DrawHighRise(city, 446, 458, 4, random);
    DrawSpire(city, 392, 9, 22);
}

// Lower houses in front, with gaps for the parks; stays clear of the tower's park.
void DrawFrontRow(Picture& city, Random& random) {
    for (int left = random.Int(0, 6); left < Width;) {
        const int width = random.Int(9, 26);
        const bool park = (left + width > 222 && left < 308) || random.Chance(0.12);
        if (!park) {
            const int top = random.Int(24, 33);
            const QRgb wall = FrontWalls[size_t(random.Int(0, 2))];
            DrawBuilding(city,
                         {left, left + width, top, RoofStyle::Mansard, wall, FrontOutline, 0.3},
                         random);
        }
        left += width + random.Int(0, 3);
    }
}

// ---- trees, river and quay

void DrawTree(Picture& city, int cx, int cy, int radius) {
    constexpr QRgb Dark = qRgb(18, 62, 30), Mid = qRgb(30, 92, 42), Light = qRgb(56, 128, 62);
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const int dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy > radius * radius + radius) continue;
            const bool lit = dx + dy < -radius / 2;
            city.Set(x, y, lit ? Light : (dx + dy > radius / 2 ? Dark : Mid));
        }
}

void DrawParks(Picture& city, Random& random) {
    for (int x = 222; x < 308; x += random.Int(4, 7))
        DrawTree(city, x, random.Int(37, 41), random.Int(3, 5));
    for (int k = 0; k < 9; ++k) {
        const int centre = random.Int(0, Width - 1);
        for (int x = centre - 10; x < centre + 10; x += random.Int(3, 6))
            DrawTree(city, x, random.Int(39, 42), random.Int(2, 4));
    }
    for (int x = 2; x < Width; x += random.Int(9, 16))
        DrawTree(city, x, 44, 2);
}

void DrawRiver(Picture& city, Random& random) {
    constexpr QRgb Water = qRgb(24, 40, 96), Ripple = qRgb(40, 66, 140), Sheen = qRgb(74, 104, 180);
    city.FillRect(0, RiverTop, Width, QuayTop - RiverTop, Water);
    for (int y = RiverTop; y < QuayTop; ++y)
        for (int x = random.Int(0, 9); x < Width; x += random.Int(6, 16))
            city.Line(x, y, x + random.Int(1, 4), y, random.Chance(0.25) ? Sheen : Ripple);
    // The lights of the far bank, drawn out and broken up by the water.
    constexpr std::array<QRgb, 3> Reflection = {WarmLight, qRgb(200, 172, 84), qRgb(130, 120, 110)};
    for (int x = random.Int(0, 8); x < Width; x += random.Int(9, 22))
        for (int y = RiverTop; y < QuayTop - 1; ++y)
            if (y == RiverTop || random.Chance(0.6))
                city.Set(x, y, Reflection[size_t(std::min(2, (y - RiverTop) / 2))]);
}

void DrawQuay(Picture& city, Random& random) {
    constexpr QRgb Stone = qRgb(58, 56, 66), Coping = qRgb(118, 114, 128), Joint = qRgb(46, 44, 54);
    city.FillRect(0, QuayTop, Width, Height - QuayTop, Stone);
    city.Line(0, QuayTop, Width - 1, QuayTop, Coping);
    for (int y = QuayTop + 2; y < Height; y += 2)
        for (int x = (y / 2) % 2 * 3; x < Width; x += 6)
            city.Set(x, y, Joint);
    for (int x = random.Int(3, 9); x < Width; x += 14) {
        city.Set(x, QuayTop - 1, WarmLight);
        city.Set(x, QuayTop + 1, qRgb(150, 128, 70));
    }
}

void PaintSky(Picture& city) {
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            city.Set(x, y, y <= LowestRoof ? Purple : Base);
}

// The colour of the bottom-left pixel is the one the band leaves out.
void MarkKeyCorner(Picture& city) {
    city.Line(0, Height - 1, 2, Height - 1, Purple);
    city.Line(0, Height - 2, 1, Height - 2, Purple);
    city.Set(0, Height - 3, Purple);
}

} // namespace

Picture DrawSkyline() {
    Picture city(Width, Height);
    Random random(2001);
    PaintSky(city);
    DrawBackRow(city, random);
    DrawLandmarks(city, random);
    DrawFrontRow(city, random);
    DrawParks(city, random);
    DrawRiver(city, random);
    DrawQuay(city, random);
    MarkKeyCorner(city);
    return city;
}

} // namespace Draw
