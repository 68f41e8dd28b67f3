#pragma once
// What the parts of the show tell as they step, for whoever follows the show by ear (the
// sound) or otherwise: each cue is given every tick, with the state it is about, and a
// listener turns the changes it sees into what it does. The show never waits for one.

#include <sprites/pool.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Uoskeva {

class TShowCues {
  public:
    virtual ~TShowCues() = default;
    // Rocket pool `k` (1..8) after its step.
    virtual void RocketPool(int32_t /*k*/, const Sprites::TPool& /*pool*/) {}
    virtual void TowerFlying(bool /*flying*/) {}
    // Only while a greeting runs.
    virtual void GreetingStanding(bool /*standing*/) {}
};

// The show's listeners, told in the order they joined. Not owned: a listener takes itself
// off before it goes.
class TCueListeners final : public TShowCues {
  public:
    void Add(TShowCues& listener) { Listeners.push_back(&listener); }
    void Remove(const TShowCues& listener) { std::erase(Listeners, &listener); }

    void RocketPool(int32_t k, const Sprites::TPool& pool) override {
        for (TShowCues* listener : Listeners)
            listener->RocketPool(k, pool);
    }
    void TowerFlying(bool flying) override {
        for (TShowCues* listener : Listeners)
            listener->TowerFlying(flying);
    }
    void GreetingStanding(bool standing) override {
        for (TShowCues* listener : Listeners)
            listener->GreetingStanding(standing);
    }

  private:
    std::vector<TShowCues*> Listeners;
};

} // namespace Uoskeva
