#pragma once
// What drives the show: a window's two timers, or a simulated clock. The show only asks.

#include <cstdint>

namespace Uoskeva {

class TShowClock {
  public:
    virtual ~TShowClock() = default;
    // The launcher's next event comes `ms` from now: asked from inside LaunchEvent, from that
    // event; asked by the finale, it cuts a long pause short.
    virtual void SetLaunchInterval(int32_t ms) = 0;
    // The launcher's wait starts again now, at its interval ("Effacer traces").
    virtual void RestartLaunchWait() = 0;
    // The frames' period starts again now: the background changed under the pools.
    virtual void RestartFrames() = 0;
};

} // namespace Uoskeva
