#pragma once
// The scene as every view sees it: the front buffer the album draws on, the rectangles its
// copies changed since a view last took them, and whether the whole scene must be drawn
// again first (after a take-off, a landing, "Effacer traces"). It belongs to the show, not
// to a widget, so that a window, a zoomed or full-screen view, a screen saver or a recording
// can each present it. The scene only records what is owed; whoever presents asks for it
// after each event (TakeChanges, or RepaintIfPending in a paint event), and the whole repaint
// runs then, on the album the show drew the scene with.

#include <sprites/surface.h>

#include <cstdint>
#include <vector>

namespace Sprites {
class TAlbum;
}

namespace Uoskeva {

class TShowScene {
  public:
    TShowScene(int32_t width, int32_t height);
    TShowScene(const TShowScene&) = delete;
    TShowScene& operator=(const TShowScene&) = delete;

    int32_t Width() const { return Front.Width(); }
    int32_t Height() const { return Front.Height(); }
    // The scene as the user sees it; the album's Screen.
    Sprites::TCanvas& Canvas() { return Front.Canvas(); }
    const Sprites::TBitmap& FrontBuffer() const { return Front; }

    // The album whose Paint draws the whole scene; nullptr once it is gone, after which a
    // whole repaint owed draws nothing.
    void PaintWith(Sprites::TAlbum* album) { Album = album; }
    // The whole scene drawn again now from that album: background, decors, every sprite.
    void PaintWhole();

    // The whole scene is drawn again before it is next shown. The first showing is such a
    // whole repaint too.
    void Invalidate() { RepaintAll = true; }
    bool RepaintPending() const { return RepaintAll; }
    // Runs the whole repaint Invalidate asked for, if it has not run yet; true when it ran.
    bool RepaintIfPending();
    // The whole repaints run so far: what a guard counts to see that each one owed ran once.
    int64_t WholeRepaints() const { return Repaints; }

    bool HasDamage() const { return !Damage.Empty(); }
    // The rectangles changed since the last call, merged into tiles.
    std::vector<Sprites::TRect> TakeDamage() { return Damage.Take(); }
    // What changed since the last call, for a presenter of its own (a recording): the whole
    // scene after a pending repaint, which this runs, else the damage.
    std::vector<Sprites::TRect> TakeChanges();
    int32_t DamageTileSize() const { return Damage.TileSize(); }
    void SetDamageTileSize(int32_t size) { Damage.SetTileSize(size); }

  private:
    Sprites::TBitmap Front;
    Sprites::TDamage Damage;
    Sprites::TAlbum* Album = nullptr;
    bool RepaintAll = true;
    int64_t Repaints = 0;
};

} // namespace Uoskeva
