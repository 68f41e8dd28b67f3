#pragma once
// One show as a user steers it, the same on every screen: the show's driver (the show, its
// sound and the clock that drives it, simulated or a platform's) with the countdown to
// midnight, the table of actions bound to them and the presses the options ask for. A host (the
// window, the page, a recording, a benchmark, the soak, the pixel guard) holds one, presents its
// scene and carries out the rows that only a screen can.

#include "core/actions/press_schedule.h"
#include "core/actions/screen_host.h"
#include "core/actions/show_actions.h"
#include "core/newyear/countdown_show.h"
#include "core/options/show_options.h"
#include "core/show_driver.h"

#include <cstdint>
#include <vector>

namespace Uoskeva {

// The session is the show's driver with what the user steers it by: whatever drives the
// show's clock (a window's timers, a page's frames, a recording's loop) calls it directly.
class TShowSession : public TShowDriver {
  public:
    // On a simulated clock. The random stream must be seeded before: the show's pools take
    // their sizes from it.
    TShowSession();
    // On a platform's timers, which call LaunchEvent and FrameEvent.
    explicit TShowSession(TShowClock& platformClock);
    TShowSession(const TShowSession&) = delete;
    TShowSession& operator=(const TShowSession&) = delete;

    TCountdownShow& Countdown() { return TheCountdown; }
    const TCountdownShow& Countdown() const { return TheCountdown; }
    TShowActions& Actions() { return TheActions; }
    const TShowActions& Actions() const { return TheActions; }

    // The screen that carries out its rows; with none (a recording) they do nothing.
    void SetScreen(TScreenHost* screen) { TheActions.SetScreen(screen); }

    // What every screen sets, and the options' presses scheduled in place of any before; a
    // screen's own settings (its scale, full screen) are its host's.
    void ApplyOptions(const TShowOptions& options);
    // The countdown reads the show's own time from `startMs` on: a recording or a still
    // picture counts by the frames it runs, not by the wall clock.
    void CountOnShowTime(int64_t startMs);

    // The presses due by `nowMs` from the start of the show, each once.
    void RunPressesDue(int64_t nowMs) { Presses.RunDue(nowMs); }
    // The presses due by now on the simulated clock.
    void RunPressesDue() { Presses.RunDue(NowMs()); }
    // For a host that runs them on its own clock.
    const std::vector<TPress>& AllPresses() const { return Presses.All(); }

  private:
    TCountdownShow TheCountdown{Show()};
    TShowActions TheActions{{Show(), Sound(), TheCountdown}};
    TPressSchedule Presses{TheActions, {}};
};

} // namespace Uoskeva
