#include "paintbox.h"

#include <QAbstractEventDispatcher>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace Uoskeva {

namespace {

QRegion ToRegion(const std::vector<Sprites::TRect>& rects) {
    QRegion region;
    for (const Sprites::TRect& r : rects)
        if (!r.IsEmpty()) region += QRect(r.Left, r.Top, r.Width(), r.Height());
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
    update();
}

void TPaintBox::Flush() {
    if (Damage.Empty()) return;
    const QRegion region = ToRegion(Damage.Take());
    if (!region.isEmpty()) update(region);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    if (RepaintAll) {
        RepaintAll = false;
        if (OnPaint) OnPaint();
        // What this event draws needs no further update; anything else OnPaint changed does.
        const QRegion rest = ToRegion(Damage.Take()) - event->region();
        if (!rest.isEmpty()) update(rest);
    }
    QPainter painter(this);
    for (const QRect& r : event->region())
        painter.drawImage(r.topLeft(), Front.Image(), r);
}

} // namespace Uoskeva
