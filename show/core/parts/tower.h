#pragma once
// The tower and its stars. The tower normally stands in the background as a decor; on
// "Surprise" the same picture becomes a sprite that climbs out of the top of the scene on four
// flames, falls back, brakes and lands where it stood, and becomes the decor again. The stars
// twinkle in narrow bands along the tower's outline. Each pool's State is its phase
// (tower_states.h).

#include "core/scene.h"
#include "core/show_clock.h"
#include "core/show_cues.h"
#include "pictures.h"

#include <sprites/album.h>
#include <sprites/pool.h>
#include <sprites/surface.h>

#include <cstdint>

namespace Uoskeva {

// Where the tower stands, and what it needs to leave and come back: the picture it is cut
// from, the background without it, the scene to repaint, the clock to rest.
struct TTowerSetting {
    Sprites::TAlbum& Album;
    TImage& Picture;
    const Sprites::TBitmap& Backdrop;
    TShowScene& Scene;
    TShowClock& Clock;
    TShowCues& Cues;
    int32_t X;
    int32_t Y;
};

class TTower {
  public:
    // The tower's pool: the tower in slot 0, its four flames following it.
    explicit TTower(const TTowerSetting& setting);
    TTower(const TTower&) = delete;
    TTower& operator=(const TTower&) = delete;

    // True in the tick the tower lands, when its stars come back.
    bool TowerStep();
    // "Surprise": a standing tower takes off; one in flight flies on.
    void TakeOff();
    // The picture lettered with Year; it stands in the skyline at once, and flies with the
    // tower from its next take-off.
    void ShowYear(int32_t year);

    int32_t Phase() const { return TowerPool->State; }
    Sprites::TPool& Pool() const { return *TowerPool; }
    int32_t X() const { return Setting.X; }
    int32_t Y() const { return Setting.Y; }

  private:
    void Land();

    const TTowerSetting Setting;
    Sprites::TPool* TowerPool = nullptr;
};

class TStars {
  public:
    // Twelve stars along the tower standing at (towerCenterX, towerY), twinkling.
    TStars(Sprites::TAlbum& album, int32_t towerCenterX, int32_t towerY);
    TStars(const TStars&) = delete;
    TStars& operator=(const TStars&) = delete;

    void StarStep();
    // "Flashes": stopped stars stay where they are; the next whole repaint leaves them out.
    void SetTwinkling(bool on);
    bool Twinkling() const;
    // Hidden while the tower flies, shown again when it lands.
    void Show(bool on);

    Sprites::TPool& Pool() const { return *StarPool; }

  private:
    const int32_t CenterX;
    const int32_t TowerY;
    Sprites::TPool* StarPool = nullptr;
};

} // namespace Uoskeva
