#include "present_view.h"

#include "present_frame.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <sprites/qt/image.h>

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
    TShmPresenter* presenter = Whole ? nullptr : Native.Presenter();
    if (TServerZoom* zoom = presenter ? ZoomFor(*presenter) : nullptr) {
        zoom->Present(*presenter, Sprites::QtPlatform::ImageOf(Scene.FrontBuffer()),
                      MergeForPresent(changed));
        return;
    }
    std::vector<QRect> out;
    for (const QRect& r : changed)
        out.push_back(Scaling.TargetOf(r, size()));
    out = MergeForPresent(std::move(out));
    if (presenter) {
        PutScaled(*presenter, out);
        return;
    }
    for (const QRect& r : out)
        update(r);
}

void TSceneView::PresentAll() {
    Whole = true;
    update();
}

void TSceneView::Rebuild() {
    const QSize scene = Sprites::QtPlatform::ImageOf(Scene.FrontBuffer()).size();
    Scaling.Configure(scene, PlaceScene(scene, size(), Mode), Mode);
    PresentAll();
}

void TSceneView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Rebuild();
}

// An opaque window's store on X11 is premultiplied ARGB: the same bytes as RGB32 once the
// alpha is 0xff, which the scaler writes everywhere, so both formats take the direct path.
bool TSceneView::IsDirectFormat(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

QImage* TSceneView::DirectTarget() {
    QBackingStore* store = isWindow() ? backingStore() : nullptr;
    auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    const bool usable = image && image->size() == size() && image->devicePixelRatio() == 1 &&
                        IsDirectFormat(image->format());
    return usable ? image : nullptr;
}

QImage& TSceneView::Target() {
    if (Own.size() != size()) Own = QImage(size(), QImage::Format_RGB32);
    return Own;
}

// Every pixel asked for is written, not only those the scene changed: merged rectangles
// cover more than the changes, and a window store may clear what it asks to be painted
// (Wayland's does, to transparent, which shows as black squares where sparks passed).
void TSceneView::ScaleInto(QImage& target, const QRegion& painted) {
    const QImage scene = Sprites::QtPlatform::ImageOf(Scene.FrontBuffer());
    const TViewPixels out = TViewPixels::Of(target);
    for (const QRect& r : painted)
        Scaling.ScaleArea(scene, r, out);
    Whole = false;
}

QPaintEngine* TSceneView::paintEngine() const {
    return Native.Bypasses() ? nullptr : QWidget::paintEngine();
}

TServerZoom* TSceneView::ZoomFor(const TShmPresenter& presenter) {
    const QSize scene = Sprites::QtPlatform::ImageOf(Scene.FrontBuffer()).size();
    const int32_t factor = Mode == TScaleMode::Whole ? Scaling.Factor() : 0;
    if (!TServerZoom::Wanted(factor)) {
        Zoom.reset();
        return nullptr;
    }
    if (!Zoom || !Zoom->Serves(presenter, scene, Scaling.Placement(), factor))
        Zoom = TServerZoom::Open(presenter, scene, Scaling.Placement(), factor);
    return Zoom.get();
}

void TSceneView::PutScaled(TShmPresenter& presenter, const std::vector<QRect>& areas) {
    const QImage scene = Sprites::QtPlatform::ImageOf(Scene.FrontBuffer());
    presenter.Put(areas, [&](const QRect& area, const TViewPixels& out) {
        Scaling.ScaleArea(scene, area, out);
    });
}

void TSceneView::paintEvent(QPaintEvent* event) {
    // A full repaint the scene owes (Invalidate) runs here while the paint box is not shown.
    if (Scene.RepaintIfPending()) {
        Scene.TakeDamage();
        PresentAll();
    }
    const bool bypassing = Native.Bypasses();
    if (TShmPresenter* presenter = Native.Presenter()) {
        // Only what the window system lost, or everything a new scale or size asks for.
        if (TServerZoom* zoom = ZoomFor(*presenter)) {
            const QImage scene = Sprites::QtPlatform::ImageOf(Scene.FrontBuffer());
            if (Whole)
                zoom->PresentAll(*presenter, scene);
            else
                zoom->Show(*presenter, scene, RectsOf(event->region()));
        } else {
            PutScaled(*presenter, Whole ? std::vector{rect()} : RectsOf(event->region()));
        }
        Whole = false;
        return;
    }
    if (bypassing) return; // see TNativeSurface::Presenter
    if (QImage* direct = DirectTarget()) {
        ScaleInto(*direct, event->region());
        ++DirectPaints;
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
