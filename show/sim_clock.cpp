#include "sim_clock.h"

#include <algorithm>

namespace Uoskeva {

// From now, as a window's timer counts a new interval; an interval of 0 keeps the launcher
// quiet, as it keeps such a timer.
void TSimulatedClock::SetLaunchInterval(int32_t ms) {
    LaunchInterval = std::max(ms, 0);
    LaunchDue = Now + LaunchInterval;
}

void TSimulatedClock::Advance(TShow& show, const std::function<void(TEvent)>& afterEvent) {
    Now += FramePeriodMs;
    if (LaunchInterval > 0 && Now >= LaunchDue) {
        LaunchDue = Now + LaunchInterval; // the show's request in LaunchEvent sets it anew
        show.LaunchEvent();
        if (afterEvent) afterEvent(TEvent::Launch);
    }
    show.FrameEvent();
    if (afterEvent) afterEvent(TEvent::Frame);
}

} // namespace Uoskeva
