#pragma once
// The eleven pictures of the show and the program's icon, each drawn from scratch.

#include "pixels.h"

namespace Draw {

// Stars 1 to 6: a spark that shrinks and drifts right over four 8 x 8 frames, on a strip of
// 38 x 8.
Picture DrawSparkStrip(int star);
// Stars 7 and 8: four 32 x 32 frames of a burst of scattered sparks thinning out.
Picture DrawBurstStrip(int star);
// 89 x 229: the lit lattice tower with the year across it.
Picture DrawTower();
// 64 x 36: four 16 x 36 frames of a jet flame hanging from the top edge.
Picture DrawFlame();
// 520 x 60: the city at night; purple marks the sky that is left out.
Picture DrawSkyline();
// 64 x 64: the program's icon, a burst over the tower on a rounded night-blue tile.
Picture DrawIcon();
// Black is written fully see-through: a desktop icon needs real transparency, not a key colour.
bool SaveSeeThrough(const Picture& picture, const std::string& path);

} // namespace Draw
