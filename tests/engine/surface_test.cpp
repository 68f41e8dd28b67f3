#include <sprites/qt/image.h>
#include <sprites/surface.h>

#include <internal/vector_width.h>

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>

using namespace Sprites;

namespace {

std::unique_ptr<TBitmap> Filled(int32_t w, int32_t h, TColor c) {
    auto b = std::make_unique<TBitmap>(w, h);
    b->Canvas().Brush.Color = c;
    b->Canvas().FillRect(b->GetRect());
    return b;
}

} // namespace

TEST(Rectangles, IntersectAndUnion) {
    TRect r;
    EXPECT_TRUE(IntersectRect(r, Rect(0, 0, 10, 10), Rect(5, 5, 20, 20)));
    EXPECT_EQ(r, Rect(5, 5, 10, 10));
    EXPECT_FALSE(IntersectRect(r, Rect(0, 0, 10, 10), Rect(10, 0, 20, 10))); // edges touch
    EXPECT_EQ(r, TRect{});
    EXPECT_FALSE(IntersectRect(r, Rect(10, 10, 0, 0), Rect(0, 0, 20, 20))); // inside out

    EXPECT_TRUE(UnionRect(r, Rect(0, 0, 2, 2), Rect(5, 6, 7, 8)));
    EXPECT_EQ(r, Rect(0, 0, 7, 8));
    EXPECT_TRUE(UnionRect(r, TRect{}, Rect(5, 6, 7, 8))); // an empty side gives the other
    EXPECT_EQ(r, Rect(5, 6, 7, 8));
    EXPECT_FALSE(UnionRect(r, TRect{}, TRect{}));
    EXPECT_EQ(Bounds(3, 4, 10, 20), Rect(3, 4, 13, 24));
}

TEST(Colours, PartsAndPixelRoundTrip) {
    const TColor c = RGB(140, 100, 190);
    EXPECT_EQ(c, 0x00BE648Cu);
    EXPECT_EQ(GetRValue(c), 140);
    EXPECT_EQ(GetGValue(c), 100);
    EXPECT_EQ(GetBValue(c), 190);
    TBitmap b(2, 2);
    b.SetPixel(1, 1, c);
    EXPECT_EQ(b.Pixel(1, 1), c);
    EXPECT_EQ(b.Pixel(0, 0), clBlack); // new pixels are black
    EXPECT_EQ(b.Pixel(5, 5), clBlack); // outside
}

struct CopyCase {
    TCopyMode mode;
    TColor dest, source, expected;
};

class CopyModes : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyModes, CombineBitByBit) {
    const CopyCase c = GetParam();
    auto dest = Filled(4, 4, c.dest);
    auto source = Filled(4, 4, c.source);
    dest->Canvas().CopyMode = c.mode;
    dest->Canvas().CopyRect(Rect(1, 1, 3, 3), source->Canvas(), Rect(0, 0, 2, 2));
    EXPECT_EQ(dest->Pixel(1, 1), c.expected);
    EXPECT_EQ(dest->Pixel(2, 2), c.expected);
    EXPECT_EQ(dest->Pixel(0, 0), c.dest);
    EXPECT_EQ(dest->Pixel(3, 3), c.dest);
    // Alpha stays opaque whatever the mode, so the window shows what the bitmap holds.
    EXPECT_EQ(Sprites::QtPlatform::ImageOf(*dest).pixel(1, 1) >> 24, 0xFFu);
}

INSTANTIATE_TEST_SUITE_P(Table, CopyModes,
                         testing::Values(CopyCase{SRCCOPY, 0x123456, 0xABCDEF, 0xABCDEF},
                                         CopyCase{SRCAND, 0x0F0F0F, 0x3355FF, 0x03050F},
                                         CopyCase{SRCPAINT, 0x0F0000, 0x00F00F, 0x0FF00F},
                                         CopyCase{SRCINVERT, 0xFFFFFF, 0x00FF00, 0xFF00FF},
                                         CopyCase{SRCINVERT, 0x123456, 0x123456, 0x000000}));

namespace {

// Copies go four pixels to a vector, or eight where the processor has AVX2: CHECK runs at both
// (at four twice on a processor without it).
template <class Check> void AtEveryVectorWidth(const Check& check) {
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "eight pixels to a vector" : "four pixels to a vector");
        const bool before = Sprites::Raster::ChooseWideVectors(wide);
        check();
        Sprites::Raster::ChooseWideVectors(before);
    }
}

// Rows of any width, each pixel combined once with its own source pixel: widths below, at and
// between the vector widths, in every mode (exclusive or undoes a pixel done twice).
void CombineEveryWidthInEveryMode() {
    const auto colour = [](int32_t x, int32_t y, uint32_t salt) {
        return TColor((uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u ^ salt) & 0xFFFFFF);
    };
    const auto combine = [](TCopyMode mode, TColor d, TColor s) -> TColor {
        switch (mode) {
        case SRCAND:
            return d & s;
        case SRCPAINT:
            return d | s;
        case SRCINVERT:
            return d ^ s;
        default:
            return s;
        }
    };
    constexpr int32_t W = 48, H = 3;
    for (const TCopyMode mode : {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT})
        for (int32_t width = 1; width <= 37; ++width) {
            TBitmap dest(W, H), source(W, H);
            for (int32_t y = 0; y < H; ++y)
                for (int32_t x = 0; x < W; ++x) {
                    dest.SetPixel(x, y, colour(x, y, 0x5A5A5A));
                    source.SetPixel(x, y, colour(x, y, 0x1234567));
                }
            dest.Canvas().CopyMode = mode;
            dest.Canvas().CopyRect(Rect(5, 1, 5 + width, 3), source.Canvas(),
                                   Rect(3, 0, 3 + width, 2));
            for (int32_t y = 0; y < H; ++y)
                for (int32_t x = 0; x < W; ++x) {
                    const bool inside = y >= 1 && x >= 5 && x < 5 + width;
                    const TColor before = colour(x, y, 0x5A5A5A);
                    const TColor expected =
                        inside ? combine(mode, before, colour(x - 2, y - 1, 0x1234567)) : before;
                    ASSERT_EQ(dest.Pixel(x, y), expected) << "mode " << int(mode) << ", width "
                                                          << width << ", pixel " << x << ", " << y;
                }
        }
}

} // namespace

TEST(Copies, EveryWidthCombinesEachPixelOnceInEveryMode) {
    AtEveryVectorWidth(CombineEveryWidthInEveryMode);
}

namespace {

// A sprite of any width goes through its mask pixel by pixel: (scene and mask) or image.
void MaskEveryWidth() {
    constexpr int32_t W = 48, H = 3, S = 37;
    TBitmap mask(S, 2), image(S, 2);
    mask.SetMonochrome(true);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < S; ++x) {
            const bool transparent = (x * 7 + y * 3) % 5 < 2;
            mask.SetPixel(x, y, transparent ? clWhite : clBlack);
            image.SetPixel(x, y,
                           transparent ? clBlack : RGB(uint8_t(6 * x + 1), uint8_t(90 + y), 7));
        }
    const auto sceneAt = [](int32_t x, int32_t y) {
        return RGB(uint8_t(5 * x), uint8_t(40 * y), 99);
    };
    for (int32_t width = 1; width <= S; ++width) {
        TBitmap scene(W, H);
        scene.Canvas().Brush.Color = clWhite;
        scene.Canvas().Font.Color = clBlack;
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x)
                scene.SetPixel(x, y, sceneAt(x, y));
        scene.Canvas().MaskedCopy(Rect(4, 1, 4 + width, 3), mask, image, Rect(0, 0, width, 2));
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x) {
                const bool inside = y >= 1 && x >= 4 && x < 4 + width;
                const TColor expected =
                    inside ? (sceneAt(x, y) & mask.Pixel(x - 4, y - 1)) | image.Pixel(x - 4, y - 1)
                           : sceneAt(x, y);
                ASSERT_EQ(scene.Pixel(x, y), expected)
                    << "width " << width << ", pixel " << x << ", " << y;
            }
    }
}

} // namespace

TEST(Copies, MaskedCopyOfEveryWidthPutsEachPixelThroughItsMask) {
    AtEveryVectorWidth(MaskEveryWidth);
}

// The same modes when the copy stretches: every destination pixel combines with its nearest
// source pixel.
TEST_P(CopyModes, CombineBitByBitWhenStretching) {
    const CopyCase c = GetParam();
    auto dest = Filled(4, 4, c.dest);
    auto source = Filled(2, 2, c.source);
    dest->Canvas().CopyMode = c.mode;
    dest->Canvas().CopyRect(Rect(0, 0, 4, 4), source->Canvas(), Rect(0, 0, 1, 1));
    EXPECT_EQ(dest->Pixel(0, 0), c.expected);
    EXPECT_EQ(dest->Pixel(3, 3), c.expected);
}

// A copy within one bitmap whose rectangles overlap reads every source pixel before it is
// overwritten, in each of the four directions.
TEST(Copies, OverlappingCopyWithinOneBitmapMovesTheOriginalPixels) {
    const auto colourAt = [](int32_t x, int32_t y) {
        return RGB(uint8_t(20 * x + 1), uint8_t(20 * y + 1), 9);
    };
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 1}}) {
        TBitmap b(8, 6);
        for (int32_t y = 0; y < 6; ++y)
            for (int32_t x = 0; x < 8; ++x)
                b.SetPixel(x, y, colourAt(x, y));
        const TRect from = Rect(2, 2, 6, 5);
        b.Canvas().CopyRect(Rect(2 + dx, 2 + dy, 6 + dx, 5 + dy), b.Canvas(), from);
        for (int32_t y = from.Top; y < from.Bottom; ++y)
            for (int32_t x = from.Left; x < from.Right; ++x)
                ASSERT_EQ(b.Pixel(x + dx, y + dy), colourAt(x, y))
                    << "shift " << dx << ", " << dy << " at " << x << ", " << y;
    }
}

TEST(Copies, ClipToBothBitmapsAtEveryEdge) {
    struct Case {
        TRect dest, source;
        std::set<std::pair<int, int>> painted; // destination pixels that change
    };
    const Case cases[] = {
        // partly left of / above the destination
        {Rect(-1, -1, 1, 1), Rect(0, 0, 2, 2), {{0, 0}}},
        // partly right of / below the destination
        {Rect(3, 3, 5, 5), Rect(0, 0, 2, 2), {{3, 3}}},
        // source partly outside its bitmap: those destination pixels stay as they were
        {Rect(0, 0, 2, 2), Rect(-1, -1, 1, 1), {{1, 1}}},
        {Rect(2, 0, 4, 2), Rect(3, 0, 5, 2), {{2, 0}, {2, 1}}},
        // wholly outside either bitmap
        {Rect(10, 10, 12, 12), Rect(0, 0, 2, 2), {}},
        {Rect(0, 0, 2, 2), Rect(-5, -5, -3, -3), {}},
        // inside out
        {Rect(2, 2, 0, 0), Rect(2, 2, 0, 0), {}},
    };
    for (const Case& c : cases) {
        auto dest = Filled(4, 4, clBlack);
        auto source = Filled(4, 4, clWhite);
        dest->Canvas().CopyRect(c.dest, source->Canvas(), c.source);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(dest->Pixel(x, y), c.painted.count({x, y}) ? clWhite : clBlack)
                    << "dest " << c.dest.Left << "," << c.dest.Top << " pixel " << x << "," << y;
    }
}

TEST(Copies, ColourOntoMonochromeKeysOnTheSourceBrush) {
    auto image = Filled(3, 1, clLime);
    image->SetPixel(1, 0, clBlack);
    image->SetPixel(2, 0, RGB(0, 254, 0));
    image->Canvas().Brush.Color = clLime;
    TBitmap mask(3, 1);
    mask.SetMonochrome(true);
    mask.Canvas().Draw(0, 0, *image);
    EXPECT_EQ(mask.Pixel(0, 0), clWhite);
    EXPECT_EQ(mask.Pixel(1, 0), clBlack);
    EXPECT_EQ(mask.Pixel(2, 0), clBlack); // only the exact colour keys
}

TEST(Copies, MonochromeOntoColourTakesBrushAndFont) {
    TBitmap mask(2, 1);
    mask.SetMonochrome(true);
    mask.SetPixel(0, 0, clWhite);
    auto dest = Filled(2, 1, clBlack);
    dest->Canvas().Brush.Color = clLime; // white arrives as the brush colour
    dest->Canvas().Font.Color = clRed;   // black as the font colour
    dest->Canvas().Draw(0, 0, mask);
    EXPECT_EQ(dest->Pixel(0, 0), clLime);
    EXPECT_EQ(dest->Pixel(1, 0), clRed);
}

TEST(Copies, MaskThenImagePutsAFrameOverAScene) {
    // The two block copies every sprite is drawn with: (scene and mask) or image.
    auto scene = Filled(2, 1, RGB(10, 20, 30));
    TBitmap mask(2, 1);
    mask.SetMonochrome(true);
    mask.SetPixel(0, 0, clWhite); // transparent
    TBitmap image(2, 1);
    image.SetPixel(1, 0, clYellow); // opaque
    scene->Canvas().CopyMode = SRCAND;
    scene->Canvas().Draw(0, 0, mask);
    scene->Canvas().CopyMode = SRCPAINT;
    scene->Canvas().Draw(0, 0, image);
    EXPECT_EQ(scene->Pixel(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(scene->Pixel(1, 0), clYellow);
}

// A sprite drawn through its mask in one pass puts on the scene exactly what the two copies
// put there, wherever it stands: inside, partly past each edge, or wholly beyond one.
TEST(Copies, MaskedCopyInOnePassIsTheTwoCopiesAtEveryEdge) {
    constexpr int32_t W = 12, H = 8, S = 4; // the scene, the sprite's square
    TBitmap mask(S, S);
    mask.SetMonochrome(true);
    TBitmap image(S, S);
    for (int32_t y = 0; y < S; ++y)
        for (int32_t x = 0; x < S; ++x) {
            const bool transparent = (x + y) % 3 == 0;
            mask.SetPixel(x, y, transparent ? clWhite : clBlack);
            image.SetPixel(x, y, transparent ? clBlack : RGB(uint8_t(40 * x + 9), 200, 7));
        }
    // As the scene buffers keep them, so a mask passes onto the scene unchanged.
    const auto scene = [] {
        auto b = Filled(W, H, RGB(10, 20, 30));
        b->Canvas().Brush.Color = clWhite;
        b->Canvas().Font.Color = clBlack;
        return b;
    };
    const std::pair<int32_t, int32_t> places[] = {
        {4, 2}, {W - 2, 2}, {-2, 2}, {4, H - 2}, {4, -2}, {W - 1, H - 1}, {W, 2}, {-S, 2},
    };
    for (const auto& [x, y] : places) {
        const TRect dest = Bounds(x, y, S, S);
        auto onePass = scene();
        onePass->Canvas().MaskedCopy(dest, mask, image, mask.GetRect());
        auto twoCopies = scene();
        twoCopies->Canvas().CopyMode = SRCAND;
        twoCopies->Canvas().CopyRect(dest, mask.Canvas(), mask.GetRect());
        twoCopies->Canvas().CopyMode = SRCPAINT;
        twoCopies->Canvas().CopyRect(dest, image.Canvas(), image.GetRect());
        for (int32_t py = 0; py < H; ++py)
            for (int32_t px = 0; px < W; ++px)
                ASSERT_EQ(onePass->Pixel(px, py), twoCopies->Pixel(px, py))
                    << "sprite at " << x << ", " << y << ", pixel " << px << ", " << py;
    }
}

TEST(Copies, StretchRepeatsPixelsAndLeavesOutTheKeyOfATransparentPicture) {
    TBitmap picture(2, 2);
    picture.SetPixel(0, 0, clRed);
    picture.SetPixel(1, 0, clYellow);
    picture.SetPixel(0, 1, clPurple); // bottom-left: the key
    picture.SetPixel(1, 1, clPurple);
    picture.Transparent = true;
    auto dest = Filled(4, 4, clBlue);
    dest->Canvas().StretchDraw(Rect(0, 0, 4, 4), picture);
    EXPECT_EQ(dest->Pixel(0, 0), clRed);
    EXPECT_EQ(dest->Pixel(1, 1), clRed);
    EXPECT_EQ(dest->Pixel(3, 0), clYellow);
    EXPECT_EQ(dest->Pixel(0, 3), clBlue); // purple left out
    EXPECT_EQ(dest->Pixel(3, 2), clBlue);

    picture.Transparent = false;
    dest->Canvas().StretchDraw(Rect(0, 0, 1, 1), picture); // shrinks by dropping pixels
    EXPECT_EQ(dest->Pixel(0, 0), clRed);
    dest->Canvas().StretchDraw(Rect(0, 0, 4, 4), picture);
    EXPECT_EQ(dest->Pixel(0, 3), clPurple);
}

// Wider than int32_t holds, as the union of a sprite's old and new place can be: neither
// copy may overflow, and the stretch keeps its true scale.
TEST(Copies, RectanglesReachingAcrossTheWholeIntRange) {
    const TRect whole = Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    auto source = Filled(4, 4, clWhite);
    auto dest = Filled(4, 4, clBlack);
    dest->Canvas().CopyRect(whole, source->Canvas(), whole); // equal sizes: pixel for pixel
    EXPECT_EQ(dest->Pixel(0, 0), clWhite);
    EXPECT_EQ(dest->Pixel(3, 3), clWhite);

    TBitmap picture(2, 1);
    picture.SetPixel(0, 0, clRed);
    picture.SetPixel(1, 0, clYellow);
    dest->Canvas().StretchDraw(Rect(INT32_MIN, 0, INT32_MAX, 1), picture);
    // The bitmap lies at the middle of that rectangle: it gets the middle of the picture.
    EXPECT_EQ(dest->Pixel(0, 0), clYellow);
    EXPECT_EQ(dest->Pixel(3, 0), clYellow);
}

// An image without columns has null scan lines: nothing may be copied from or to them.
TEST(Bitmaps, ResizeKeepsThePixelsInBothSizesThroughAZeroWidth) {
    auto bitmap = Filled(3, 2, clRed);
    bitmap->SetSize(4, 3);
    EXPECT_EQ(bitmap->Pixel(2, 1), clRed);
    EXPECT_EQ(bitmap->Pixel(3, 2), clBlack); // new pixels are black
    bitmap->SetSize(0, 3);
    EXPECT_EQ(bitmap->Width(), 0);
    bitmap->SetSize(2, 3);
    EXPECT_EQ(bitmap->Pixel(1, 1), clBlack);
}

TEST(Lines, LeaveOutTheEndPoint) {
    auto b = Filled(5, 5, clBlack);
    b->Canvas().Pen.Color = clWhite;
    b->Canvas().MoveTo(0, 2);
    b->Canvas().LineTo(4, 2);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(b->Pixel(x, 2), clWhite) << x;
    EXPECT_EQ(b->Pixel(4, 2), clBlack);
    b->Canvas().MoveTo(1, 0);
    b->Canvas().LineTo(1, 0); // a line to its own start draws nothing
    EXPECT_EQ(b->Pixel(1, 0), clBlack);
}

TEST(Ellipses, OutlineWithPenFillWithBrushUnlessClear) {
    auto b = Filled(21, 21, clBlack);
    TCanvas& c = b->Canvas();
    c.Pen.Color = clRed;
    c.Brush.Style = bsClear;
    c.Ellipse(0, 0, 21, 21);
    EXPECT_EQ(b->Pixel(10, 0), clRed); // top of the outline
    EXPECT_EQ(b->Pixel(10, 10), clBlack);
    c.Brush = TBrush{clYellow, bsSolid};
    c.Ellipse(0, 0, 21, 21);
    EXPECT_EQ(b->Pixel(10, 10), clYellow);
    EXPECT_EQ(b->Pixel(0, 0), clBlack); // corners stay outside
}

TEST(Text, OnLimeLeavesExactlyTwoColoursAndCellSizeFits) {
    auto b = Filled(60, 40, clLime);
    TCanvas& c = b->Canvas();
    c.Font.Height = 27;
    c.Font.Color = clRed;
    c.Brush.Style = bsClear;
    c.TextOut(2, 2, "W");
    std::set<TColor> colours;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            colours.insert(b->Pixel(x, y));
    EXPECT_EQ(colours, (std::set<TColor>{clLime, clRed}));
    EXPECT_GT(c.TextWidth("W"), 15);
    EXPECT_GT(c.TextWidth("WW"), c.TextWidth("W"));
    EXPECT_GE(c.TextHeight("W"), 27);
}

TEST(Damage, CollectsTheTilesAScreenCanvasChanges) {
    TDamage damage;
    auto screen = Filled(100, 100, clBlack);
    auto source = Filled(100, 100, clWhite);
    screen->Canvas().Damage = &damage;
    screen->Canvas().CopyRect(Rect(-5, 10, 5, 20), source->Canvas(), Rect(0, 0, 10, 10));
    EXPECT_FALSE(damage.Empty());
    const auto rects = damage.Take();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], Rect(0, 0, 32, 32)); // clipped to the screen, then to its tile
    EXPECT_TRUE(damage.Empty());
    EXPECT_TRUE(damage.Take().empty());
}

namespace {

int64_t CoveredArea(const std::vector<TRect>& rects) {
    int64_t area = 0;
    for (const TRect& r : rects)
        area += int64_t(r.Width()) * r.Height();
    return area;
}

// Every pixel of `changed` lies in one of the rectangles (a spark across a tile edge may
// straddle two).
bool Covers(const std::vector<TRect>& rects, const TRect& changed) {
    for (int32_t y = changed.Top; y < changed.Bottom; ++y)
        for (int32_t x = changed.Left; x < changed.Right; ++x)
            if (std::none_of(rects.begin(), rects.end(), [&](const TRect& r) {
                    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
                }))
                return false;
    return true;
}

// Sparks of 7 x 7 at odd places, some across tile edges.
std::vector<TRect> ScatteredSparks() {
    std::vector<TRect> sparks;
    for (int i = 0; i < 60; ++i)
        sparks.push_back(Bounds(i * 37 % 590, i * 23 % 370, 7, 7));
    return sparks;
}

} // namespace

TEST(Damage, SmallerTilesHandOverTighterRectanglesThatStillCoverEveryChange) {
    const std::vector<TRect> sparks = ScatteredSparks();
    int64_t coarser = std::numeric_limits<int64_t>::max();
    for (const int32_t tile : {32, 16, 8}) {
        TDamage damage(tile);
        EXPECT_EQ(damage.TileSize(), tile);
        for (const TRect& spark : sparks)
            damage.Add(spark);
        const std::vector<TRect> rects = damage.Take();
        for (const TRect& spark : sparks)
            EXPECT_TRUE(Covers(rects, spark)) << tile;
        for (const TRect& r : rects) // on the grid of this tile size
            EXPECT_TRUE(r.Left % tile == 0 && r.Top % tile == 0 && r.Right % tile == 0 &&
                        r.Bottom % tile == 0)
                << tile;
        EXPECT_LT(CoveredArea(rects), coarser) << tile;
        coarser = CoveredArea(rects);
    }
    EXPECT_EQ(TDamage().TileSize(), 32);
}

TEST(Damage, ChangingTheTileSizeKeepsDamageNotYetTaken) {
    TDamage damage;
    damage.Add(Rect(40, 40, 44, 44));
    damage.SetTileSize(8); // the 32-px tile marked so far stays marked, now in 8-px tiles
    damage.Add(Rect(100, 4, 103, 7));
    EXPECT_EQ(damage.Take(), (std::vector<TRect>{Rect(96, 0, 104, 8), Rect(32, 32, 64, 64)}));
    damage.SetTileSize(0); // no tile of no pixels
    EXPECT_EQ(damage.TileSize(), 1);
    damage.Add(Rect(5, 6, 7, 8));
    EXPECT_EQ(damage.Take(), (std::vector<TRect>{Rect(5, 6, 7, 8)}));
}

TEST(Damage, MergesRunsOfTilesIntoFewRectangles) {
    TDamage damage;
    damage.Add(Rect(0, 0, 8, 8));
    damage.Add(Rect(40, 0, 48, 8));       // the next tile of the same row: one run
    damage.Add(Rect(200, 200, 208, 208)); // far away: a rectangle of its own
    damage.Add(Rect(0, 40, 60, 100));     // the same span on the rows below: merged
    auto rects = damage.Take();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], Rect(0, 0, 64, 128));
    EXPECT_EQ(rects[1], Rect(192, 192, 224, 224));

    // Many scattered sparks: every one covered, nothing far from them.
    for (int i = 0; i < 100; ++i)
        damage.Add(Bounds(i * 40 % 600, (i % 7) * 50, 8, 8));
    rects = damage.Take();
    for (int i = 0; i < 100; ++i) {
        const TRect spark = Bounds(i * 40 % 600, (i % 7) * 50, 8, 8);
        EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const TRect& r) {
            TRect overlap;
            return IntersectRect(overlap, r, spark) && overlap == spark;
        })) << i;
    }
    // ... and every tile handed over holds part of a spark.
    for (const TRect& r : rects)
        for (int32_t y = r.Top; y < r.Bottom; y += 32)
            for (int32_t x = r.Left; x < r.Right; x += 32) {
                bool touched = false;
                for (int i = 0; i < 100 && !touched; ++i) {
                    TRect overlap;
                    touched = IntersectRect(overlap, Bounds(x, y, 32, 32),
                                            Bounds(i * 40 % 600, (i % 7) * 50, 8, 8));
                }
                EXPECT_TRUE(touched) << x << "," << y;
            }
}
