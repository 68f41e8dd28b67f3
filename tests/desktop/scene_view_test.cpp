// The scene presented on a scaled view: finer damage there than in the window, and every
// pixel the show changes still reaching the view as its block. Runs offscreen.

#include "desktop/present/paintbox.h"
#include "desktop/present/present_view.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>
#include <sprites/qt/image.h>

#include <functional>

namespace {

using Uoskeva::TPaintBox;
using Uoskeva::TSceneView;

void Pump() {
    for (int pass = 0; pass < 50; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// What reached the window, read back from the screen: a grab of the widget would paint again.
QImage OnScreen(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Single pixels on both sides of tile edges of every size tried, and in the last corner.
const QPoint Dots[] = {{0, 0}, {7, 7}, {8, 8}, {15, 16}, {16, 15}, {31, 32}, {33, 5}, {59, 39}};

} // namespace

TEST(SceneView, ScaledViewsTakeFinerDamageThatStillCoversEveryChange) {
    constexpr int32_t Factor = 3;
    Uoskeva::TShowScene source(60, 40);
    TPaintBox scene(source, nullptr);
    EXPECT_EQ(scene.DamageTileSize(), Sprites::TDamage::DefaultTileSize);

    TSceneView view(source, Uoskeva::TScaleMode::Whole);
    view.resize(scene.size() * Factor);
    view.show();
    scene.ShowOn(&view);
    Pump();
    EXPECT_LT(scene.DamageTileSize(), Sprites::TDamage::DefaultTileSize);

    Sprites::TCanvas& canvas = source.Canvas();
    for (size_t i = 0; i < std::size(Dots); ++i) {
        canvas.Brush.Color = Sprites::RGB(uint8_t(40 + 25 * i), 200, uint8_t(255 - 30 * i));
        canvas.FillRect(Sprites::Bounds(Dots[i].x(), Dots[i].y(), 1, 1));
    }
    scene.Flush();
    Pump();
    const QImage shown = OnScreen(view);
    const QImage front = Sprites::QtPlatform::ImageOf(scene.FrontBuffer());
    for (const QPoint dot : Dots)
        for (int32_t dy = 0; dy < Factor; ++dy)
            for (int32_t dx = 0; dx < Factor; ++dx)
                EXPECT_EQ(shown.pixel(dot * Factor + QPoint(dx, dy)), front.pixel(dot))
                    << dot.x() << "," << dot.y();

    scene.ShowOn(nullptr); // the window's own scene: its damage as it always was
    EXPECT_EQ(scene.DamageTileSize(), Sprites::TDamage::DefaultTileSize);
}

// Two changes far apart whose repaint rectangles are merged into one that also covers tiles
// nobody changed. Wayland's window store clears everything it asks to be painted; here the
// whole store is spoiled between the change and the paint, as if it had (in a colour the
// black scene does not have), and every pixel must come back from the scene all the same.
TEST(SceneView, WritesEveryPixelOfTheRepaintEvenWhereTheSceneDidNotChange) {
    // Scenes whose two opposite corner tiles merge into the whole view.
    const struct {
        int32_t Factor;
        QSize Scene;
    } cases[] = {{1, {60, 40}}, {2, {32, 32}}};
    for (const auto& [factor, size] : cases) {
        SCOPED_TRACE(factor);
        Uoskeva::TShowScene source(size.width(), size.height());
        TPaintBox scene(source, nullptr);
        TSceneView view(source, Uoskeva::TScaleMode::Whole);
        view.resize(scene.size() * factor);
        view.show();
        scene.ShowOn(&view);
        Pump();

        Sprites::TCanvas& canvas = source.Canvas();
        canvas.Brush.Color = Sprites::RGB(250, 200, 40);
        canvas.FillRect(Sprites::Bounds(1, 1, 1, 1));
        canvas.FillRect(Sprites::Bounds(size.width() - 2, size.height() - 2, 1, 1));
        scene.Flush();
        auto* store = dynamic_cast<QImage*>(view.backingStore()->paintDevice());
        ASSERT_NE(store, nullptr);
        store->fill(Qt::magenta);
        const int64_t directPaints = view.DirectPaintCount();
        Pump();
        ASSERT_GT(view.DirectPaintCount(), directPaints) << "not painted into the window's store";

        const QImage shown = OnScreen(view);
        const QImage front = Sprites::QtPlatform::ImageOf(scene.FrontBuffer());
        int32_t wrong = 0;
        for (int32_t y = 0; y < shown.height(); ++y)
            for (int32_t x = 0; x < shown.width(); ++x)
                wrong += shown.pixel(x, y) != front.pixel(x / factor, y / factor);
        EXPECT_EQ(wrong, 0);
    }
}
