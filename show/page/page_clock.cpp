#include "page_clock.h"

#include <algorithm>

namespace Uoskeva::Web {

// An interval of 0 keeps the launcher quiet, as it keeps a window's timer.
void TPageClock::SetLaunchInterval(int32_t ms) {
    LaunchInterval = std::max(ms, 0);
    LaunchDue = Now + LaunchInterval;
}

bool TPageClock::Frame(TShowDriver& driver, double nowMs) {
    if (!Started) {
        // The show asked for its first launch before the page's clock was known.
        LaunchDue += nowMs - Now;
        Started = true;
    }
    Now = nowMs;
    if (Now - LastFrame < FramePeriodMs - EarlyMs) return false;
    LastFrame = Now;
    // One launch at most per frame, as a timer coalesces the events it missed while the page
    // was hidden.
    if (LaunchInterval > 0 && Now >= LaunchDue) {
        LaunchDue = Now + LaunchInterval; // the launcher's request sets it anew
        driver.LaunchEvent();
    }
    driver.FrameEvent();
    return true;
}

} // namespace Uoskeva::Web
