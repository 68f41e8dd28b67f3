// The night sky painter and the backdrop it makes with the skyline.

#include "core/parts/pictures.h"
#include "core/parts/sky.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using Sprites::RGB;
using Sprites::TBitmap;
using Sprites::TColor;
using Sprites::TRect;
using Uoskeva::GradientStep;
using Uoskeva::PaintSky;

constexpr TColor Untouched = RGB(1, 2, 3);
constexpr TColor Glow = RGB(140, 100, 190);

// A canvas larger than the rectangles painted on it, so that what a style paints outside its
// rectangle shows.
struct TSkyCanvas {
    TBitmap Bitmap{24, 16};
    TSkyCanvas() {
        Bitmap.Canvas().Brush.Color = Untouched;
        Bitmap.Canvas().FillRect(Bitmap.GetRect());
    }
    TColor At(int32_t x, int32_t y) const { return Bitmap.Pixel(x, y); }
    bool AllUntouched() const {
        for (int32_t y = 0; y < Bitmap.Height(); ++y)
            for (int32_t x = 0; x < Bitmap.Width(); ++x)
                if (At(x, y) != Untouched) return false;
        return true;
    }
};

bool Inside(const TRect& r, int32_t x, int32_t y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

// ---------------------------------------------------------------- colour steps

TEST(GradientStep, TruncatesEachChannelTowardZero) {
    const TColor from = Glow, to = Sprites::clBlack;
    EXPECT_EQ(GradientStep(from, to, 0, 605), Glow);
    EXPECT_EQ(GradientStep(from, to, 1, 605), Glow) << "ring 1";
    EXPECT_EQ(GradientStep(from, to, 605, 605), Sprites::clBlack) << "ring 605";
    // -700 / 605 and -950 / 605 truncate to -1 (flooring would give -2), -500 / 605 to 0.
    EXPECT_EQ(GradientStep(from, to, 5, 605), RGB(139, 100, 189));
    EXPECT_EQ(GradientStep(RGB(0, 10, 200), RGB(255, 10, 0), 1, 2), RGB(127, 10, 100));
}

// ---------------------------------------------------------------- what is painted at all

TEST(PaintSky, RectanglesThinnerThanTwoPixelsPaintNothing) {
    const TRect cases[] = {{2, 2, 3, 12}, {2, 2, 20, 3}, {5, 5, 5, 9}, {9, 9, 4, 4}};
    for (int32_t style : {0, 1, 2, 3, 4, 5}) {
        for (const TRect& r : cases) {
            TSkyCanvas sky;
            PaintSky(sky.Bitmap.Canvas(), style, r, Sprites::clWhite, Sprites::clRed);
            EXPECT_TRUE(sky.AllUntouched()) << "style " << style << " width " << r.Width();
        }
    }
}

TEST(PaintSky, OtherStylesOnlyFillWithToColor) {
    const TRect r{3, 2, 13, 9};
    for (int32_t style : {0, 6, -1}) {
        TSkyCanvas sky;
        PaintSky(sky.Bitmap.Canvas(), style, r, Sprites::clWhite, Sprites::clRed);
        for (int32_t y = 0; y < 16; ++y)
            for (int32_t x = 0; x < 24; ++x)
                ASSERT_EQ(sky.At(x, y), Inside(r, x, y) ? Sprites::clRed : Untouched)
                    << "style " << style << " at " << x << "," << y;
    }
}

TEST(PaintSky, EqualColoursGiveOneColourInEveryStyle) {
    const TRect r{3, 2, 13, 11};
    const TColor colour = RGB(20, 40, 80);
    for (int32_t style = 1; style <= 5; ++style) {
        TSkyCanvas sky;
        PaintSky(sky.Bitmap.Canvas(), style, r, colour, colour);
        for (int32_t y = r.Top; y < r.Bottom; ++y)
            for (int32_t x = r.Left; x < r.Right; ++x)
                ASSERT_EQ(sky.At(x, y), colour) << "style " << style << " at " << x << "," << y;
    }
}

// ---------------------------------------------------------------- the line styles

const TColor From = RGB(200, 0, 100);
const TColor To = RGB(0, 250, 0);

TEST(PaintSky, LeftToRightDrawsOneLineMoreThanTheRectHolds) {
    TSkyCanvas sky;
    const TRect r{5, 2, 15, 8}; // 10 wide: 11 lines, the last at x = Right
    PaintSky(sky.Bitmap.Canvas(), 1, r, From, To);
    for (int32_t b = 0; b <= 10; ++b)
        for (int32_t y = r.Top; y < r.Bottom; ++y)
            ASSERT_EQ(sky.At(r.Left + b, y), GradientStep(From, To, b, 10)) << "line " << b;
    EXPECT_EQ(sky.At(r.Right, r.Top), To);
    EXPECT_EQ(sky.At(r.Right, r.Bottom), Untouched) << "lines leave out their end point";
    EXPECT_EQ(sky.At(r.Right + 1, r.Top), Untouched);
    EXPECT_EQ(sky.At(r.Left - 1, r.Top), Untouched);
}

TEST(PaintSky, TopToBottomDrawsOneLineMoreThanTheRectHolds) {
    TSkyCanvas sky;
    const TRect r{4, 3, 12, 13}; // 10 high: 11 lines, the last at y = Bottom
    PaintSky(sky.Bitmap.Canvas(), 3, r, From, To);
    for (int32_t c = 0; c <= 10; ++c)
        for (int32_t x = r.Left; x < r.Right; ++x)
            ASSERT_EQ(sky.At(x, r.Top + c), GradientStep(From, To, c, 10)) << "line " << c;
    EXPECT_EQ(sky.At(r.Right, r.Bottom), Untouched) << "lines leave out their end point";
    EXPECT_EQ(sky.At(r.Left, r.Bottom + 1), Untouched);
}

TEST(PaintSky, CentreLineStylesSpreadOutwardBothWays) {
    {
        TSkyCanvas sky;
        const TRect r{4, 2, 14, 7}; // W 10: centre x 9, half 5, outermost lines at 4 and 14
        PaintSky(sky.Bitmap.Canvas(), 2, r, From, To);
        for (int32_t b = 0; b <= 5; ++b) {
            EXPECT_EQ(sky.At(9 + b, 2), GradientStep(From, To, b, 5)) << "right " << b;
            EXPECT_EQ(sky.At(9 - b, 6), GradientStep(From, To, b, 5)) << "left " << b;
        }
        EXPECT_EQ(sky.At(9, 7), Untouched);
    }
    {
        TSkyCanvas sky;
        const TRect r{2, 3, 9, 12}; // H 9: centre y 7, half 4
        PaintSky(sky.Bitmap.Canvas(), 4, r, From, To);
        for (int32_t c = 0; c <= 4; ++c) {
            EXPECT_EQ(sky.At(2, 7 + c), GradientStep(From, To, c, 4)) << "down " << c;
            EXPECT_EQ(sky.At(8, 7 - c), GradientStep(From, To, c, 4)) << "up " << c;
        }
        EXPECT_EQ(sky.At(9, 7), Untouched);
        EXPECT_EQ(sky.At(2, 12), Untouched);
    }
}

// ---------------------------------------------------------------- rings

// A pixel of the glow belongs to one of the rings around radius d, within the overlap of the
// 2-pixel pen.
void ExpectRingNear(const TBitmap& b, int32_t x, int32_t y, int32_t d) {
    std::set<TColor> near;
    for (int32_t k = d - 2; k <= d + 2; ++k)
        near.insert(GradientStep(Glow, 0, k, 605));
    EXPECT_TRUE(near.count(b.Pixel(x, y))) << "ring " << d << " at " << x << "," << y;
}

TEST(PaintSky, RingsGrowOnePixelPerStepAlongTheLongerSide) {
    TBitmap sky(605, 386);
    PaintSky(sky.Canvas(), 5, Sprites::Rect(0, 120, 605, 506), Glow, Sprites::clBlack);
    ExpectRingNear(sky, 302, 313, 3); // the centre has the colour of the first rings
    for (int32_t d : {10, 100, 250, 300}) {
        ExpectRingNear(sky, 302 - d, 313, d);
        ExpectRingNear(sky, 302 + d, 313, d);
    }
    // Vertically ring d reaches (d * 386) div 605.
    for (int32_t d : {100, 300, 450})
        ExpectRingNear(sky, 302, 313 - d * 386 / 605, d);
    EXPECT_EQ(sky.Canvas().Brush.Style, Sprites::bsClear);
    EXPECT_EQ(sky.Canvas().Pen.Width, 2);
    EXPECT_EQ(sky.Canvas().Pen.Color, Sprites::clBlack) << "the last ring's colour";
}

// ---------------------------------------------------------------- the backdrop

class Backdrop : public testing::Test {
  protected:
    Backdrop() {
        Uoskeva::PaintBackdrop(Bitmap, Pictures.Image13.Picture);
        // What the sky alone gives, to compare the band's see-through parts with.
        SkyOnly.Canvas().FillRect(SkyOnly.GetRect());
        SkyOnly.Canvas().Brush.Color = Sprites::clBlack;
        SkyOnly.Canvas().FillRect(SkyOnly.GetRect());
        PaintSky(SkyOnly.Canvas(), 5, Sprites::Rect(0, 120, 605, 506), Glow, Sprites::clBlack);
    }

    static int Brightness(TColor c) {
        return Sprites::GetRValue(c) + Sprites::GetGValue(c) + Sprites::GetBValue(c);
    }

    Uoskeva::TPictures Pictures;
    TBitmap Bitmap{605, 386};
    TBitmap SkyOnly{605, 386};
};

TEST_F(Backdrop, GlowsLowOverTheCityAndFadesUpAndSideways) {
    ExpectRingNear(Bitmap, 302, 313, 3);
    for (int32_t step = 1; step < 12; ++step) {
        EXPECT_LE(Brightness(Bitmap.Pixel(302 - 25 * step, 313)),
                  Brightness(Bitmap.Pixel(302 - 25 * (step - 1), 313)));
        EXPECT_LE(Brightness(Bitmap.Pixel(302, 313 - 25 * step)),
                  Brightness(Bitmap.Pixel(302, 313 - 25 * (step - 1))));
    }
    // The top corners lie on rings near the outermost, all but black.
    for (int32_t x : {0, 604})
        EXPECT_LE(Brightness(Bitmap.Pixel(x, 0)), 30) << "x " << x;
}

TEST_F(Backdrop, SkylineFillsTheBottomWithItsSkyLeftOut) {
    const TBitmap& skyline = Pictures.Image13.Picture;
    for (int32_t y = 0; y < 386; ++y)
        for (int32_t x = 0; x < 605; ++x)
            ASSERT_NE(Bitmap.Pixel(x, y), RGB(128, 0, 128)) << x << "," << y;
    // Above the band and along its top row (all sky) the painted glow is untouched.
    for (int32_t y : {0, 200, 325, 326})
        for (int32_t x = 0; x < 605; ++x)
            ASSERT_EQ(Bitmap.Pixel(x, y), SkyOnly.Pixel(x, y)) << x << "," << y;
    // Below the roofs every pixel comes from the same row of the skyline.
    for (int32_t row : {30, 45, 50, 59}) {
        std::set<TColor> colours;
        for (int32_t x = 0; x < 520; ++x)
            colours.insert(skyline.Pixel(x, row));
        for (int32_t x = 4; x < 605; ++x)
            ASSERT_TRUE(colours.count(Bitmap.Pixel(x, 326 + row))) << x << "," << row;
    }
}

} // namespace
