#pragma once
// The scene widget. It keeps the scene in a front buffer of its own size: the album draws
// there through Canvas(), and a paint event only shows the exposed part of it. Drawing on
// the canvas does not ask Qt for a repaint rectangle by rectangle (hundreds of small updates
// a frame cost more than the show itself): the canvas collects the damage, and Flush hands
// it to Qt in one update, once per turn of the event loop. While a scene view is set (zoom,
// full screen, a screen saver), the damage goes there to be scaled instead, in finer tiles
// when the view is scaled.

#include "present_native.h"
#include "present_view.h"
#include "surface.h"

#include <QWidget>

#include <cstdint>
#include <functional>

namespace Uoskeva {

class TPaintBox : public QWidget {
  public:
    TPaintBox(int32_t width, int32_t height, QWidget* parent);

    // The scene as the user sees it; the album's Screen.
    Sprites::TCanvas& Canvas() { return Front.Canvas(); }
    const Sprites::TBitmap& FrontBuffer() const { return Front; }

    // The next paint event first runs OnPaint, so the whole scene is drawn again.
    void Invalidate();
    // Turns the damage collected on the canvas into one repaint request.
    void Flush();

    // Shows the scene on `view` from now on (nullptr: on this widget again).
    void ShowOn(TSceneView* view);
    TSceneView* View() const { return CurrentView; }
    // A view that goes away stops receiving the scene.
    void Forget(const TSceneView& view);
    // Runs the full repaint that Invalidate asked for, if it has not run yet.
    void RepaintIfPending();
    int32_t DamageTileSize() const { return Damage.TileSize(); }

    // Runs before a paint event draws, after Invalidate and on the very first paint.
    std::function<void()> OnPaint;
    // The greeting's glyphs are drawn in this font; the widget itself shows no text.
    Sprites::TFont Font{"Arial", 27, Sprites::clRed, false};

    QPaintEngine* paintEngine() const override;
    // The shared-memory presenter the scene goes through in this widget, if any.
    TShmPresenter* NativePresenter() { return Native.Presenter(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Present(const std::vector<Sprites::TRect>& rects);
    void FitTilesToView();
    void PutFront(TShmPresenter& presenter, const std::vector<QRect>& areas);

    Sprites::TBitmap Front;
    Sprites::TDamage Damage;
    bool RepaintAll = true;
    TSceneView* CurrentView = nullptr; // not owned
    TNativeSurface Native{*this};
};

} // namespace Uoskeva
