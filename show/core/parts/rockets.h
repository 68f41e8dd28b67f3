#pragma once
// The eight rocket pools and what flies in them: rockets rising to their burst, fountains
// spraying before theirs, clouds of sparks fading out. Each pool's State is its phase
// (rocket_states.h); the launcher and click launching start pieces in idle pools, the rocket
// step carries them on.

#include "core/show_cues.h"
#include "rocket_states.h"

#include <sprites/album.h>
#include <sprites/pool.h>

#include <array>
#include <cstdint>

namespace Uoskeva {

class TRockets {
  public:
    // Makes the pools, sized by draws from the random stream: the order in which the show
    // makes its parts fixes what they get.
    TRockets(Sprites::TAlbum& album, TShowCues& cues);
    TRockets(const TRockets&) = delete;
    TRockets& operator=(const TRockets&) = delete;

    // One tick of every pool: flight, bursts, sparks fading out. Traced sparks for a burst
    // while `trace` is on.
    void RocketStep(bool trace);
    // Every piece gone at once, every pool idle ("Effacer traces").
    void KillAll();

    // Pool k, 1..8; none outside.
    Sprites::TPool* Pool(int32_t k) const;
    // A pool of `count` slots in place of pool k, as a test needs one of a chosen size.
    Sprites::TPool& ReplacePool(int32_t k, int32_t count);

    // Whether pool k's cloud took the large stars, which are for one cloud at a time.
    bool BigStarMark(int32_t k) const;
    void SetBigStarMark(int32_t k, bool marked);

  private:
    void AdvancePool(int32_t k, bool trace);
    void BurstRocket(int32_t k, int32_t x, int32_t y, float vx, float vy, bool trace);
    void RiseRocket(int32_t k, bool trace);
    void ArriveRocket(int32_t k, bool trace);
    void FadeSparks(int32_t k);
    bool AnyBigStars() const;

    Sprites::TAlbum& Album;
    TShowCues& Cues;
    std::array<Sprites::TPool*, RocketPoolCount + 1> Pools{}; // 1..8; entry 0 unused
    std::array<int32_t, RocketPoolCount + 1> BigStarMarks{};  // 1..8; entry 0 unused
};

} // namespace Uoskeva
