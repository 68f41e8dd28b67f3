#pragma once
// How the window shows its scene: pixel for pixel (the show as designed), zoomed by a whole
// factor with the window grown to hold it, or full screen on the screen the window is on,
// from which the window comes back exactly as it was.

#include "core/listeners.h"
#include "core/scale_mode.h"
#include "paintbox.h"
#include "present_view.h"

#include <QObject>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Uoskeva {

// The largest whole zoom whose window (the scene plus `margins`, plus the frame the window
// system adds) fits in `available`; at least 1.
int32_t LargestZoom(QSize available, QSize scene, QSize margins);

class TViewModes : public QObject {
  public:
    // `sceneArea` holds the paint box and, when zoomed, the zoomed view in its place.
    TViewModes(QWidget& window, QWidget& sceneArea, TPaintBox& scene);
    ~TViewModes() override;

    void SetFullScreen(bool on);
    bool FullScreen() const { return Full != nullptr; }
    // Held to 1..MaxZoom(); asked for more, it says there is no room on the screen.
    void SetZoom(int32_t factor);
    int32_t Zoom() const { return ZoomFactor; }
    int32_t MaxZoom() const;
    void SetScaleMode(TScaleMode mode);
    TScaleMode ScaleMode() const { return Mode; }
    TSceneView* FullScreenView() const { return Full.get(); }
    // The window the user sees now: the full-screen view, or the window.
    QWidget& ShownWindow() const;

    // Runs for every view made (the zoomed scene in the window, a full-screen window), so the
    // context menu, and on a window of its own the keys, reach it.
    TListeners<QWidget& /*view*/, bool /*ownWindow*/> OnNewView;

    static constexpr const char* NoRoomNote = "No room on this screen for a larger window";
    static constexpr int NoRoomNoteMs = 2500;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CentreZoomed();
    void FitWindowTo(QSize client);
    void TellNoRoom();
    TSceneView* Shown() const;
    void Retire(std::unique_ptr<TSceneView> view);

    QWidget& Window;
    QWidget& SceneArea;
    TPaintBox& Scene;
    TScaleMode Mode = TScaleMode::Whole;
    int32_t ZoomFactor = 1;
    QSize Margins;        // the window's client size around the scene at zoom 1
    QRect WindowGeometry; // where the window was before full screen
    std::unique_ptr<TSceneView> Zoomed;
    std::unique_ptr<TSceneView> Full;
    std::vector<std::unique_ptr<TSceneView>> Retired; // views just left, gone at the next turn
};

} // namespace Uoskeva
