#pragma once
// Rockets aimed at a point of the scene: the one a user fires with a click, and the fan of
// the finale. An aimed rocket rises straight up from the bottom of the scene to its point and
// bursts there; the launcher's own rhythm does not change.

#include <cstdint>

namespace Sprites {
class TPool;
}

namespace Uoskeva {

class TShow;

// Sends a rocket in Pool from the bottom of the scene straight up to (X, Y), the centre of
// its burst, in scene coordinates.
void LaunchAimedRocket(TShow& show, Sprites::TPool& pool, int32_t x, int32_t y);

// A rocket to (X, Y) in the first idle rocket pool. False, with nothing changed, when every
// pool is busy or the point lies outside the scene: a click is never queued.
bool LaunchAt(TShow& show, int32_t x, int32_t y);

// A rocket in every idle pool at once, bursting in a row across the sky; how many went up.
int32_t FireEveryIdleRocketPool(TShow& show);

} // namespace Uoskeva
