#pragma once
// The show as a screen saver: the scene scaled into a window that another program owns (the
// screen-saver daemon's, or the root window), following its size, with no bar and no
// keyboard. It ends the program when that window goes away.

#include "core/scale_mode.h"
#include "present_view.h"

#include <QRect>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <memory>

namespace Uoskeva {

class TPaintBox;

// The part of a host window of `host` pixels that the scene's view covers: all of it, or for
// a larger window (X allows 32767 x 32767) the largest centred part in its proportions that
// holds no more pixels than a 4K screen. Beyond that every image costs hundreds of megabytes
// and a paint seconds, in which neither a signal nor the window's end is noticed.
QRect ViewPlaceIn(QSize host);

class TScreenSaver {
  public:
    // False in Started() when the window does not exist.
    TScreenSaver(TPaintBox& scene, uint64_t windowId, TScaleMode mode);
    ~TScreenSaver();
    TScreenSaver(const TScreenSaver&) = delete;
    TScreenSaver& operator=(const TScreenSaver&) = delete;

    bool Started() const { return View != nullptr; }

  private:
    // The owner resizes or destroys its window without telling us: we look ten times a
    // second, which costs one small request each time and ends the show well within half a
    // second of the window's end.
    void FollowHost();

    uint64_t HostId;
    std::unique_ptr<QWindow> Host;
    std::unique_ptr<TSceneView> View;
    QTimer Watch;
};

} // namespace Uoskeva
