// Balls of three colours bouncing over a striped background: the sprite engine without the
// fireworks show, in a Qt window through the engine's Qt adapter. Pass --frames N to quit by
// itself after N frames.

#include <sprites/qt/image.h>
#include <sprites/qt/services.h>
#include <sprites/sprites.h>

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

using namespace Sprites;

namespace {

constexpr int32_t SceneWidth = 480;
constexpr int32_t SceneHeight = 320;

// A picture of four frames of a ball growing and shrinking, black being transparent.
std::unique_ptr<TBitmap> BallStrip(TColor colour) {
    auto strip = std::make_unique<TBitmap>(4 * 16, 16);
    TCanvas& c = strip->Canvas();
    c.Pen.Color = colour;
    c.Brush.Color = colour;
    for (int32_t frame = 0; frame < 4; ++frame) {
        const int32_t inset = frame == 3 ? 2 : frame; // 0, 1, 2, 2: breathes in and out
        c.Ellipse(frame * 16 + inset, inset, frame * 16 + 16 - inset, 16 - inset);
    }
    return strip;
}

std::unique_ptr<TBitmap> StripedBackground() {
    auto bitmap = std::make_unique<TBitmap>(SceneWidth, SceneHeight);
    for (int32_t y = 0; y < SceneHeight; y += 20) {
        bitmap->Canvas().Brush.Color = (y / 20) % 2 ? RGB(20, 30, 60) : RGB(30, 45, 80);
        bitmap->Canvas().FillRect(Rect(0, y, SceneWidth, y + 20));
    }
    return bitmap;
}

// The window shows a front buffer that the album draws on as its screen.
class SceneWidget : public QWidget {
  public:
    SceneWidget() : Front(SceneWidth, SceneHeight) {
        setFixedSize(SceneWidth, SceneHeight);
        setWindowTitle("Bouncing balls");
        Front.Canvas().Damage = &Damage;
    }
    TCanvas& Screen() { return Front.Canvas(); }
    // Hands what the pools changed to the window system in a few rectangles.
    void Flush() {
        for (const TRect& r : Damage.Take())
            update(r.Left, r.Top, r.Width(), r.Height());
    }

  protected:
    // The front buffer's own pixels, seen as an image without a copy.
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, QtPlatform::ImageOf(Front));
    }

  private:
    TBitmap Front;
    TDamage Damage;
};

void FillPool(TPool& pool, const std::string& toon) {
    for (int32_t slot = 0; slot <= pool.Count; ++slot) {
        pool.Load(slot, toon);
        // One draw per statement: compilers evaluate a call's arguments in different orders,
        // and the balls would start elsewhere with each.
        const float x = RandomFloat(0, SceneWidth - 16);
        const float y = RandomFloat(0, SceneHeight - 16);
        pool.MoveTo(slot, x, y);
        const float speedX = RandomFloat(-2, 2);
        const float speedY = RandomFloat(-2, 0);
        pool.SetSpeed(slot, speedX, speedY);
        pool.SetAccel(slot, 0, 0.05f); // gravity
        pool.SetEdges(slot, EdgeBounce, EdgeBounce, EdgeBounce, EdgeBounce);
        pool.SetFrameDelay(slot, 6);
        pool.GetSprite(slot)->FrameMode = 2; // ping-pong; no command sets it
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtPlatform::InstallServices(); // Qt draws the engine's text and decodes its pictures
    const int frameLimit = argc > 2 && std::string(argv[1]) == "--frames" ? std::stoi(argv[2]) : 0;

    SceneWidget window;
    const auto background = StripedBackground();
    TAlbum album(window.Screen(), *background);
    const TColor colours[] = {clRed, clYellow, clLime};
    std::vector<TPool*> pools;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "ball" + std::to_string(i);
        album.AddToon(name, *BallStrip(colours[i]), 4, 1, 4, 16, 16, 0, clBlack);
        pools.push_back(album.NewPool(19)); // 20 balls each
        FillPool(*pools.back(), name);
    }
    album.Paint(album.GetRect());

    int frames = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (TPool* pool : pools)
            pool->Animate();
        window.Flush();
        if (frameLimit > 0 && ++frames >= frameLimit) app.quit();
    });
    timer.start(16);
    window.show();
    return app.exec();
}
