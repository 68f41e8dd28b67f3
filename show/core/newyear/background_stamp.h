#pragma once
// Pictures pressed into the album's background while they show, so that whatever erases
// over them (a spark passing, a rocket's trail) restores them instead of the bare sky.

#include <sprites/album.h>
#include <sprites/surface.h>
#include <sprites/toon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Uoskeva {

// A toon's first frame with its top left corner at (X, Y) of the scene.
struct TStampPart {
    const Sprites::TToon* Toon = nullptr;
    int32_t X = 0;
    int32_t Y = 0;
};

class TBackgroundStamp {
  public:
    explicit TBackgroundStamp(Sprites::TAlbum& album) : Album(album) {}

    // Presses Parts into the background, keeping what lay under them to give back; a stamp
    // already pressed is lifted first.
    void Press(const std::vector<TStampPart>& parts);
    // Gives the background back what lay under the stamp, with the decors over it again.
    void Lift();
    // True when the background the stamp went onto was replaced since, taking the stamp away.
    bool Lost() const { return Under && Album.Background.get() != On; }

  private:
    Sprites::TAlbum& Album;
    const Sprites::TBitmap* On = nullptr; // the background pressed on, only compared
    Sprites::TRect Place{};
    std::unique_ptr<Sprites::TBitmap> Under;
};

} // namespace Uoskeva
