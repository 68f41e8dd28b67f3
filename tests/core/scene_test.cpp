// The scene records what its views owe and runs nothing until one of them takes it.

#include "show_under_test.h"

#include <gtest/gtest.h>

namespace {

using Uoskeva::TShowScene;

TEST(Scene, AWholeRepaintOwedRunsOnceWhenAViewTakesTheChanges) {
    TShowUnderTest under;
    TShowScene& scene = under.Show.Scene();
    const Sprites::TRect whole = scene.FrontBuffer().GetRect();
    EXPECT_EQ(scene.TakeChanges(), std::vector{whole}) << "the first showing is a whole repaint";

    Sprites::TCanvas& screen = scene.Canvas();
    screen.Brush.Color = Sprites::clRed;
    screen.FillRect(Sprites::Bounds(300, 100, 20, 20));
    const int64_t before = scene.WholeRepaints();
    scene.Invalidate();
    EXPECT_EQ(scene.WholeRepaints(), before) << "owed, not run";
    EXPECT_EQ(scene.FrontBuffer().Pixel(305, 105), Sprites::clRed);

    EXPECT_EQ(scene.TakeChanges(), std::vector{whole});
    EXPECT_EQ(scene.WholeRepaints(), before + 1);
    EXPECT_EQ(scene.FrontBuffer().Pixel(305, 105), under.Show.Album()->Background->Pixel(305, 105));
    EXPECT_TRUE(scene.TakeChanges().empty()) << "nothing owed twice";
    EXPECT_EQ(scene.WholeRepaints(), before + 1);
}

// A view may still take the changes after the show let its album go (a window closing).
TEST(Scene, ARepaintOwedAfterTheAlbumIsGoneDrawsNothing) {
    TShowUnderTest under;
    TShowScene& scene = under.Show.Scene();
    scene.TakeChanges();
    under.Show.FreeScene();
    scene.Canvas().Brush.Color = Sprites::clRed;
    scene.Canvas().FillRect(Sprites::Bounds(0, 0, 4, 4));
    scene.Invalidate();
    EXPECT_EQ(scene.TakeChanges(), std::vector{scene.FrontBuffer().GetRect()});
    EXPECT_EQ(scene.FrontBuffer().Pixel(1, 1), Sprites::clRed);
}

} // namespace
