#include <sprites/album.h>

#include <gtest/gtest.h>

using namespace Sprites;

namespace {

// A scene of 4 x 3 with one distinct colour per pixel, shown on a screen bitmap.
struct SceneFixture : testing::Test {
    TBitmap graphic{4, 3};
    TBitmap screen{8, 6};
    void SetUp() override {
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                graphic.SetPixel(x, y, RGB(uint8_t(x * 50), uint8_t(y * 80), 7));
    }
};

} // namespace

TEST_F(SceneFixture, BuffersAreCopiesOfTheGraphicWhichStaysTheCallers) {
    TAlbum album(screen.Canvas(), graphic);
    EXPECT_EQ(album.GetRect(), Rect(0, 0, 4, 3));
    EXPECT_EQ(album.GetHeight(), 3);
    graphic.SetPixel(0, 0, clRed); // the album keeps no reference
    EXPECT_EQ(album.Background->Pixel(0, 0), RGB(0, 0, 7));
    EXPECT_EQ(album.Work->Pixel(3, 2), RGB(150, 160, 7));
    EXPECT_FALSE(album.HasDecors);
}

TEST_F(SceneFixture, PaintRefreshesWorkAndShowsItWipingTraces) {
    TAlbum album(screen.Canvas(), graphic);
    album.Work->SetPixel(1, 1, clYellow); // a trace
    album.Paint(album.GetRect());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(album.Work->Pixel(x, y), graphic.Pixel(x, y));
            EXPECT_EQ(screen.Pixel(x, y), graphic.Pixel(x, y));
        }
    EXPECT_EQ(screen.Pixel(4, 0), clBlack); // outside the rectangle nothing is drawn
}

TEST_F(SceneFixture, PaintIntoALargerRectangleStretches) {
    TAlbum album(screen.Canvas(), graphic);
    album.Paint(Rect(0, 0, 8, 6));
    EXPECT_EQ(screen.Pixel(7, 5), graphic.Pixel(3, 2));
    EXPECT_EQ(screen.Pixel(2, 2), graphic.Pixel(1, 1));
}

TEST_F(SceneFixture, SetBackgroundOfAnotherSizeChangesTheScene) {
    TAlbum album(screen.Canvas(), graphic);
    TBitmap larger(7, 5);
    album.SetBackground(larger);
    EXPECT_EQ(album.Width, 7);
    EXPECT_EQ(album.Height, 5);
    EXPECT_EQ(album.GetRect(), Rect(0, 0, 7, 5));
    EXPECT_EQ(album.Work->Width(), 7);
}

// The graphic may be one of the album's own buffers: it must be read before it is replaced.
TEST_F(SceneFixture, SetBackgroundFromItsOwnBuffersCopiesBeforeFreeing) {
    TAlbum album(screen.Canvas(), graphic);
    album.Work->SetPixel(1, 1, clYellow);
    album.SetBackground(*album.Work);
    EXPECT_EQ(album.Background->Pixel(1, 1), clYellow);
    EXPECT_EQ(album.Work->Pixel(2, 2), graphic.Pixel(2, 2));
    album.SetBackground(*album.Background);
    EXPECT_EQ(album.Work->Pixel(1, 1), clYellow);
    EXPECT_EQ(album.GetRect(), Rect(0, 0, 4, 3));
}
