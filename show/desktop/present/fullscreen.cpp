#include "fullscreen.h"

#include "scaler.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace Uoskeva {

int32_t LargestZoom(QSize available, QSize scene, QSize margins) {
    return scene.isEmpty() ? 1 : LargestWholeFactor(scene, available - margins);
}

TViewModes::TViewModes(QWidget& window, QWidget& sceneArea, TPaintBox& scene)
    : Window(window), SceneArea(sceneArea), Scene(scene) {
    SceneArea.installEventFilter(this);
}

TViewModes::~TViewModes() {
    Scene.ShowOn(nullptr);
}

TSceneView* TViewModes::Shown() const {
    return Full ? Full.get() : Zoomed.get();
}

QWidget& TViewModes::ShownWindow() const {
    return Full ? *Full : Window;
}

int32_t TViewModes::MaxZoom() const {
    const QScreen* screen = Window.screen();
    if (!screen) return 1;
    const QSize frame = Window.frameGeometry().size() - Window.geometry().size();
    const QSize margins = ZoomFactor == 1 ? Window.size() - Scene.size() : Margins;
    return LargestZoom(screen->availableGeometry().size() - frame, Scene.size(), margins);
}

void TViewModes::SetZoom(int32_t factor) {
    // Zoom 1 is the window as it was before zooming, whatever size the user gave it.
    if (ZoomFactor == 1) Margins = (Window.size() - Scene.size()).expandedTo({0, 0});
    const int32_t largest = MaxZoom();
    if (factor > largest) TellNoRoom();
    factor = std::clamp(factor, 1, largest);
    if (factor == ZoomFactor) return;
    ZoomFactor = factor;
    // The keyboard stays on the scene, wherever it is shown, never falls to the bar.
    if (factor == 1) {
        const bool focused = Zoomed && Zoomed->hasFocus();
        Scene.show();
        if (focused) Scene.setFocus();
        Retire(std::move(Zoomed));
    } else {
        if (!Zoomed) {
            Zoomed = std::make_unique<TSceneView>(Scene.Source(), TScaleMode::Whole, &SceneArea);
            Zoomed->setFocusPolicy(Qt::ClickFocus);
            OnNewView.Notify(*Zoomed, false);
        }
        Zoomed->resize(Scene.size() * factor);
        Zoomed->show();
        if (Scene.hasFocus()) Zoomed->setFocus();
        Scene.hide();
    }
    Scene.ShowOn(Shown());
    FitWindowTo(Scene.size() * factor + Margins);
    CentreZoomed();
}

// A key that does nothing would look broken: the bell, and a short note over the window that
// goes by itself, as a desktop program answers a step it cannot take.
void TViewModes::TellNoRoom() {
    QApplication::beep();
    QToolTip::showText(Window.mapToGlobal(Window.rect().center()), NoRoomNote, &Window, {},
                       NoRoomNoteMs);
}

// The window grows (or shrinks) to hold the zoomed scene with the margins of the design, and
// moves back onto the screen if growing pushed it over an edge.
void TViewModes::FitWindowTo(QSize client) {
    Window.resize(client);
    const QScreen* screen = Window.screen();
    if (!screen || Window.isHidden()) return;
    const QRect available = screen->availableGeometry();
    const QRect frame = Window.frameGeometry();
    const QPoint onScreen(
        std::clamp(frame.left(), available.left(),
                   std::max(available.left(), available.right() - frame.width() + 1)),
        std::clamp(frame.top(), available.top(),
                   std::max(available.top(), available.bottom() - frame.height() + 1)));
    if (onScreen != frame.topLeft()) Window.move(onScreen);
}

// The key that asked for this may still be on its way through the view: it goes once the
// event is done, hidden until then.
void TViewModes::Retire(std::unique_ptr<TSceneView> view) {
    view->hide();
    Retired.push_back(std::move(view));
    QTimer::singleShot(0, this, [this] { Retired.clear(); });
}

// Truncating toward zero, as the window centres the scene itself.
void TViewModes::CentreZoomed() {
    if (Zoomed)
        Zoomed->move((SceneArea.width() - Zoomed->width()) / 2,
                     (SceneArea.height() - Zoomed->height()) / 2);
}

bool TViewModes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &SceneArea && event->type() == QEvent::Resize) CentreZoomed();
    return QObject::eventFilter(watched, event);
}

void TViewModes::SetScaleMode(TScaleMode mode) {
    Mode = mode;
    if (Full) Full->SetScaleMode(mode);
}

void TViewModes::SetFullScreen(bool on) {
    if (on == FullScreen()) return;
    if (on) {
        WindowGeometry = Window.geometry();
        QScreen* screen = Window.screen();
        Full = std::make_unique<TSceneView>(Scene.Source(), Mode);
        Full->setWindowTitle(Window.windowTitle());
        Full->setWindowIcon(Window.windowIcon());
        Full->setFocusPolicy(Qt::StrongFocus);
        // Without a window manager nobody else makes the window cover the screen.
        if (screen) Full->setGeometry(screen->geometry());
        OnNewView.Notify(*Full, true);
        Full->showFullScreen();
        Full->activateWindow();
        Full->setFocus();
        Scene.ShowOn(Full.get());
        Window.hide();
    } else {
        Scene.ShowOn(Zoomed.get());
        Window.setGeometry(WindowGeometry);
        Window.show();
        Window.activateWindow();
        Retire(std::move(Full));
    }
}

} // namespace Uoskeva
