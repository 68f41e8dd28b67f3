#pragma once
// The show's chance lives in globals: the engine's stream of random values with its cursor,
// and the fountains' start-angle generator. A page's film runs beside the page's own show, so
// each keeps a chance of its own and has it swapped in while it runs: neither shifts the
// other's draws, and a film's pictures stay the still pictures of their moments.

#include <sprites/tables.h>

#include <array>
#include <cstdint>
#include <random>

namespace Uoskeva::Web {

class TChance {
  public:
    // The chance in use now.
    static TChance Current();
    void PutInUse() const;

  private:
    std::array<float, Sprites::StreamSize> Stream{};
    int32_t Cursor = 0;
    std::mt19937 StartAngles;
};

// While it lives, `own` is the chance in use; at its end, `own` keeps what was drawn from it
// and the chance in use before comes back.
class TChanceTurn {
  public:
    explicit TChanceTurn(TChance& own) : Own(own), Before(TChance::Current()) { Own.PutInUse(); }
    ~TChanceTurn() {
        Own = TChance::Current();
        Before.PutInUse();
    }
    TChanceTurn(const TChanceTurn&) = delete;
    TChanceTurn& operator=(const TChanceTurn&) = delete;

  private:
    TChance& Own;
    const TChance Before;
};

} // namespace Uoskeva::Web
