#pragma once
// Left clicks fire rockets wherever the scene is shown: in its own widget, zoomed, full
// screen. What a click at a scene point does is the show's (LaunchAt); finding that point
// under the pointer is the desktop's.

#include <QObject>

class QEvent;

namespace Uoskeva {

class TClickLauncher;
class TPaintBox;
class TShow;
class TViewModes;

// After the views' own set-up, whose new views it extends.
void FireRocketsOnClicks(TClickLauncher& launcher, TPaintBox& scene, TViewModes& views);

// Turns left clicks on the scene widget, and on the views that show the scene zoomed or full
// screen, into LaunchAt at the scene point under the pointer.
class TClickLauncher : public QObject {
  public:
    explicit TClickLauncher(TShow& show) : Show(show) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TShow& Show;
};

} // namespace Uoskeva
