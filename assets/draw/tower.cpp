// The tower, lit in pale lilac-grey. It is drawn as trusses (two edges with cross-braced
// panels between them), from the spire down to the feet, and made exactly symmetric by
// mirroring its left half. Everything black stays see-through.

#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace Draw {
namespace {

constexpr int Width = 89;
constexpr int Height = 229;
constexpr int Middle = 44;

constexpr QRgb Glint = qRgb(240, 236, 250);
constexpr QRgb Bright = qRgb(214, 204, 232);
constexpr QRgb Beam = qRgb(180, 170, 204);
constexpr QRgb Brace = qRgb(144, 134, 172);
constexpr QRgb Shade = qRgb(104, 96, 132);

using EdgeCurve = std::function<double(int)>;

// A frame between two edges, cross-braced in panels about as tall as a column is wide.
struct Truss {
    int Top;
    int Bottom;
    EdgeCurve Left;
    EdgeCurve Right;
    int Columns;
    bool Heavy = false; // doubled outer edge, for the parts that carry the load
};

double Mirror(double x) {
    return double(2 * Middle) - x;
}
int Round(double x) {
    return int(std::lround(x));
}

double ColumnX(const Truss& truss, int y, int column) {
    const double left = truss.Left(y);
    return left + (truss.Right(y) - left) * column / truss.Columns;
}

void DrawPanel(Picture& tower, const Truss& truss, int top, int bottom) {
    tower.Line(Round(truss.Left(top)), top, Round(truss.Right(top)), top, Beam);
    for (int c = 0; c < truss.Columns; ++c) {
        const int a0 = Round(ColumnX(truss, top, c)), a1 = Round(ColumnX(truss, top, c + 1));
        const int b0 = Round(ColumnX(truss, bottom, c)), b1 = Round(ColumnX(truss, bottom, c + 1));
        tower.Line(a0, top, b1, bottom, Brace);
        tower.Line(a1, top, b0, bottom, Brace);
        if (c > 0) tower.Line(a0, top, b0, bottom, Beam);
    }
}

void DrawEdges(Picture& tower, const Truss& truss) {
    for (int y = truss.Top; y <= truss.Bottom; ++y) {
        const int left = Round(truss.Left(y)), right = Round(truss.Right(y));
        tower.Set(left, y, Bright);
        tower.Set(right, y, Bright);
        if (truss.Heavy) tower.Set(left + 1, y, Beam);
    }
}

void DrawTruss(Picture& tower, const Truss& truss) {
    for (int top = truss.Top; top < truss.Bottom;) {
        const double width = truss.Right(top) - truss.Left(top);
        const int height = std::clamp(Round(width / truss.Columns), 3, 12);
        const int bottom = std::min(top + height, truss.Bottom);
        DrawPanel(tower, truss, top, bottom);
        top = bottom;
    }
    DrawEdges(tower, truss);
}

// ---- the parts, top to bottom

void DrawSpire(Picture& tower) {
    tower.Line(Middle, 0, Middle, 13, Bright);
    tower.Set(Middle, 0, Glint);
    tower.Line(Middle - 1, 5, Middle + 1, 5, Beam);
    tower.Line(Middle - 1, 9, Middle - 1, 13, Beam);
    tower.Line(Middle + 1, 9, Middle + 1, 13, Beam);
    tower.FillRect(Middle - 2, 14, 5, 4, Beam);
    tower.Line(Middle - 2, 14, Middle + 2, 14, Bright);
}

void DrawTopCabin(Picture& tower) {
    tower.FillRect(Middle - 5, 18, 11, 7, Beam);
    tower.Line(Middle - 5, 18, Middle + 5, 18, Glint);
    for (int x = Middle - 4; x <= Middle + 4; x += 2)
        tower.Line(x, 20, x, 22, Shade);
    tower.Line(Middle - 5, 24, Middle + 5, 24, Bright);
}

double UpperLeft(int y) {
    return 40.0 - 10.0 * std::pow(double(y - 25) / 113.0, 1.7);
}
double MiddleLeft(int y) {
    return 29.0 - 12.0 * std::pow(double(y - 145) / 35.0, 1.3);
}
double UpperRight(int y) {
    return Mirror(UpperLeft(y));
}
// Below the second platform the four legs part: the inner edges open up toward the ground.
double MiddleInner(int y) {
    return Middle - 11.0 * std::sqrt(std::max(0, y - 152) / 28.0);
}
double LegLeft(int y) {
    return 16.0 - 16.0 * std::pow(double(y - 190) / 36.0, 1.6);
}
double LegInner(int y) {
    return 31.0 - 11.0 * double(y - 190) / 36.0;
}
double CentreLine(int) {
    return Middle;
}

// A gallery: a bright deck over a railing of posts and a shaded underside.
void DrawPlatform(Picture& tower, int left, int top, int height) {
    const int right = 2 * Middle - left;
    tower.Line(left, top, right, top, Glint);
    for (int y = top + 1; y < top + height - 2; ++y)
        for (int x = left; x <= right; ++x)
            tower.Set(x, y, (x - left) % 3 == 0 ? Beam : ((y - top) % 2 ? Shade : Black));
    tower.Line(left, top + height - 2, right, top + height - 2, Bright);
    tower.Line(left + 2, top + height - 1, right - 2, top + height - 1, Shade);
}

// The great arch that joins the legs: everything under it is open.
void CutArch(Picture& tower) {
    constexpr double Rx = 24.5, Ry = 34.0, Cy = 229.0;
    for (int y = 190; y < Height; ++y)
        for (int x = 0; x <= Middle; ++x) {
            const double dx = (x - Middle) / Rx, dy = (y - Cy) / Ry;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r < 1.0)
                tower.Set(x, y, Black);
            else if (r < 1.11)
                tower.Set(x, y, r < 1.05 ? Glint : Bright);
        }
}

void DrawFeet(Picture& tower) {
    tower.FillRect(0, Height - 2, 21, 2, Beam);
    tower.Line(0, Height - 2, 20, Height - 2, Bright);
}

void MirrorLeftHalf(Picture& tower) {
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Middle; ++x)
            tower.Set(2 * Middle - x, y, tower.Get(x, y));
}

// ---- the year, in white on a see-through band across the tower's middle

using Glyph = std::array<const char*, 7>;
constexpr Glyph Two = {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
constexpr Glyph Zero = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
constexpr Glyph One = {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};

void DrawGlyph(Picture& tower, const Glyph& glyph, int left, int top) {
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            if (glyph[size_t(y)][x] == '#') tower.Set(left + x, top + y, White);
}

void DrawYear(Picture& tower) {
    constexpr int Top = 108, Left = Middle - 11;
    tower.FillRect(Left - 1, Top - 1, 25, 9, Black);
    const std::array<const Glyph*, 4> year = {&Two, &Zero, &Zero, &One};
    for (size_t k = 0; k < year.size(); ++k)
        DrawGlyph(tower, *year[k], Left + 6 * int(k), Top);
}

} // namespace

Picture DrawTower() {
    Picture tower(Width, Height);
    DrawSpire(tower);
    DrawTopCabin(tower);
    DrawTruss(tower, {25, 138, UpperLeft, UpperRight, 2});
    DrawPlatform(tower, 26, 139, 6);
    DrawTruss(tower, {145, 180, MiddleLeft, MiddleInner, 2, true});
    DrawPlatform(tower, 14, 181, 9);
    DrawTruss(tower, {190, 204, LegInner, CentreLine, 2});
    DrawTruss(tower, {190, 226, LegLeft, LegInner, 2, true});
    CutArch(tower);
    DrawFeet(tower);
    MirrorLeftHalf(tower);
    DrawYear(tower);
    return tower;
}

} // namespace Draw
