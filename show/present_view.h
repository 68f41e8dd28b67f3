#pragma once
// A widget that shows the scene scaled to its own size: the zoomed scene in the window, the
// full screen, a screen saver's window. The scene's paint box sends it what changed.

#include "present_frame.h"
#include "scale_mode.h"

#include <QWidget>

#include <vector>

namespace Uoskeva {

class TPaintBox;

class TSceneView : public QWidget {
  public:
    TSceneView(TPaintBox& scene, TScaleMode mode, QWidget* parent = nullptr);
    ~TSceneView() override;
    TSceneView(const TSceneView&) = delete;
    TSceneView& operator=(const TSceneView&) = delete;

    void SetScaleMode(TScaleMode mode);
    TScaleMode ScaleMode() const { return Mode; }
    // Scales the changed scene rectangles and asks Qt to show them.
    void Present(const std::vector<QRect>& changed);
    void PresentAll();
    const TScaledFrame& Frame() const { return Scaled; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Rebuild();

    TPaintBox& Scene;
    TScaleMode Mode;
    TScaledFrame Scaled;
};

} // namespace Uoskeva
