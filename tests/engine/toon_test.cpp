#include <sprites/toon.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Sprites;

namespace {

// Every pixel tells where it came from; blue 1 keeps it from being black or lime.
TColor Origin(int32_t x, int32_t y) {
    return RGB(uint8_t(x), uint8_t(y), 1);
}

std::unique_ptr<TBitmap> PositionPicture(int32_t width, int32_t height) {
    auto picture = std::make_unique<TBitmap>(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            picture->SetPixel(x, y, Origin(x, y));
    return picture;
}

TEST(CutFrames, TakesFramesAlongRowsThenDownwards) {
    struct Case {
        std::string name;
        int32_t pictureWidth, pictureHeight;
        int32_t frameCount, rows, columns, spacing;
        std::vector<std::pair<int32_t, int32_t>> origins; // of 8 x 8 frames
    };
    const std::vector<Case> cases = {
        {"strip 38 wide", 38, 8, 4, 1, 4, 0, {{0, 0}, {8, 0}, {16, 0}, {24, 0}}},
        {"count bounded by the grid", 38, 8, 6, 1, 4, 0, {{0, 0}, {8, 0}, {16, 0}, {24, 0}}},
        {"negative spacing as 0", 16, 16, 3, 2, 2, -3, {{0, 0}, {8, 0}, {0, 8}}},
        {"grid with spacing 1", 19, 19, 4, 2, 2, 1, {{1, 1}, {10, 1}, {1, 10}, {10, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = PositionPicture(c.pictureWidth, c.pictureHeight);
        TToon toon;
        CutFrames(toon, *picture, c.frameCount, c.rows, c.columns, 8, 8, c.spacing, clLime);
        ASSERT_EQ(toon.FrameCount, static_cast<int32_t>(c.origins.size()));
        ASSERT_EQ(toon.Images.size(), c.origins.size());
        ASSERT_EQ(toon.Masks.size(), c.origins.size());
        EXPECT_EQ(toon.FrameWidth, 8);
        EXPECT_EQ(toon.FrameHeight, 8);
        for (size_t k = 0; k < c.origins.size(); ++k) {
            const auto [ox, oy] = c.origins[k];
            const TBitmap& image = *toon.Images[k];
            const TBitmap& mask = *toon.Masks[k];
            EXPECT_EQ(image.GetRect(), Rect(0, 0, 8, 8));
            EXPECT_EQ(mask.GetRect(), Rect(0, 0, 8, 8));
            EXPECT_TRUE(mask.Monochrome());
            EXPECT_EQ(image.Pixel(0, 0), Origin(ox, oy)) << k;
            EXPECT_EQ(image.Pixel(7, 7), Origin(ox + 7, oy + 7)) << k;
            EXPECT_EQ(mask.Pixel(3, 4), clBlack) << k;
        }
    }
}

// Columns 32 to 39 of a fifth frame reach past a 38-pixel strip: what is missing stays
// transparent.
TEST(CutFrames, PartOfAFrameOutsideThePictureIsTransparent) {
    const auto picture = PositionPicture(38, 8);
    TToon toon;
    CutFrames(toon, *picture, 5, 1, 5, 8, 8, 0, clLime);
    ASSERT_EQ(toon.FrameCount, 5);
    EXPECT_EQ(toon.Images[4]->Pixel(5, 3), Origin(37, 3));
    EXPECT_EQ(toon.Masks[4]->Pixel(5, 3), clBlack);
    EXPECT_EQ(toon.Images[4]->Pixel(6, 3), clBlack);
    EXPECT_EQ(toon.Masks[4]->Pixel(6, 3), clWhite);
}

TEST(CutFrames, CountsOrSizesBelowOneGiveNoFrames) {
    const auto picture = PositionPicture(16, 16);
    struct Case {
        int32_t frameCount, rows, columns, width, height;
    };
    for (const auto& c : {Case{0, 1, 1, 8, 8}, Case{-5, 1, 1, 8, 8}, Case{1, 0, 1, 8, 8},
                          Case{1, 1, -1, 8, 8}, Case{1, 1, 1, 0, 8}, Case{1, 1, 1, 8, -1}}) {
        TToon toon;
        CutFrames(toon, *picture, c.frameCount, c.rows, c.columns, c.width, c.height, 0, clLime);
        EXPECT_EQ(toon.FrameCount, 0);
        EXPECT_TRUE(toon.Images.empty());
        EXPECT_TRUE(toon.Masks.empty());
    }
}

// At most MaxToonFrames frames, and at most TBitmap::MaxBytes of pixels in their images
// together (2^29 - 1 pixels): each bound at its value and one past it.
TEST(ToonFits, FrameCountAndPixelsAreBounded) {
    constexpr int32_t Pixels = TBitmap::MaxBytes / 4;
    struct Case {
        int32_t frameCount, rows, columns, width, height;
        bool fits;
    };
    for (const auto& c : {
             Case{MaxToonFrames, 1, MaxToonFrames, 1, 1, true},
             Case{MaxToonFrames + 1, 1, MaxToonFrames + 1, 1, 1, false},
             Case{MaxToonFrames + 1, 1, MaxToonFrames, 1, 1, true}, // the grid bounds the count
             Case{1, 1, 1, Pixels, 1, true}, Case{1, 1, 1, Pixels + 1, 1, false},
             Case{2, 1, 2, Pixels / 2, 1, true}, Case{2, 1, 2, Pixels / 2 + 1, 1, false},
             Case{MaxToonFrames, 256, 256, Pixels / MaxToonFrames, 1, true},
             Case{MaxToonFrames, 256, 256, Pixels / MaxToonFrames + 1, 1, false},
             Case{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, false},
             Case{0, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, true}, // no frames at all
         }) {
        SCOPED_TRACE(testing::Message()
                     << c.frameCount << " frames of " << c.width << " x " << c.height);
        EXPECT_EQ(ToonFits(c.frameCount, c.rows, c.columns, c.width, c.height), c.fits);
    }
}

TEST(CutFrames, FramesPastTheBoundsGiveNoFrames) {
    const auto picture = PositionPicture(16, 16);
    TToon toon;
    CutFrames(toon, *picture, 2, 1, 2, 8, 8, 0, clLime);
    CutFrames(toon, *picture, INT32_MAX, INT32_MAX, INT32_MAX, 16, 16, 0, clLime);
    EXPECT_EQ(toon.FrameCount, 0);
    EXPECT_TRUE(toon.Images.empty());
    EXPECT_TRUE(toon.Masks.empty());
}

TEST(CutFrames, CuttingAgainReplacesTheFrames) {
    const auto picture = PositionPicture(16, 8);
    TToon toon;
    CutFrames(toon, *picture, 2, 1, 2, 8, 8, 0, clLime);
    CutFrames(toon, *picture, 1, 1, 1, 8, 8, 0, clLime);
    EXPECT_EQ(toon.FrameCount, 1);
    EXPECT_EQ(toon.Images.size(), 1u);
}

// One frame of 4 x 1: the key colour, black, a near-black red and a plain colour.
struct KeyCase {
    TColor key;
    std::vector<TColor> picture;
    std::vector<TColor> image;
    std::vector<TColor> mask;
};

TEST(MakeMask, KeyColourTurnsBlackInTheImageAndWhiteInTheMask) {
    const TColor nearBlack = RGB(8, 0, 0);
    const TColor red = clRed;
    const std::vector<KeyCase> cases = {
        {clLime,
         {clLime, clBlack, nearBlack, red},
         {clBlack, clBlack, nearBlack, red},
         {clWhite, clBlack, clBlack, clBlack}},
        {clBlack,
         {clLime, clBlack, nearBlack, red},
         {clLime, clBlack, nearBlack, red},
         {clBlack, clWhite, clBlack, clBlack}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        TBitmap picture(4, 1);
        for (int32_t x = 0; x < 4; ++x)
            picture.SetPixel(x, 0, c.picture[size_t(x)]);
        TToon toon;
        CutFrames(toon, picture, 1, 1, 1, 4, 1, 0, c.key);
        ASSERT_EQ(toon.FrameCount, 1);
        for (int32_t x = 0; x < 4; ++x) {
            EXPECT_EQ(toon.Images[0]->Pixel(x, 0), c.image[size_t(x)]) << x;
            EXPECT_EQ(toon.Masks[0]->Pixel(x, 0), c.mask[size_t(x)]) << x;
        }
    }
}

// The mask and image put a frame over any scene: transparent pixels keep the scene.
TEST(MakeMask, MaskThenImageComposeOverAScene) {
    TBitmap picture(3, 1);
    picture.SetPixel(0, 0, clLime);
    picture.SetPixel(1, 0, clBlack);
    picture.SetPixel(2, 0, clRed);
    TToon toon;
    CutFrames(toon, picture, 1, 1, 1, 3, 1, 0, clLime);
    TBitmap scene(3, 1);
    for (int32_t x = 0; x < 3; ++x)
        scene.SetPixel(x, 0, clPurple);
    scene.Canvas().CopyMode = SRCAND;
    scene.Canvas().Draw(0, 0, *toon.Masks[0]);
    scene.Canvas().CopyMode = SRCPAINT;
    scene.Canvas().Draw(0, 0, *toon.Images[0]);
    EXPECT_EQ(scene.Pixel(0, 0), clPurple);
    EXPECT_EQ(scene.Pixel(1, 0), clBlack);
    EXPECT_EQ(scene.Pixel(2, 0), clRed);
}

TEST(MakeMask, LeavesTheImageBrushAsItWas) {
    TBitmap image(2, 2);
    TBitmap mask(2, 2);
    image.Canvas().Brush.Color = clPurple;
    MakeMask(image, mask, 2, 2, clLime);
    EXPECT_EQ(image.Canvas().Brush.Color, clPurple);
    EXPECT_TRUE(mask.Monochrome());
}

} // namespace
