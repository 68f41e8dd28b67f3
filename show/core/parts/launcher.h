#pragma once
// The launcher: at each of its turns it starts rockets and fountains in idle rocket pools,
// one pool after the other round the eight, and picks the time to its next turn. It holds
// back while the tower flies or the greeting runs, whose phases it reads.
//
// The fountains' start angle comes from a generator of its own, seeded from the clock, so
// that it never shifts the shared random stream. A replay of the show seeds it here to see
// the same fountains twice.

#include "rockets.h"

#include <sprites/pool.h>

#include <cstdint>
#include <random>
#include <vector>

namespace Uoskeva {

void SeedStartAngles(uint32_t seed);
// That generator itself, for a second show beside the first (a page's film) that keeps a
// chance of its own.
std::mt19937& StartAngleGenerator();

class TGreeting;
class TTower;

class TLauncher {
  public:
    TLauncher(TRockets& rockets, const TTower& tower, const TGreeting& greeting,
              int32_t sceneCenterX, int32_t sceneHeight);

    // One turn, with the bar's Fusées and Trace; `rushed` while an addition wants the
    // launcher as fast as it ever turns. The time to the next turn, in milliseconds.
    int32_t LaunchEvent(int32_t rockets, bool trace, bool rushed);

    // The pool its next turn tries first, 1..8.
    int32_t Cursor() const { return LaunchCursor; }
    // Outside 1..8 a turn starts nothing there and moves on.
    void SetCursor(int32_t k) { LaunchCursor = k; }

    // Idle pools, for pieces started out of the launcher's turn (a click, the finale): the
    // first of them, or all, in the order of the pools.
    Sprites::TPool* FreePool() const;
    std::vector<Sprites::TPool*> FreePools() const;

  private:
    int32_t Attempts(int32_t a, int32_t rockets) const;
    void Attempt(int32_t a, bool trace);
    void LaunchRocket(Sprites::TPool& pool, bool trace) const;
    void LaunchTwins(const Sprites::TPool& rocket, int32_t a) const;
    void LaunchFountain(Sprites::TPool& pool) const;
    int32_t NextInterval(int32_t a, bool trace) const;

    TRockets& Rockets;
    const TTower& Tower;
    const TGreeting& Greeting;
    const int32_t SceneCenterX;
    const int32_t SceneHeight;
    int32_t LaunchCursor = 1;
};

} // namespace Uoskeva
