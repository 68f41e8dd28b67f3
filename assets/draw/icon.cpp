// The program's icon: a warm burst over the lit tower on a rounded night-blue tile. A desktop
// shows it at 64 and at 32 pixels, so every shape is bold enough to survive halving: the tower
// is a solid silhouette with only a hint of lattice, the burst a bright heart with rays that
// swell toward it. The tile and tower are symmetric about the middle of the 64 pixels, between
// columns 31 and 32; only the burst breaks that, as a real one would.

#include "pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Draw {
namespace {

constexpr int Size = 64;
constexpr double Middle = 31.5;
constexpr double Pi = 3.14159265358979323846;

// ---- the tile

constexpr int TileInset = 2;
constexpr double CornerRadius = 10.0;
constexpr QRgb Rim = qRgb(58, 66, 122);
// Top to bottom; the sky lightens toward the horizon behind the tower.
constexpr std::array<QRgb, 6> SkyBands = {qRgb(12, 14, 40), qRgb(15, 18, 48), qRgb(18, 22, 56),
                                          qRgb(22, 27, 64), qRgb(26, 32, 72), qRgb(31, 38, 82)};

// How far outside the tile's rounded edge a pixel centre lies (negative inside).
double TileOutside(int x, int y) {
    const double low = TileInset + CornerRadius;
    const double high = Size - TileInset - CornerRadius;
    const double px = x + 0.5, py = y + 0.5;
    const double dx = std::max({low - px, 0.0, px - high});
    const double dy = std::max({low - py, 0.0, py - high});
    return std::hypot(dx, dy) - CornerRadius;
}

// The bands meet in a row of checkerboard so the step reads as a blend, not a seam.
QRgb SkyAt(int x, int y) {
    const int bandHeight = (Size - 2 * TileInset) / int(SkyBands.size());
    const int row = y - TileInset;
    const int band = std::clamp(row / bandHeight, 0, int(SkyBands.size()) - 1);
    const bool seam = row % bandHeight == 0 && band > 0;
    return SkyBands[size_t(seam && (x + y) % 2 ? band - 1 : band)];
}

void DrawTile(Picture& icon) {
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const double outside = TileOutside(x, y);
            if (outside > 0) continue;
            icon.Set(x, y, outside > -1.0 ? Rim : SkyAt(x, y));
        }
}

// Placed by hand, clear of the burst and the tower, so none of them reads as a stray spark.
void DrawStars(Picture& icon) {
    constexpr std::array<std::array<int, 2>, 7> Stars = {
        {{8, 10}, {13, 29}, {6, 41}, {54, 8}, {57, 27}, {50, 38}, {11, 52}}};
    for (const auto& [x, y] : Stars)
        icon.Set(x, y, qRgb(150, 150, 196));
    icon.Set(54, 8, qRgb(214, 204, 232));
    icon.Set(8, 10, qRgb(214, 204, 232));
}

// ---- the tower, in the lilac of its big picture

constexpr QRgb Glint = qRgb(240, 236, 250);
constexpr QRgb Bright = qRgb(214, 204, 232);
constexpr QRgb Beam = qRgb(180, 170, 204);
constexpr QRgb Brace = qRgb(144, 134, 172);

constexpr int TowerTop = 33;
constexpr int TowerBottom = 58;
constexpr std::array<int, 2> Platforms = {47, 53};

// Half the tower's width at each row, measured from the middle; the platforms stick out.
double TowerHalfWidth(int y) {
    if (y < 37) return 1.0;                                                // spire
    if (y < 39) return 2.0;                                                // top cabin
    if (y < 47) return 2.0 + 2.5 * std::pow((y - 39) / 8.0, 1.6);          // upper shaft
    if (y == 47) return 6.0;                                               // second platform
    if (y < 53) return 4.0 + 2.5 * (y - 48) / 4.0;                         // middle
    if (y == 53) return 9.0;                                               // first platform
    return 7.0 + 4.0 * std::pow((y - 53) / double(TowerBottom - 53), 1.3); // legs
}

// The great arch between the legs.
bool UnderArch(int x, int y) {
    const double dx = (x + 0.5 - Middle) / 5.0, dy = (y + 0.5 - 59.5) / 5.0;
    return y > 53 && dx * dx + dy * dy < 1.0;
}

QRgb TowerPixel(int x, int y) {
    const double half = TowerHalfWidth(y);
    const double offset = std::abs(x + 0.5 - Middle);
    if (y == Platforms[0] || y == Platforms[1]) return offset < half - 1 ? Glint : Bright;
    if (y == Platforms[0] + 1 || y == Platforms[1] + 1) return Brace;
    if (offset > half - 1 || y == TowerTop || UnderArch(x, y - 1) || UnderArch(x + 1, y) ||
        UnderArch(x - 1, y))
        return Bright;
    if (y < 39) return Beam;
    // Diagonal braces, mirrored about the middle so they cross into X's.
    const int column = int(std::floor(offset));
    return (column + y) % 4 == 0 ? Brace : Beam;
}

void DrawTower(Picture& icon) {
    for (int y = TowerTop; y <= TowerBottom; ++y)
        for (int x = 0; x < Size; ++x) {
            if (std::abs(x + 0.5 - Middle) > TowerHalfWidth(y) || UnderArch(x, y)) continue;
            icon.Set(x, y, TowerPixel(x, y));
        }
}

// The dark ground the tower stands on, below the lighter sky at the horizon.
void DrawGround(Picture& icon) {
    constexpr QRgb Ground = qRgb(14, 16, 36);
    for (int y = TowerBottom + 1; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (TileOutside(x, y) <= -1.0) icon.Set(x, y, Ground);
}

// ---- the burst, in the warm colours of the big stars

constexpr int BurstX = 31;
constexpr int BurstY = 17;

// Hot near the heart, cooling outward.
constexpr std::array<QRgb, 5> Heat = {qRgb(255, 255, 200), qRgb(255, 236, 64), qRgb(255, 180, 0),
                                      qRgb(240, 104, 0), qRgb(214, 32, 0)};

struct Point {
    int X;
    int Y;
};

// Sixteen rays a sixteenth of a turn apart, so every one is a clean pixel staircase: the first
// quarter turn by hand, the rest by turning it. The long rays (even k) carry the shape at 32
// pixels, the short ones fill it out at 64.
constexpr int RayCount = 16;
Point RayDirection(int k) {
    constexpr std::array<Point, 4> QuarterTurn = {{{2, 0}, {2, 1}, {1, 1}, {1, 2}}};
    Point direction = QuarterTurn[size_t(k % 4)];
    for (int turn = 0; turn < k / 4; ++turn)
        direction = {-direction.Y, direction.X};
    return direction;
}

// A ray's point at roughly `reach` pixels from the heart, on its exact staircase.
Point AlongRay(Point direction, double reach) {
    const double length = std::hypot(direction.X, direction.Y);
    return {BurstX + int(std::lround(direction.X * reach / length)),
            BurstY + int(std::lround(direction.Y * reach / length))};
}

constexpr double RayStart = 3.0;
constexpr double LongRay = 11.0;
constexpr double ShortRay = 8.0;

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// The long rays swell toward the heart, so they still read when the icon is halved.
void ThickenRay(Picture& icon, Point direction, double length) {
    const int sx = Sign(direction.X), sy = Sign(direction.Y);
    const std::array<Point, 2> sides = sx == 0   ? std::array<Point, 2>{{{1, 0}, {-1, 0}}}
                                       : sy == 0 ? std::array<Point, 2>{{{0, 1}, {0, -1}}}
                                                 : std::array<Point, 2>{{{sx, 0}, {0, sy}}};
    const Point from = AlongRay(direction, RayStart);
    const Point to = AlongRay(direction, length * 0.55);
    for (const Point side : sides)
        icon.Line(from.X + side.X, from.Y + side.Y, to.X + side.X, to.Y + side.Y, Heat[2]);
}

void DrawRay(Picture& icon, Point direction, double length) {
    const std::array<double, 4> stops = {RayStart, length * 0.45, length * 0.75, length};
    for (size_t k = 0; k + 1 < stops.size(); ++k) {
        const Point from = AlongRay(direction, stops[k]);
        const Point to = AlongRay(direction, stops[k + 1]);
        icon.Line(from.X, from.Y, to.X, to.Y, Heat[k + 1]);
    }
    const Point tip = AlongRay(direction, length);
    icon.Set(tip.X, tip.Y, Heat[4]);
    const Point head = AlongRay(direction, length + 2.0);
    icon.Set(head.X, head.Y, Heat[0]);
}

void DrawRays(Picture& icon) {
    for (int k = 0; k < RayCount; k += 2)
        ThickenRay(icon, RayDirection(k), LongRay);
    for (int k = 0; k < RayCount; ++k)
        DrawRay(icon, RayDirection(k), k % 2 ? ShortRay : LongRay);
}

bool FreeAround(const Picture& icon, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb colour = icon.Get(x + dx, y + dy);
            if (std::find(Heat.begin(), Heat.end(), colour) != Heat.end()) return false;
        }
    return true;
}

// Loose sparks between the rays, so the burst reads as fire and not as a drawn star.
void DrawSparks(Picture& icon) {
    Random random(2001);
    for (int placed = 0, tries = 0; placed < 18 && tries < 400; ++tries) {
        const double angle = random.Unit() * 2 * Pi;
        const double reach = 6.0 + 8.0 * random.Unit();
        const int x = BurstX + int(std::lround(reach * std::cos(angle)));
        const int y = BurstY + int(std::lround(reach * std::sin(angle)));
        if (!FreeAround(icon, x, y)) continue;
        icon.Set(x, y, Heat[size_t(random.Int(1, 4))]);
        ++placed;
    }
}

void DrawHeart(Picture& icon) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const double distance = std::hypot(dx, dy);
            if (distance > 2.9) continue;
            icon.Set(BurstX + dx, BurstY + dy,
                     distance < 1.0 ? White : Heat[distance < 2.0 ? 0 : 1]);
        }
}

void DrawBurst(Picture& icon) {
    DrawRays(icon);
    DrawSparks(icon);
    DrawHeart(icon);
}

} // namespace

Picture DrawIcon() {
    Picture icon(Size, Size);
    DrawTile(icon);
    DrawStars(icon);
    DrawGround(icon);
    DrawTower(icon);
    DrawBurst(icon);
    return icon;
}

bool SaveSeeThrough(const Picture& picture, const std::string& path) {
    QImage image(picture.Width(), picture.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const QRgb colour = picture.Get(x, y);
            image.setPixel(x, y, qRgb(0, 0, 0) == colour ? qRgba(0, 0, 0, 0) : colour);
        }
    return image.save(QString::fromStdString(path), "PNG");
}

} // namespace Draw
