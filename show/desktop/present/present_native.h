#pragma once
// A widget whose native window takes its pixels from a shared-memory presenter, where one
// can be had (X11 with MIT-SHM): Qt then neither paints the widget nor flushes it, and its
// paint events only say what the window system lost. Elsewhere (Wayland, offscreen, a remote
// display) nothing changes and Qt paints as always.

#include "present_shm.h"

#include <QRegion>
#include <QWidget>

#include <memory>
#include <vector>

namespace Uoskeva {

class TNativeSurface {
  public:
    explicit TNativeSurface(QWidget& widget);

    // The presenter for the widget's window at its present size; none while the widget has
    // no window yet or where Qt paints. When a window turns out not to take shared pixels (a
    // screen of 15 or 16 bits), Qt paints it from the next paint event on: the paint event
    // that found out began without a paint engine and must not paint.
    TShmPresenter* Presenter();
    // Whether the widget's pixels bypass Qt (its paint engine must then be none).
    bool Bypasses() const;

  private:
    QWidget& Widget;
    std::unique_ptr<TShmPresenter> Shm;
};

// The rectangles of a paint event's region, as a presenter takes them.
std::vector<QRect> RectsOf(const QRegion& region);

} // namespace Uoskeva
