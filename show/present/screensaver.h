#pragma once
// The show as a screen saver: the scene scaled into a window that another program owns (the
// screen-saver daemon's, or the root window), following its size, with no bar and no
// keyboard. It ends the program when that window goes away, and on SIGTERM or SIGINT.

#include "present_view.h"
#include "scale_mode.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <memory>
#include <optional>

namespace Uoskeva {

class TPaintBox;

// The X server's root window of the default screen; none without an X11 connection.
std::optional<uint64_t> RootWindowId();

// Turns SIGTERM and SIGINT into an orderly quit of the event loop (exit status 0): the
// handler only writes to a pipe that the loop watches.
class TQuitOnSignals {
  public:
    TQuitOnSignals();
    ~TQuitOnSignals();
    TQuitOnSignals(const TQuitOnSignals&) = delete;
    TQuitOnSignals& operator=(const TQuitOnSignals&) = delete;

  private:
    std::unique_ptr<QSocketNotifier> Notifier;
};

class TScreenSaver {
  public:
    // False in Started() when the window does not exist.
    TScreenSaver(TPaintBox& scene, uint64_t windowId, TScaleMode mode);
    ~TScreenSaver();
    TScreenSaver(const TScreenSaver&) = delete;
    TScreenSaver& operator=(const TScreenSaver&) = delete;

    bool Started() const { return View != nullptr; }

  private:
    // The owner resizes or destroys its window without telling us: we look a few times a
    // second, which costs one small request each time.
    void FollowHost();

    uint64_t HostId;
    std::unique_ptr<QWindow> Host;
    std::unique_ptr<TSceneView> View;
    QTimer Watch;
};

} // namespace Uoskeva
