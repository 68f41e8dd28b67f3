#include "present_native.h"

#include <QCoreApplication>

namespace Uoskeva {

TNativeSurface::TNativeSurface(QWidget& widget) : Widget(widget) {
    if (!TShmPresenter::Available()) return;
    // A native window of its own, which Qt's backing store leaves alone. Only the widget and
    // its parents need one: native siblings (the bar's buttons) would each cost a flush.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    Widget.setAttribute(Qt::WA_NativeWindow);
    Widget.setAttribute(Qt::WA_PaintOnScreen);
}

bool TNativeSurface::Bypasses() const {
    return Widget.testAttribute(Qt::WA_PaintOnScreen);
}

TShmPresenter* TNativeSurface::Presenter() {
    if (!Bypasses() || !Widget.internalWinId()) return nullptr;
    if (Shm && Shm->Size() == Widget.size()) return Shm.get();
    Shm.reset();
    Shm = TShmPresenter::Open(uint64_t(Widget.internalWinId()), Widget.size());
    // This window cannot take shared pixels (another visual): Qt paints it from now on.
    if (!Shm && !Widget.size().isEmpty()) {
        Widget.setAttribute(Qt::WA_PaintOnScreen, false);
        Widget.update();
    }
    return Shm.get();
}

std::vector<QRect> RectsOf(const QRegion& region) {
    return {region.begin(), region.end()};
}

} // namespace Uoskeva
