#pragma once
// A whole-factor zoom done by the X server: the scene's changed areas go, unscaled, through
// the presenter's shared memory into a pixmap of the scene's size that the server keeps, and
// its Render extension blows them up into the window, each scene pixel a k x k block. k * k
// fewer pixels are written here and cross to the server; the server scales instead of
// copying. Measured on a server that renders in software (bench/zoom.sh under Xvfb), that
// costs more than it saves at every factor, so our scaler zooms unless asked otherwise: a
// server that composites on its graphics card may tell another story.

#include "present_shm.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <vector>

namespace Uoskeva {

class TServerZoom {
  public:
    // Who scales a whole-factor zoom: us (as measured to cost least) or the server.
    // OSKEVA_ZOOM=server chooses the server at start.
    enum class TChoice { Ours, Server };
    static void Choose(TChoice choice);
    // Whether a zoom by `factor` goes to the server.
    static bool Wanted(int32_t factor);

    // A zoom into the presenter's window of a scene of `scene` pixels placed at `placement`
    // (the scene's size times `factor`, inside the window); none where the server lacks
    // what it needs, and then our scaler serves.
    static std::unique_ptr<TServerZoom> Open(const TShmPresenter& presenter, QSize scene,
                                             const QRect& placement, int32_t factor);
    // Only Open makes one; the key keeps the constructor to it.
    class TKey {
        friend class TServerZoom;
        TKey() = default;
    };
    TServerZoom(TKey, const TShmPresenter& presenter, QSize scene, const QRect& placement,
                int32_t factor);
    ~TServerZoom();
    TServerZoom(const TServerZoom&) = delete;
    TServerZoom& operator=(const TServerZoom&) = delete;

    // Whether this zoom is the one a view needs now.
    bool Serves(const TShmPresenter& presenter, QSize scene, const QRect& placement,
                int32_t factor) const;
    // Puts the scene's changed areas and shows what they become in the window; the first
    // time, all of it.
    void Present(TShmPresenter& presenter, const QImage& scene, const std::vector<QRect>& areas);
    // Puts the whole scene and shows the whole window, black around the scene.
    void PresentAll(TShmPresenter& presenter, const QImage& scene);
    // Shows areas of the window again (black outside the scene) from what the server holds.
    void Show(TShmPresenter& presenter, const QImage& scene, const std::vector<QRect>& areas);

  private:
    // Puts the scene's areas, then `windowAreas` from them.
    void PutAndShow(TShmPresenter& presenter, const QImage& scene,
                    const std::vector<QRect>& sceneAreas, const std::vector<QRect>& windowAreas);
    void ShowAreas(const std::vector<QRect>& windowAreas) const;
    QRect InWindow(const QRect& sceneArea) const;

    uint64_t Window;
    QSize WindowSize;
    QSize Scene;
    QRect Placement;
    int32_t Factor;
    uint32_t Pixmap = 0;
    uint32_t Source = 0; // the pixmap's picture, scaled up by the factor as it is read
    uint32_t Target = 0; // the window's picture
    bool Filled = false; // the pixmap holds the scene
};

} // namespace Uoskeva
