#pragma once
// A widget that shows the scene scaled to its own size: the zoomed scene in the window, the
// full screen, a screen saver's window. The scene's paint box sends it what changed, and
// only that is scaled, straight into the window's backing store where Qt lets us reach it:
// on a large screen every copy of the scaled pixels counts.

#include "scale_mode.h"
#include "scaler.h"
#include "scene.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <vector>

namespace Uoskeva {

class TSceneView : public QWidget {
  public:
    TSceneView(TShowScene& scene, TScaleMode mode, QWidget* parent = nullptr);
    TSceneView(const TSceneView&) = delete;
    TSceneView& operator=(const TSceneView&) = delete;

    void SetScaleMode(TScaleMode mode);
    TScaleMode ScaleMode() const { return Mode; }
    // Notes the changed scene rectangles and asks Qt to repaint what they become.
    void Present(const std::vector<QRect>& changed);
    void PresentAll();
    const TScaler& Scaler() const { return Scaling; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Rebuild();
    // The window's own pixels when this view is the whole window at one pixel per unit;
    // otherwise an image of ours that is then drawn.
    QImage* DirectTarget();
    QImage& Target();
    void ScaleInto(QImage& target, const QRegion& painted);

    TShowScene& Scene;
    TScaleMode Mode;
    TScaler Scaling;
    std::vector<QRect> Pending; // scene rectangles changed since the last paint
    QRegion PendingOut;         // what they become on this view
    bool Whole = true;          // the next paint scales everything, borders included
    QImage Own;
};

} // namespace Uoskeva
