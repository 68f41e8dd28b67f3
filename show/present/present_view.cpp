#include "present_view.h"

#include "present_frame.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>

namespace Uoskeva {

TSceneView::TSceneView(TShowScene& scene, TScaleMode mode, QWidget* parent)
    : QWidget(parent), Scene(scene), Mode(mode) {
    // Every pixel comes from the scaler, black borders included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    Rebuild();
}

void TSceneView::SetScaleMode(TScaleMode mode) {
    if (mode == Mode) return;
    Mode = mode;
    Rebuild();
}

void TSceneView::Present(const std::vector<QRect>& changed) {
    std::vector<QRect> out;
    for (const QRect& r : changed) {
        const QRect target = Scaling.TargetOf(r, size());
        if (target.isEmpty()) continue;
        Pending.push_back(r);
        out.push_back(target);
    }
    for (const QRect& r : MergeForPresent(std::move(out))) {
        PendingOut += r;
        update(r);
    }
}

void TSceneView::PresentAll() {
    Whole = true;
    update();
}

void TSceneView::Rebuild() {
    const QSize scene = Scene.FrontBuffer().Image().size();
    Scaling.Configure(scene, PlaceScene(scene, size(), Mode), Mode);
    PresentAll();
}

void TSceneView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Rebuild();
}

QImage* TSceneView::DirectTarget() {
    QBackingStore* store = isWindow() ? backingStore() : nullptr;
    auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    const bool usable = image && image->size() == size() && image->devicePixelRatio() == 1 &&
                        image->format() == QImage::Format_RGB32;
    return usable ? image : nullptr;
}

QImage& TSceneView::Target() {
    if (Own.size() != size()) {
        Own = QImage(size(), QImage::Format_RGB32);
        Whole = true;
    }
    return Own;
}

void TSceneView::ScaleInto(QImage& target, const QRegion& painted) {
    const QImage& scene = Scene.FrontBuffer().Image();
    // Anything asked for that we did not note (an exposure, a new backing store) needs all.
    if (!(painted - PendingOut).isEmpty()) Whole = true;
    if (Whole) {
        target.fill(Qt::black);
        Scaling.Scale(scene, scene.rect(), target);
        // Written beyond this paint's region: those pixels must reach the screen too.
        if (painted != QRegion(rect())) update();
    } else {
        for (const QRect& r : Pending)
            Scaling.Scale(scene, r, target);
    }
    Whole = false;
    Pending.clear();
    PendingOut = QRegion();
}

void TSceneView::paintEvent(QPaintEvent* event) {
    // A full repaint the scene owes (Invalidate) runs here while the paint box is not shown.
    if (Scene.RepaintIfPending()) {
        Scene.TakeDamage();
        PresentAll();
    }
    if (QImage* direct = DirectTarget()) {
        ScaleInto(*direct, event->region());
        return;
    }
    QImage& own = Target();
    ScaleInto(own, event->region());
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : event->region())
        DrawInStrips(painter, own, r, r.topLeft());
}

} // namespace Uoskeva
