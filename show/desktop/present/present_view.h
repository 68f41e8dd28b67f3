#pragma once
// A widget that shows the scene scaled to its own size: the zoomed scene in the window, the
// full screen, a screen saver's window. The scene's paint box sends it what changed, and
// only that is scaled, straight into the window's backing store where Qt lets us reach it:
// on a large screen every copy of the scaled pixels counts.

#include "core/scale_mode.h"
#include "core/scene.h"
#include "present_native.h"
#include "present_zoom.h"
#include "scaler.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <memory>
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
    // Paints that wrote straight into the window's own pixels: the cheap path full screen
    // is built for, which nothing else would notice missing.
    int64_t DirectPaintCount() const { return DirectPaints; }
    static bool IsDirectFormat(QImage::Format format);
    // The shared-memory presenter this view's pixels go through, if any.
    TShmPresenter* NativePresenter() { return Native.Presenter(); }
    // Whether the X server did the last zoom of this view.
    bool ZoomedByServer() const { return Zoom != nullptr; }

    QPaintEngine* paintEngine() const override;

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
    // The server's zoom for this view when it takes the scaling over; none when we scale.
    TServerZoom* ZoomFor(const TShmPresenter& presenter);
    // Puts `areas` of the view through the presenter, scaled from the scene as it is now.
    void PutScaled(TShmPresenter& presenter, const std::vector<QRect>& areas);

    TShowScene& Scene;
    TScaleMode Mode;
    TScaler Scaling;
    bool Whole = true; // the next paint scales everything, borders included
    QImage Own;
    int64_t DirectPaints = 0;
    TNativeSurface Native{*this};
    std::unique_ptr<TServerZoom> Zoom; // after Native: it lets go of the window first
};

} // namespace Uoskeva
