// The engine under calls a careful user could write at the edges of its API: sizes that
// cannot be allocated, lines and pens at the ends of the integer range, pools of any count,
// and the list operations only the pool itself may use.

#include <sprites/album.h>
#include <sprites/pool.h>
#include <sprites/surface.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

using namespace Sprites;

// What users must not call is out of their reach: a sprite linked twice would make the draw
// list a loop, one unlinked twice would drop the list, and a pool made without an album has
// no toons to load.
template <class Pool> constexpr bool UsersCanLink = requires(Pool& pool, TSprite* s) {
    pool.Link(s);
};
template <class Pool> constexpr bool UsersCanUnlink = requires(Pool& pool, TSprite* s) {
    pool.Unlink(s);
};
static_assert(!UsersCanLink<TPool> && !UsersCanUnlink<TPool>);
static_assert(!std::is_constructible_v<TPool, int32_t>);
static_assert(!std::is_default_constructible_v<TPool::TAlbumKey>);

namespace {

// The pixels of the bitmap that are not black, row by row.
std::vector<bool> Painted(const TBitmap& b) {
    std::vector<bool> painted;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            painted.push_back(b.Pixel(x, y) != clBlack);
    return painted;
}

// The line as the canvas has always drawn it: every point from the start to the end (left
// out) that lies within the pen's width of the bitmap (a negative width narrows that band),
// each one a pen square of the width (at least 1) centred on it.
void ModelLine(TBitmap& b, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int32_t penWidth) {
    const int64_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int64_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const int64_t w = std::max(1, penWidth);
    int64_t err = dx + dy;
    const auto near = [&](int64_t c, int32_t size) {
        return c >= -penWidth && c < size + penWidth;
    };
    while (x0 != x1 || y0 != y1) {
        if (near(x0, b.Width()) && near(y0, b.Height()))
            for (int64_t y = y0 - w / 2; y < y0 - w / 2 + w; ++y)
                for (int64_t x = x0 - w / 2; x < x0 - w / 2 + w; ++x)
                    if (x >= 0 && y >= 0 && x < b.Width() && y < b.Height())
                        b.SetPixel(int32_t(x), int32_t(y), clWhite);
        const int64_t e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

} // namespace

TEST(BitmapSize, ASizeThatCannotBeAllocatedGivesAnEmptyBitmapLikeTheConstructor) {
    // Bytes past the int64 range, and just past the cap that keeps a 32-bit address space safe.
    for (const auto& [w, h] : {std::pair{INT32_MAX, INT32_MAX}, std::pair{1 << 16, 1 << 15}}) {
        const TBitmap made(w, h);
        EXPECT_EQ(made.GetRect(), TRect{});
        TBitmap resized(4, 3);
        resized.SetSize(w, h);
        EXPECT_EQ(resized.GetRect(), TRect{});
        EXPECT_EQ(resized.Words(), nullptr);
        resized.Canvas().FillRect(Rect(0, 0, 10, 10)); // draws nothing, touches nothing
        resized.SetSize(2, 2);
        EXPECT_EQ(resized.Pixel(1, 1), clBlack);
    }
}

// Lines from far outside, clipped before they are walked: every pixel as the full walk
// draws it, for many slopes, directions and pen widths; pens wider than 32 fill only the
// strips each step adds to the last square.
TEST(Lines, AClippedLineDrawsTheSamePixelsAsTheFullWalk) {
    struct TPens {
        int32_t Narrowest, Widest, Lines;
    };
    std::mt19937 random(15);
    for (const TPens pens : {TPens{-2, 20, 400}, TPens{30, 60, 60}}) {
        std::uniform_int_distribution<int32_t> coordinate(-400, 440),
            pen(pens.Narrowest, pens.Widest);
        for (int32_t n = 0; n < pens.Lines; ++n) {
            const int32_t x0 = coordinate(random), y0 = coordinate(random);
            const int32_t x1 = coordinate(random), y1 = coordinate(random), width = pen(random);
            TBitmap drawn(40, 30), model(40, 30);
            drawn.Canvas().Pen = TPen{clWhite, width};
            drawn.Canvas().MoveTo(x0, y0);
            drawn.Canvas().LineTo(x1, y1);
            ModelLine(model, x0, y0, x1, y1, width);
            ASSERT_EQ(Painted(drawn), Painted(model))
                << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ") pen " << width;
        }
    }
}

// Each of these walked some four billion points before the clip.
TEST(Lines, LinesAcrossTheWholeIntegerRangeDrawOnlyWhatTheBitmapShows) {
    TBitmap b(16, 12);
    b.Canvas().Pen = TPen{clWhite, 1};
    b.Canvas().MoveTo(INT32_MIN, 5);
    b.Canvas().LineTo(INT32_MAX, 5);
    b.Canvas().MoveTo(INT32_MIN, INT32_MIN);
    b.Canvas().LineTo(INT32_MAX, INT32_MAX);
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            EXPECT_EQ(b.Pixel(x, y) != clBlack, y == 5 || x == y) << x << ", " << y;
}

TEST(Lines, PensAtTheEndsOfTheIntegerRangeCoverAllOrNothing) {
    TBitmap b(16, 12);
    b.Canvas().Pen = TPen{clWhite, INT32_MIN};
    b.Canvas().MoveTo(INT32_MIN, 3);
    b.Canvas().LineTo(INT32_MAX, 3);
    EXPECT_EQ(b.Pixel(5, 3), clBlack);
    b.Canvas().Pen.Width = INT32_MAX;
    b.Canvas().MoveTo(INT32_MAX, INT32_MIN);
    b.Canvas().LineTo(INT32_MIN, INT32_MAX);
    EXPECT_EQ(Painted(b), std::vector<bool>(16 * 12, true));
}

// Both the glyphs and the background of their cell, with either brush style.
TEST(Text, TextAtTheFarEndsOfTheIntegerRangeDrawsNothing) {
    for (const TBrushStyle style : {bsClear, bsSolid}) {
        TBitmap b(16, 12);
        b.Canvas().Brush = TBrush{clWhite, style};
        b.Canvas().Font.Color = clWhite;
        for (const auto& [x, y] :
             {std::pair{0, INT32_MAX}, {INT32_MAX, 0}, {INT32_MIN, 0}, {INT32_MIN, INT32_MIN}})
            b.Canvas().TextOut(x, y, "W");
        EXPECT_EQ(Painted(b), std::vector<bool>(16 * 12, false)) << "brush style " << int(style);
    }
}

TEST(PoolCount, ACountAboveTheBoundGivesThePoolOfTheBound) {
    TBitmap graphic(8, 8), screen(8, 8);
    TAlbum album(screen.Canvas(), graphic);
    TPool* pool = nullptr;
    EXPECT_NO_THROW(pool = album.NewPool(INT32_MAX));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Count, MaxPoolCount);
    EXPECT_EQ(pool->Slots.size(), size_t(MaxPoolCount) + 1);
    EXPECT_TRUE(pool->NewSprite(MaxPoolCount, 0));
    EXPECT_FALSE(pool->NewSprite(MaxPoolCount + 1, 0));
}
