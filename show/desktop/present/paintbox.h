#pragma once
// The scene widget. It shows the show's scene (its front buffer) at the scene's own size: a
// paint event only shows the exposed part of it. Drawing on the scene's canvas does not ask
// Qt for a repaint rectangle by rectangle (hundreds of small updates a frame cost more than
// the show itself): the scene collects the damage, and Flush hands it to Qt in one update,
// once per turn of the event loop. While a scene view is set (zoom,
// full screen, a screen saver), the damage goes there to be scaled instead, in finer tiles
// when the view is scaled.

#include "core/scene.h"
#include "present_native.h"
#include "present_view.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace Uoskeva {

class TPaintBox : public QWidget {
  public:
    TPaintBox(TShowScene& scene, QWidget* parent);

    TShowScene& Source() const { return Scene; }
    const Sprites::TBitmap& FrontBuffer() const { return Scene.FrontBuffer(); }

    // Owes the scene a whole repaint: the next Flush asks for the paint event that runs it.
    void Invalidate() { Scene.Invalidate(); }
    // Takes what the scene owes: a whole repaint becomes a request for a paint event, where
    // it runs, and the damage collected on the canvas one repaint request. The event loop
    // calls it before it waits.
    void Flush();

    // Shows the scene on `view` from now on (nullptr: on this widget again).
    // A view that goes away stops receiving the scene.
    void ShowOn(TSceneView* view);
    int32_t DamageTileSize() const { return Scene.DamageTileSize(); }

    QPaintEngine* paintEngine() const override;
    // The shared-memory presenter the scene goes through in this widget, if any.
    TShmPresenter* NativePresenter() { return Native.Presenter(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Present(const std::vector<Sprites::TRect>& rects);
    void FitTilesToView();
    void PutFront(TShmPresenter& presenter, const std::vector<QRect>& areas);

    TShowScene& Scene;
    QPointer<TSceneView> CurrentView;
    TNativeSurface Native{*this};
};

} // namespace Uoskeva
