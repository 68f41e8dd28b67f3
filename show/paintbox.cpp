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
}

void TPaintBox::Present(const std::vector<Sprites::TRect>& rects) {
    const std::vector<QRect> merged = MergeForPresent(ToRects(rects));
    if (CurrentView)
        CurrentView->Present(merged);
    else if (!merged.empty())
        update(ToRegion(merged));
}

void TPaintBox::ShowOn(TSceneView* view) {
    CurrentView = view;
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
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : event->region())
        DrawInStrips(painter, Front.Image(), r, r.topLeft());
}

} // namespace Uoskeva
