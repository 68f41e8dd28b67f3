#include "sim_clock.h"

#include <algorithm>

namespace Uoskeva {

// From now, as a window's timer counts a new interval; an interval of 0 keeps the launcher
// quiet, as it keeps such a timer.
void TSimulatedClock::SetLaunchInterval(int32_t ms) {
    LaunchInterval = std::max(ms, 0);
    LaunchDue = Now + LaunchInterval;
}

bool TSimulatedClock::BeginFrame() {
    Now += FramePeriodMs;
    if (LaunchInterval <= 0 || Now < LaunchDue) return false;
    LaunchDue = Now + LaunchInterval;
    return true;
}

} // namespace Uoskeva
