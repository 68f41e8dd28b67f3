/*
 * Runs the show's step for each event before telling the listeners, so they find the state it
 * left. On the simulated clock, Advance moves the time on first, then raises the events that are
 * due, and RunUntil repeats it.
 */
#include "show_driver.h"

namespace Uoskeva {

TShowDriver::TShowDriver() : TShowDriver(std::make_unique<TSimulatedClock>()) {}

// The clock is made before the show, which asks it for the launcher's first interval.
TShowDriver::TShowDriver(std::unique_ptr<TSimulatedClock> clock)
    : OwnClock(std::move(clock)), TheShow(*OwnClock) {
    TheShow.AddCueListener(TheSound);
}

TShowDriver::TShowDriver(TShowClock& platformClock) : TheShow(platformClock) {
    TheShow.AddCueListener(TheSound);
}

TShowDriver::~TShowDriver() {
    TheShow.RemoveCueListener(TheSound);
}

void TShowDriver::LaunchEvent() {
    TheShow.LaunchEvent();
    Listeners.Notify(TEvent::Launch);
}

void TShowDriver::FrameEvent() {
    TheShow.FrameEvent();
    Listeners.Notify(TEvent::Frame);
}

void TShowDriver::Advance() {
    if (!OwnClock) return;
    if (OwnClock->BeginFrame()) LaunchEvent();
    FrameEvent();
}

void TShowDriver::RunUntil(int64_t ms) {
    if (!OwnClock) return;
    // From 0, RunUntil(40) runs two frames and stops at 32, since a third would end at 48.
    while (OwnClock->NowMs() + TSimulatedClock::FramePeriodMs <= ms)
        Advance();
}

} // namespace Uoskeva
