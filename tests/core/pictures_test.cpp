// The built-in pictures: their sizes, frame grids and see-through parts, what each shows as
// far as the show relies on it, and the catalogue the show registers from them.

#include "core/parts/pictures.h"
#include <sprites/album.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Sprites::RGB;
using Sprites::TBitmap;
using Sprites::TColor;
using Uoskeva::TImage;
using Uoskeva::TPictures;

constexpr TColor Black = Sprites::clBlack;
constexpr TColor White = Sprites::clWhite;
constexpr TColor Purple = RGB(128, 0, 128);

// The pictures are built once, on the first call, and every test reads that one const set. A test
// that needs a changed picture must work on a copy of its own.
const TPictures& Pictures() {
    static const TPictures pictures;
    return pictures;
}

// K counts from 1, as the star names do. Zero or nine would be outside the list, and at() throws
// instead of reading past it. The reference points into the shared set, so it outlives the local
// vector.
const TImage& Star(int k) {
    const TPictures& p = Pictures();
    const std::vector<const TImage*> stars = {&p.Image1, &p.Image2, &p.Image3, &p.Image4,
                                              &p.Image5, &p.Image6, &p.Image7, &p.Image8};
    return *stars.at(size_t(k - 1));
}

// X and Y count from the corner of the frame that was asked for, not from the strip's. The strip's
// pixel (31, 3), read as part of the frame whose left is 24, becomes (7, 3).
struct TLit {
    int32_t X;
    int32_t Y;
    TColor Colour;
};

// The pixels that show (anything but pure black) in a frame of a strip.
std::vector<TLit> LitPixels(const TBitmap& picture, int32_t left, int32_t top, int32_t width,
                            int32_t height) {
    std::vector<TLit> lit;
    for (int32_t y = top; y < top + height; ++y)
        for (int32_t x = left; x < left + width; ++x)
            if (picture.Pixel(x, y) != Black)
                lit.push_back({x - left, y - top, picture.Pixel(x, y)});
    return lit;
}

// An empty list gives -1, left of any real column, so an upper bound on the result passes on an
// empty frame. Callers that rely on such a bound must check for emptiness as well.
int32_t MaxX(const std::vector<TLit>& lit) {
    int32_t m = -1;
    for (const TLit& p : lit)
        m = std::max(m, p.X);
    return m;
}

// An empty list gives 1 << 30, which meets any lower bound but fails an upper one. MaxX - MinX on
// an empty list is then hugely negative, yet still fits in 32 bits.
int32_t MinX(const std::vector<TLit>& lit) {
    int32_t m = 1 << 30;
    for (const TLit& p : lit)
        m = std::min(m, p.X);
    return m;
}

int32_t LastRow(const std::vector<TLit>& lit) {
    int32_t m = -1;
    for (const TLit& p : lit)
        m = std::max(m, p.Y);
    return m;
}

// ---------------------------------------------------------------- sizes

TEST(PictureAssets, EveryHolderHasItsPictureSize) {
    const TPictures& p = Pictures();
    // Four frames stand side by side in the strips: 38 is 4 × 8 plus six spare columns, 128 is 4 ×
    // 32, and the flame's 64 is 4 × 16.
    struct {
        const TImage* Holder;
        int32_t Width;
        int32_t Height;
    } const cases[] = {
        {&p.Image1, 38, 8},    {&p.Image2, 38, 8},   {&p.Image3, 38, 8},    {&p.Image4, 38, 8},
        {&p.Image5, 38, 8},    {&p.Image6, 38, 8},   {&p.Image7, 128, 32},  {&p.Image8, 128, 32},
        {&p.Image11, 89, 229}, {&p.Image12, 64, 36}, {&p.Image13, 520, 60},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Holder->Width(), c.Width);
        EXPECT_EQ(c.Holder->Height(), c.Height);
        EXPECT_FALSE(c.Holder->Picture.Monochrome());
    }
}

TEST(PictureAssets, OnlyTheSkylineIsFlaggedTransparent) {
    const TPictures& p = Pictures();
    // The holder and its bitmap each carry a flag, so both are checked. The key here is purple,
    // while the toons use black.
    EXPECT_TRUE(p.Image13.Transparent);
    EXPECT_TRUE(p.Image13.Picture.Transparent);
    EXPECT_EQ(p.Image13.Picture.TransparentColor(), Purple);
    for (int k = 1; k <= 8; ++k)
        EXPECT_FALSE(Star(k).Picture.Transparent) << "star" << k;
    EXPECT_FALSE(p.Image11.Picture.Transparent);
    EXPECT_FALSE(p.Image12.Picture.Transparent);
}

// ---------------------------------------------------------------- small sparks

TEST(SparkStrips, ShrinkAndDriftRightToOnePixelAtSevenThree) {
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("star" + std::to_string(k));
        const TBitmap& strip = Star(k).Picture;
        const auto f1 = LitPixels(strip, 0, 0, 8, 8);
        const auto f2 = LitPixels(strip, 8, 0, 8, 8);
        const auto f3 = LitPixels(strip, 16, 0, 8, 8);
        const auto f4 = LitPixels(strip, 24, 0, 8, 8);
        EXPECT_GE(f1.size(), 14u);
        EXPECT_LE(f1.size(), 19u);
        // A difference of 4 between the outer columns means a span of 5, since both ends count.
        EXPECT_LE(MaxX(f1) - MinX(f1), 4) << "frame 1 fits in 5 x 5";
        EXPECT_LE(MinX(f1), 1) << "frame 1 sits at the cell's left";
        EXPECT_GE(f2.size(), 10u);
        EXPECT_LE(f2.size(), 13u);
        EXPECT_GE(f3.size(), 5u);
        EXPECT_LE(f3.size(), 7u);
        EXPECT_GE(MinX(f3), 4) << "frame 3 sits at the cell's right";
        // This has to stop the test on failure, because the next lines index the first element.
        ASSERT_EQ(f4.size(), 1u);
        EXPECT_EQ(f4[0].X, 7);
        EXPECT_EQ(f4[0].Y, 3);
        // The width of 6 ends the reading exactly at the picture's edge: 32 + 6 = 38.
        EXPECT_TRUE(LitPixels(strip, 32, 0, 6, 8).empty()) << "columns 32 to 37 are unused";
    }
}

TEST(SparkStrips, UseOnlyTheirNamedColours) {
    const TColor red = Sprites::clRed, yellow = Sprites::clYellow, lime = Sprites::clLime,
                 aqua = Sprites::clAqua, blue = Sprites::clBlue;
    // Entry k - 1 belongs to star k. Sets are compared whole, so a missing colour fails as surely
    // as an extra one, while the order inside the braces means nothing.
    const std::vector<std::set<TColor>> colours = {
        {White, yellow}, {yellow, White},      {red, White},
        {lime, aqua},    {red, yellow, White}, {aqua, blue},
    };
    for (int k = 1; k <= 6; ++k) {
        std::set<TColor> used;
        // A width of 32 takes in all four frames at once, since a colour may be absent from the
        // smaller ones. Black never enters the set because LitPixels drops it.
        for (const TLit& p : LitPixels(Star(k).Picture, 0, 0, 32, 8))
            used.insert(p.Colour);
        EXPECT_EQ(used, colours[size_t(k - 1)]) << "star" << k;
    }
}

// ---------------------------------------------------------------- large bursts

TEST(BurstStrips, ThinOutFrameByFrameInTheirColours) {
    // About holds the approximate count of lit pixels in each of the four frames.
    struct {
        int Star;
        std::vector<size_t> About;
    } const cases[] = {{7, {71, 37, 29, 14}}, {8, {96, 52, 34, 15}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("star" + std::to_string(c.Star));
        const TBitmap& strip = Star(c.Star).Picture;
        std::vector<TLit> all;
        for (int32_t f = 0; f < 4; ++f) {
            const auto lit = LitPixels(strip, 32 * f, 0, 32, 32);
            // The margin is 15 % plus one pixel, so that small frames are not held too tightly: 71
            // accepts 60 to 82, and 14 accepts 11 to 17.
            EXPECT_NEAR(double(lit.size()), double(c.About[size_t(f)]),
                        0.15 * double(c.About[size_t(f)]) + 1)
                << "frame " << f + 1;
            all.insert(all.end(), lit.begin(), lit.end());
        }
        std::map<TColor, size_t> count;
        for (const TLit& p : all)
            ++count[p.Colour];
        // The size must be read before the loop below, because count[colour] adds a zero entry for
        // a colour that is absent. Three entries, each of the named colours well represented,
        // leave no room for a fourth.
        EXPECT_EQ(count.size(), 3u) << "red, yellow and white only";
        for (TColor colour : {White, Sprites::clRed, Sprites::clYellow})
            EXPECT_GT(count[colour], all.size() / 10);
        if (c.Star == 7) {
            EXPECT_GT(count[White], all.size() / 2) << "mostly white";
        } else {
            // With three colours, each above about a fifth, none can hold much more than three
            // fifths.
            for (const auto& [colour, n] : count)
                EXPECT_GT(n, all.size() / 5) << "about equal";
        }
    }
}

// ---------------------------------------------------------------- tower

TEST(TowerPicture, SpireStandsAtTheTopCentre) {
    const TBitmap& tower = Pictures().Image11.Picture;
    for (int32_t y = 0; y < 18; ++y) {
        const auto row = LitPixels(tower, 0, y, 89, 1);
        // The two bounds below would both pass on an empty row, where MinX is 1 << 30 and MaxX is
        // -1, so emptiness is ruled out first.
        ASSERT_FALSE(row.empty()) << "row " << y;
        EXPECT_GE(MinX(row), 42) << "row " << y;
        EXPECT_LE(MaxX(row), 46) << "row " << y;
        // Column 44 is the exact middle of 89, with 44 columns on either side.
        EXPECT_NE(tower.Pixel(44, y), Black) << "the mast shows all the way up, row " << y;
    }
}

TEST(TowerPicture, LegsStandOnTheBottomRowWithTheArchOpenBetweenThem) {
    const TBitmap& tower = Pictures().Image11.Picture;
    const int32_t bottom = 228;
    for (int32_t x = 0; x <= 20; ++x)
        EXPECT_NE(tower.Pixel(x, bottom), Black) << "x " << x;
    // The right leg mirrors the left about column 44: 88 - 20 = 68. The open span is symmetrical
    // too, from 22 to 66, and columns 21 and 67 are left free to go either way.
    for (int32_t x = 68; x <= 88; ++x)
        EXPECT_NE(tower.Pixel(x, bottom), Black) << "x " << x;
    for (int32_t x = 22; x <= 66; ++x)
        EXPECT_EQ(tower.Pixel(x, bottom), Black) << "x " << x;
    // Up the legs, their outer edges show on every row and the arch's span stays open.
    for (int32_t y = 195; y <= bottom; ++y) {
        const auto row = LitPixels(tower, 0, y, 89, 1);
        ASSERT_FALSE(row.empty());
        EXPECT_LE(MinX(row), 16) << "row " << y;
        EXPECT_GE(MaxX(row), 72) << "row " << y;
        // Rows 195 to 199 are held only to their outer edges; the centre must be open from row 200
        // down.
        if (y >= 200) {
            EXPECT_EQ(tower.Pixel(44, y), Black) << "under the arch, row " << y;
        }
    }
}

TEST(TowerPicture, IsALatticeWithTheYearInWhiteAcrossItsMiddle) {
    const TBitmap& tower = Pictures().Image11.Picture;
    int32_t white = 0;
    for (int32_t y = 0; y < 229; ++y)
        for (int32_t x = 0; x < 89; ++x)
            if (tower.Pixel(x, y) == White) {
                ++white;
                // White is reserved for the digits: a single white pixel elsewhere on the tower
                // fails. The box is centred on the mast, as (28 + 60) / 2 = 44.
                EXPECT_TRUE(y >= 95 && y <= 135 && x >= 28 && x <= 60) << x << "," << y;
            }
    EXPECT_GE(white, 40) << "four digits";
    // Between the outer edges of the shaft's rows there are see-through gaps, except on the
    // few rows of a beam or a deck.
    int32_t rowsWithGaps = 0;
    for (int32_t y = 30; y < 225; ++y) {
        const auto row = LitPixels(tower, 0, y, 89, 1);
        // A row counts when it has fewer lit pixels than columns between its outer edges: 12 lit
        // between 30 and 58 is fewer than 29. An empty row is not counted, as its span comes out
        // negative.
        rowsWithGaps += int32_t(row.size()) < MaxX(row) - MinX(row) + 1;
    }
    EXPECT_GT(rowsWithGaps, 150);
}

// ---------------------------------------------------------------- flame

TEST(FlamePicture, HangsFromTheTopAndLengthensFrameByFrame) {
    const TBitmap& flame = Pictures().Image12.Picture;
    std::vector<int32_t> tips;
    for (int32_t f = 0; f < 4; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        const auto lit = LitPixels(flame, 16 * f, 0, 16, 36);
        tips.push_back(LastRow(lit));
        EXPECT_FALSE(LitPixels(flame, 16 * f, 0, 16, 1).empty()) << "hangs from the top edge";
        for (const TLit& p : lit) {
            // Blue is left out of the test, so everything from pure yellow to pure white counts as
            // the head.
            const bool whiteYellow =
                Sprites::GetRValue(p.Colour) == 255 && Sprites::GetGValue(p.Colour) == 255;
            if (whiteYellow) {
                EXPECT_LT(p.Y, 18) << "the white-yellow head is in the upper half";
            }
        }
        // The tip of the tail is red: strong red, little green, no blue.
        for (const TLit& p : LitPixels(flame, 16 * f, tips.back(), 16, 1)) {
            EXPECT_GE(Sprites::GetRValue(p.Colour), 120);
            EXPECT_LE(Sprites::GetGValue(p.Colour), 80);
        }
    }
    // The tail grows from row 27 through something between 28 and 33 to row 34, then holds its
    // length. Row 35, the last of the frame, stays empty in all four.
    EXPECT_EQ(tips[0], 27);
    EXPECT_GT(tips[1], 27);
    EXPECT_LT(tips[1], 34);
    EXPECT_EQ(tips[2], 34);
    EXPECT_EQ(tips[3], 34);
}

// ---------------------------------------------------------------- skyline

bool InKeyCorner(int32_t x, int32_t y) {
    // A block of 4 × 4 at the bottom left, rows 56 to 59, where purple is allowed although it lies
    // below the roofs.
    return x < 4 && y >= 56;
}

TEST(SkylinePicture, PurpleIsOnlyTheSkyAboveTheRoofsAndTheKeyCorner) {
    const TBitmap& skyline = Pictures().Image13.Picture;
    EXPECT_EQ(skyline.Pixel(0, 59), Purple);
    std::set<int32_t> roofline;
    for (int32_t x = 0; x < 520; ++x) {
        // Stays -1 if the whole column is purple, which the check after the loop rejects along
        // with a building that touches row 0.
        int32_t firstCity = -1;
        for (int32_t y = 0; y < 60; ++y) {
            const bool purple = skyline.Pixel(x, y) == Purple;
            if (purple) {
                EXPECT_TRUE(y <= 27 || InKeyCorner(x, y)) << x << "," << y;
            }
            if (!purple && firstCity < 0) firstCity = y;
        }
        EXPECT_GT(firstCity, 0) << "the sky reaches row 0 at x " << x;
        roofline.insert(firstCity);
    }
    // Purple ends by row 27 outside the corner, so a roof can start only in rows 1 to 28; at least
    // eight different heights among these make the line ragged.
    EXPECT_GE(roofline.size(), 8u) << "a ragged roofline";
}

TEST(SkylinePicture, ShowsLitWindowsTreesAndWater) {
    const TBitmap& skyline = Pictures().Image13.Picture;
    int32_t white = 0, yellowish = 0, green = 0, bluish = 0;
    for (int32_t y = 0; y < 60; ++y)
        for (int32_t x = 0; x < 520; ++x) {
            const TColor c = skyline.Pixel(x, y);
            const int r = Sprites::GetRValue(c), g = Sprites::GetGValue(c),
                      b = Sprites::GetBValue(c);
            white += c == White;
            yellowish += r > 200 && g > 180 && b < 120;
            green += g > r + 30 && g > b + 30;
            // The purple key has equal red and blue, so the sky is never taken for water.
            bluish += b > r + 50 && b > g + 30;
        }
    EXPECT_GT(white, 20);
    EXPECT_GT(yellowish, 60);
    EXPECT_GT(green, 500);
    // 520 is the picture's width, so the count has to exceed an average of one pixel per column.
    EXPECT_GT(bluish, 520) << "a band across the whole width";
}

// ---------------------------------------------------------------- catalogue

class ShowCatalogue : public testing::Test {
  protected:
    ShowCatalogue() : Screen(605, 386), Backdrop(605, 386), Album(Screen.Canvas(), Backdrop) {
        Uoskeva::RegisterCatalogue(Album, Pictures(), Sprites::TFont{"Arial", 27, Sprites::clRed},
                                   264, 137);
    }

    // Album is built from Screen's canvas and Backdrop, so both must stay declared before it:
    // members are constructed in this order and destroyed in reverse.
    TBitmap Screen;
    TBitmap Backdrop;
    Sprites::TAlbum Album;
};

TEST_F(ShowCatalogue, RegistersTwentyFourToonsAndTheTowerDecorInOrder) {
    ASSERT_EQ(Album.Toons.size(), 24u);
    std::vector<std::string> names;
    for (const auto& entry : Album.Toons)
        names.push_back(entry.first);
    // The numbers run in counting order, not alphabetical, so LETTRES2 comes before LETTRES10. In
    // all, 2 + 14 + 8 = 24 names.
    std::vector<std::string> expected = {"EIFFEL", "FLAMME"};
    for (int i = 1; i <= 14; ++i)
        expected.push_back("LETTRES" + std::to_string(i));
    for (int k = 1; k <= 8; ++k)
        expected.push_back("STAR" + std::to_string(k));
    EXPECT_EQ(names, expected);

    ASSERT_EQ(Album.Decors.size(), 1u);
    EXPECT_TRUE(Album.HasDecors);
    EXPECT_EQ(Album.Decors[0].first, Sprites::UpperName("Deiffel"));
    // The corner is the 264, 137 given at registration, and the tower's size gives the rest: 264 +
    // 89 = 353 and 137 + 229 = 366.
    EXPECT_EQ(Album.Decors[0].second->Place, Sprites::Rect(264, 137, 353, 366));
}

TEST_F(ShowCatalogue, NamesAreFoundInAnyCaseWithTheirFrameGrids) {
    // The small stars' width is 8, not a quarter of their strip, since 38 / 4 would give 9 and
    // shift every frame after the first.
    struct {
        const char* Name;
        int32_t Frames;
        int32_t Width;
        int32_t Height;
    } const cases[] = {
        {"Eiffel", 1, 89, 229}, {"flamme", 4, 16, 36}, {"Star1", 4, 8, 8},
        {"STAR6", 4, 8, 8},     {"star7", 4, 32, 32},  {"Star8", 4, 32, 32},
    };
    for (const auto& c : cases) {
        const Sprites::TToon* toon = Album.FindToon(c.Name);
        ASSERT_NE(toon, nullptr) << c.Name;
        EXPECT_EQ(toon->FrameCount, c.Frames) << c.Name;
        EXPECT_EQ(toon->FrameWidth, c.Width) << c.Name;
        EXPECT_EQ(toon->FrameHeight, c.Height) << c.Name;
        EXPECT_EQ(toon->TransparentColor, Black) << c.Name;
    }
    EXPECT_NE(Album.FindToon("lettres14"), nullptr);
}

TEST_F(ShowCatalogue, TheLastSparkFrameMasksAllButOnePixel) {
    const Sprites::TToon* star = Album.FindToon("star3");
    ASSERT_NE(star, nullptr);
    // Masks count from 0, so this is the fourth frame. Black in a mask marks the pixel that shows
    // and white the ones held back; (7, 3) is the same pixel the strip test finds.
    const TBitmap& mask = *star->Masks[3];
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            EXPECT_EQ(mask.Pixel(x, y), x == 7 && y == 3 ? Black : White) << x << "," << y;
}

} // namespace
