#include "paintbox.h"

#include "present_frame.h"

#include <QAbstractEventDispatcher>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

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

TPaintBox::TPaintBox(int32_t width, int32_t height, QWidget* parent)
    : QWidget(parent), Front(width, height) {
    Front.Canvas().Damage = &Damage;
    setFixedSize(width, height);
    // Every pixel comes from the front buffer: nothing for Qt to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Whatever handler drew on the canvas, its damage reaches the window before the event
    // loop waits again.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TPaintBox::Flush);
}

void TPaintBox::Invalidate() {
    RepaintAll = true;
    if (CurrentView)
        CurrentView->update();
    else
        update();
}

void TPaintBox::Flush() {
    if (Damage.Empty()) return;
    Present(Damage.Take());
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
    if (TShmPresenter* presenter = RepaintAll ? nullptr : Native.Presenter())
        PutFront(*presenter, merged);
    else
        update(ToRegion(merged));
}

void TPaintBox::PutFront(TShmPresenter& presenter, const std::vector<QRect>& areas) {
    presenter.Put(areas, [this](const QRect& area, const TViewPixels& out) {
        CopyArea(Front.Image(), area, out);
    });
}

QPaintEngine* TPaintBox::paintEngine() const {
    return Native.Bypasses() ? nullptr : QWidget::paintEngine();
}

void TPaintBox::FitTilesToView() {
    const bool scaled =
        CurrentView && CurrentView->Scaler().Placement().width() >= 2 * Front.Width();
    Damage.SetTileSize(scaled ? ScaledTileSize : Sprites::TDamage::DefaultTileSize);
}

void TPaintBox::ShowOn(TSceneView* view) {
    CurrentView = view;
    FitTilesToView();
    if (CurrentView) CurrentView->PresentAll();
}

void TPaintBox::Forget(const TSceneView& view) {
    if (CurrentView == &view) CurrentView = nullptr;
}

void TPaintBox::RepaintIfPending() {
    if (!RepaintAll) return;
    RepaintAll = false;
    if (OnPaint) OnPaint();
    Damage.Take();
    if (CurrentView) CurrentView->PresentAll();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    if (RepaintAll) {
        RepaintAll = false;
        if (OnPaint) OnPaint();
        // What this event draws needs no further update; anything else OnPaint changed does.
        const QRegion rest = ToRegion(ToRects(Damage.Take())) - event->region();
        if (!rest.isEmpty()) update(rest);
    }
    if (TShmPresenter* presenter = Native.Presenter()) {
        PutFront(*presenter, RectsOf(event->region()));
        return;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : event->region())
        DrawInStrips(painter, Front.Image(), r, r.topLeft());
}

} // namespace Uoskeva
