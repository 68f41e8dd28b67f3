#include "present_view.h"

#include "paintbox.h"

#include <QPaintEvent>

namespace Uoskeva {

TSceneView::TSceneView(TPaintBox& scene, TScaleMode mode, QWidget* parent)
    : QWidget(parent), Scene(scene), Mode(mode) {
    // Every pixel comes from the scaled frame, black borders included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    Rebuild();
}

TSceneView::~TSceneView() {
    Scene.Forget(*this);
}

void TSceneView::SetScaleMode(TScaleMode mode) {
    if (mode == Mode) return;
    Mode = mode;
    Rebuild();
}

void TSceneView::Present(const std::vector<QRect>& changed) {
    const QRegion region = Scaled.Update(Scene.FrontBuffer().Image(), changed);
    if (!region.isEmpty()) update(region);
}

void TSceneView::PresentAll() {
    Present({Scene.FrontBuffer().Image().rect()});
}

void TSceneView::Rebuild() {
    Scaled.Resize(size(), Scene.FrontBuffer().Image().size(), Mode);
    PresentAll();
    update();
}

void TSceneView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Rebuild();
}

void TSceneView::paintEvent(QPaintEvent* event) {
    // A full repaint the scene owes (Invalidate) runs here while the paint box is not shown.
    Scene.RepaintIfPending();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    Scaled.Draw(painter, event->region());
}

} // namespace Uoskeva
