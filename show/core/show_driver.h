#pragma once
// The show put together once, for every screen: the show, its sound listening to its cues,
// and the clock that drives it. Plain C++, with no toolkit: a session (session/session.h) is
// one with what the user steers it by, and the window, a recording, the benchmarks, the
// soak, the pixel guards and a web page each hold one session.
//
// Two kinds of clock:
//   - simulated (the default): the driver keeps the time itself, and its owner steps it one
//     display frame at a time with Advance (16 ms of show: the launcher's event when due, then
//     the frame event) or to a moment with RunUntil. Tests and recordings, and a page that
//     steps it from its own animation frames.
//   - a platform's: its timers are the TShowClock the show asks for intervals, and they call
//     LaunchEvent and FrameEvent themselves (the window's Timer2 and Timer1).
// Either way, every listener of AfterEvent() hears each event once the show has run it: a
// view presents the scene there, a recording takes its changes, a test reads the pools.

#include "core/sound/show_sound.h"
#include "listeners.h"
#include "show.h"
#include "sim_clock.h"

#include <cstdint>
#include <memory>

namespace Uoskeva {

class TShowDriver {
  public:
    enum class TEvent { Launch, Frame };

    // On a simulated clock. The random stream must be seeded before: the show's pools take
    // their sizes from it.
    TShowDriver();
    // On a platform's timers, which call LaunchEvent and FrameEvent.
    explicit TShowDriver(TShowClock& platformClock);
    ~TShowDriver();
    TShowDriver(const TShowDriver&) = delete;
    TShowDriver& operator=(const TShowDriver&) = delete;

    TShow& Show() { return TheShow; }
    const TShow& Show() const { return TheShow; }
    // Off until asked for.
    TShowSound& Sound() { return TheSound; }
    const TShowSound& Sound() const { return TheSound; }

    // ---- the two events, each followed by the listeners
    void LaunchEvent();
    void FrameEvent();
    TListeners<TEvent>& AfterEvent() { return Listeners; }

    // ---- on a simulated clock; no-ops on a platform's
    bool Simulated() const { return OwnClock != nullptr; }
    // One display frame.
    void Advance();
    // Display frames up to `ms` from the start of the show (frames that end by then).
    void RunUntil(int64_t ms);
    // The show's time in milliseconds; 0 on a platform's clock, which keeps its own.
    int64_t NowMs() const { return OwnClock ? OwnClock->NowMs() : 0; }
    // The simulated clock, for a test that checks what the show asked of it.
    const TSimulatedClock* SimulatedClock() const { return OwnClock.get(); }

  private:
    explicit TShowDriver(std::unique_ptr<TSimulatedClock> clock);

    std::unique_ptr<TSimulatedClock> OwnClock;
    // Outlives the show, which tells it its cues.
    TShowSound TheSound{TShow::SceneWidth, TShow::SceneHeight};
    TShow TheShow;
    TListeners<TEvent> Listeners;
};

} // namespace Uoskeva
