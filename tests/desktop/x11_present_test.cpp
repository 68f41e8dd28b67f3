// Presenting on a real X server, where Qt's window stores are not what they are offscreen and
// the scene can reach its window through shared memory: these run under Xvfb (ctest's
// system.present_under_xvfb) and skip elsewhere.

#include "desktop/present/paintbox.h"
#include "desktop/present/present_shm.h"
#include "desktop/present/present_view.h"
#include "event_pump.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <sprites/qt/image.h>

#include <memory>
#include <set>

namespace {

using Uoskeva::TPaintBox;
using Uoskeva::TScaleMode;
using Uoskeva::TSceneView;
using Uoskeva::TServerZoom;
using Uoskeva::TShmPresenter;
using Uoskeva::TShowScene;

QImage OnScreen(QWidget& widget) {
    return widget.screen()
        ->grabWindow(widget.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Sparks of many colours everywhere, the corners included, so a block put in the wrong place,
// a band cut short or a channel swapped shows.
void Paint(TShowScene& scene, int32_t seed) {
    Sprites::TCanvas& canvas = scene.Canvas();
    const int32_t w = scene.Width(), h = scene.Height();
    for (int32_t i = 0; i < 40; ++i) {
        const int32_t x = (i * 37 + seed * 11) % (w - 3), y = (i * 53 + seed * 7) % (h - 3);
        canvas.Brush.Color = Sprites::RGB(uint8_t(i * 6), uint8_t(255 - i * 5), uint8_t(seed * 40));
        canvas.FillRect(Sprites::Bounds(x, y, 1 + i % 4, 1 + i % 3));
    }
    canvas.Brush.Color = Sprites::RGB(250, 200, 10);
    canvas.FillRect(Sprites::Bounds(0, 0, 2, 2));
    canvas.FillRect(Sprites::Bounds(w - 2, h - 2, 2, 2));
}

size_t ColourCount(const QImage& image) {
    std::set<QRgb> colours;
    for (int32_t y = 0; y < image.height(); ++y)
        for (int32_t x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// Each test chooses the path its views take; the next test starts with presenters again.
class X11Present : public testing::Test {
  protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs a real X server";
    }
    void TearDown() override {
        TShmPresenter::Allow(true);
        TServerZoom::Choose(TServerZoom::TChoice::Ours);
    }

    // A top-level view of the scene (as full screen and the screen saver have), shown, with
    // the scene painted after it appeared, so only changes reach it then.
    std::unique_ptr<TSceneView> ShowView(TPaintBox& box, TScaleMode mode, QSize size,
                                         bool presenters) {
        TShmPresenter::Allow(presenters);
        auto view = std::make_unique<TSceneView>(box.Source(), mode);
        view->resize(size);
        view->show();
        box.ShowOn(view.get());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        Pump();
        return view;
    }

    static void Pump() {
        PumpUntil([] { return false; });
    }
};

} // namespace

// A whole window showing the scene scaled through Qt writes straight into the window's own
// pixels: one copy of every scaled pixel, not two.
TEST_F(X11Present, WholeWindowViewOnQtsPathTakesTheDirectPath) {
    constexpr int32_t Factor = 2;
    TShowScene source(60, 40);
    TPaintBox scene(source, nullptr);
    auto view = ShowView(scene, TScaleMode::Whole, scene.size() * Factor, false);
    ASSERT_EQ(view->NativePresenter(), nullptr);
    ASSERT_GT(view->DirectPaintCount(), 0) << "the window's store was never used directly";

    Paint(source, 1);
    scene.Flush();
    const int64_t before = view->DirectPaintCount();
    ASSERT_TRUE(PumpUntil([&] { return view->DirectPaintCount() > before; }));
    const QImage shown = OnScreen(*view);
    const QImage front = Sprites::QtPlatform::ImageOf(scene.FrontBuffer());
    for (int32_t y = 0; y < shown.height(); ++y)
        for (int32_t x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y), front.pixel(x / Factor, y / Factor)) << x << "," << y;
    scene.ShowOn(nullptr);
}

// The shared-memory path and Qt's show the same pixels: borders, blocks and filtered pixels,
// after the first frame and after changes.
TEST_F(X11Present, SharedMemoryPathShowsWhatQtsPathShows) {
    struct TCase {
        TScaleMode Mode;
        QSize Size;
    };
    const TCase cases[] = {{TScaleMode::Whole, {190, 130}}, {TScaleMode::Fit, {173, 151}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Size.width());
        TShowScene source(60, 40);
        TPaintBox scene(source, nullptr);
        Paint(source, 1);
        auto shm = ShowView(scene, c.Mode, c.Size, true);
        ASSERT_NE(shm->NativePresenter(), nullptr);
        Paint(source, 2);
        scene.Flush();
        Pump();
        EXPECT_GT(shm->NativePresenter()->PutCount(), 1);
        const QImage throughShm = OnScreen(*shm);
        shm.reset();

        auto qt = ShowView(scene, c.Mode, c.Size, false);
        ASSERT_EQ(qt->NativePresenter(), nullptr);
        const QImage throughQt = OnScreen(*qt);
        scene.ShowOn(nullptr);
        ASSERT_EQ(throughShm.size(), c.Size);
        EXPECT_GT(ColourCount(throughShm), 40u) << "the scene never reached the window";
        EXPECT_TRUE(throughShm == throughQt);
    }
}

// The X server's zoom shows our scaler's pixels at every factor, borders included, after the
// first frame, after changes and after the window lost its pixels.
TEST_F(X11Present, ServersZoomShowsWhatOurScalerShows) {
    for (const int32_t factor : {2, 3, 5}) {
        SCOPED_TRACE(factor);
        const QSize size(60 * factor + 13, 40 * factor + 8);
        TShowScene source(60, 40);
        TPaintBox scene(source, nullptr);
        QImage shown[2];
        for (const bool server : {false, true}) {
            TServerZoom::Choose(server ? TServerZoom::TChoice::Server : TServerZoom::TChoice::Ours);
            Paint(source, 1);
            scene.Flush();
            auto view = ShowView(scene, TScaleMode::Whole, size, true);
            ASSERT_NE(view->NativePresenter(), nullptr);
            Paint(source, 2);
            scene.Flush();
            Pump();
            ASSERT_EQ(view->ZoomedByServer(), server);
            view->repaint(QRect(3, 5, 40, 30));
            Pump();
            shown[server] = OnScreen(*view);
            scene.ShowOn(nullptr);
        }
        EXPECT_GT(ColourCount(shown[1]), 40u) << "the scene never reached the window";
        EXPECT_TRUE(shown[0] == shown[1]);
    }
}

// The window's own scene, unscaled and inside the window beside the bar, through shared
// memory: what changed reaches the screen as the front buffer has it.
TEST_F(X11Present, PaintBoxPutsItsChangesFromSharedMemory) {
    TShmPresenter::Allow(true);
    QWidget window;
    window.resize(160, 120);
    TShowScene source(120, 80);
    TPaintBox scene(source, &window);
    scene.move(20, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Pump();
    ASSERT_NE(scene.NativePresenter(), nullptr);
    const int64_t before = scene.NativePresenter()->PutCount();
    Paint(source, 3);
    scene.Flush();
    EXPECT_GT(scene.NativePresenter()->PutCount(), before);
    Pump();
    EXPECT_GT(ColourCount(Sprites::QtPlatform::ImageOf(scene.FrontBuffer())), 40u);
    EXPECT_TRUE(OnScreen(scene) == Sprites::QtPlatform::ImageOf(scene.FrontBuffer()));
}

// A frame larger than a segment (a whole large screen) goes in bands through both segments in
// turn, each band where it belongs.
TEST_F(X11Present, FramesLargerThanASegmentArriveWhole) {
    QWidget window;
    window.setAttribute(Qt::WA_NativeWindow);
    window.setAttribute(Qt::WA_PaintOnScreen);
    window.resize(200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    constexpr size_t SegmentPixels = 3000; // 15 rows of the window
    auto presenter = TShmPresenter::Open(window.winId(), window.size(), SegmentPixels);
    ASSERT_NE(presenter, nullptr);
    const auto pattern = [](int32_t x, int32_t y) { return 0xff000000u | uint32_t(x << 16 | y); };
    presenter->Put({window.rect(), QRect(10, 20, 150, 100)},
                   [&](const QRect& area, const Uoskeva::TViewPixels& out) {
                       ASSERT_LE(size_t(area.width()) * size_t(area.height()), SegmentPixels);
                       for (int32_t y = area.top(); y <= area.bottom(); ++y)
                           for (int32_t x = area.left(); x <= area.right(); ++x)
                               *out.At(x, y) = pattern(x, y);
                   });
    EXPECT_GT(presenter->PutCount(), 10);
    Pump();
    const QImage shown = OnScreen(window);
    for (int32_t y = 0; y < shown.height(); ++y)
        for (int32_t x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y), pattern(x, y)) << x << "," << y;
}
