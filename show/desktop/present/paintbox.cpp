#include "paintbox.h"

#include "present_frame.h"

#include <QAbstractEventDispatcher>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <sprites/qt/image.h>

namespace Uoskeva {

namespace {

std::vector<QRect> ToRects(const std::vector<Sprites::TRect>& rects) {
    std::vector<QRect> out;
    out.reserve(rects.size());
    for (const Sprites::TRect& r : rects)
        if (!r.IsEmpty()) out.emplace_back(r.Left, r.Top, r.Width(), r.Height());
    return out;
}

QRegion ToRegion(const std::vector<QRect>& rects) {
    QRegion region;
    for (const QRect& r : rects)
        region += r;
    return region;
}

// On a view scaled by k every scene pixel of damage costs k * k pixels to scale and hand to
// the window system, and the window's tiles cover many times what a spark changes. 16 cost
// least at x2 and x5 (8 was no better and less steady).
constexpr int32_t ScaledTileSize = 16;

} // namespace

TPaintBox::TPaintBox(TShowScene& scene, QWidget* parent) : QWidget(parent), Scene(scene) {
    setFixedSize(Scene.Width(), Scene.Height());
    // Every pixel comes from the front buffer: nothing for Qt to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Whatever event drew on the canvas (a timer's, a key's, a click's), what it owes reaches
    // the window before the event loop waits again: the one route from the scene to the
    // screen.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TPaintBox::Flush);
}

void TPaintBox::Flush() {
    // The whole repaint runs in the paint event it asks for, where it is presented at once.
    if (Scene.RepaintPending()) {
        if (CurrentView)
            CurrentView->update();
        else
            update();
    }
    if (!Scene.HasDamage()) return;
    Present(Scene.TakeDamage());
    // A view's size (and so its scale) settles after it is shown.
    FitTilesToView();
}

void TPaintBox::Present(const std::vector<Sprites::TRect>& rects) {
    // A view merges in its own pixels, where a merge's cost is measured.
    if (CurrentView) {
        CurrentView->Present(ToRects(rects));
        return;
    }
    const std::vector<QRect> merged = MergeForPresent(ToRects(rects));
    if (merged.empty()) return;
    // Straight to the window, now: no repaint request, no second turn of the event loop.
    if (TShmPresenter* presenter = Scene.RepaintPending() ? nullptr : Native.Presenter())
        PutFront(*presenter, merged);
    else
        update(ToRegion(merged));
}

void TPaintBox::PutFront(TShmPresenter& presenter, const std::vector<QRect>& areas) {
    presenter.Put(areas, [this](const QRect& area, const TViewPixels& out) {
        CopyArea(Sprites::QtPlatform::ImageOf(Scene.FrontBuffer()), area, out);
    });
}

QPaintEngine* TPaintBox::paintEngine() const {
    return Native.Bypasses() ? nullptr : QWidget::paintEngine();
}

void TPaintBox::FitTilesToView() {
    const bool scaled =
        CurrentView && CurrentView->Scaler().Placement().width() >= 2 * Scene.Width();
    Scene.SetDamageTileSize(scaled ? ScaledTileSize : Sprites::TDamage::DefaultTileSize);
}

void TPaintBox::ShowOn(TSceneView* view) {
    CurrentView = view;
    FitTilesToView();
    if (CurrentView) CurrentView->PresentAll();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    if (Scene.RepaintIfPending()) {
        // What this event draws needs no further update; anything else the repaint changed
        // does.
        const QRegion rest = ToRegion(ToRects(Scene.TakeDamage())) - event->region();
        if (!rest.isEmpty()) update(rest);
    }
    const bool bypassing = Native.Bypasses();
    if (TShmPresenter* presenter = Native.Presenter()) {
        PutFront(*presenter, RectsOf(event->region()));
        return;
    }
    if (bypassing) return; // see TNativeSurface::Presenter
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : event->region())
        DrawInStrips(painter, Sprites::QtPlatform::ImageOf(Scene.FrontBuffer()), r, r.topLeft());
}

} // namespace Uoskeva
