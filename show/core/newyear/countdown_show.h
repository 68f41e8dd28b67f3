#pragma once
// The countdown to midnight and its finale, as the show runs them: the remaining time in the
// sky, read from the clock at every step, and at zero, once, every idle rocket pool firing,
// the greeting flying in, the countdown's glyphs bursting, and the launcher at its fastest
// for a minute.

#include "core/show.h"
#include "countdown.h"
#include "countdown_glyphs.h"
#include "wall_time.h"

#include <memory>
#include <optional>
#include <string>

namespace Uoskeva {

class TCountdownShow : public TShowExtra {
  public:
    // Steps with the show from now on.
    explicit TCountdownShow(TShow& show);
    ~TCountdownShow() override;
    TCountdownShow(const TCountdownShow&) = delete;
    TCountdownShow& operator=(const TCountdownShow&) = delete;

    // The one source of the current time; tests set a clock of their own.
    void SetClock(TClock clock) { Countdown.SetClock(std::move(clock)); }
    int64_t Now() const { return Countdown.Now(); }
    // Counts on the wall clock of Zone (an IANA name, checked) from the next start on; none
    // is the local clock.
    void SetZone(std::optional<std::string> zone) { Zone = std::move(zone); }

    // Counts down to Time today (tomorrow when it has come already), or without a Time to
    // the next New Year. A count that is on starts again.
    void Start(std::optional<TTimeOfDay> time);
    void Stop();
    // Starts again with the time last given, or stops.
    void Toggle();
    bool IsOn() const;

    // One show step: reads the clock, shows what is left, and at zero runs the finale.
    void Step() override;
    // The minute after zero, in which the launcher fires as fast as it ever does.
    bool InFinaleRush() const;
    bool RushesLauncher() const override { return InFinaleRush(); }

    const TCountdownFace& ShownFace() const { return Shown; }
    int64_t Target() const { return Countdown.TargetTime(); }

  private:
    void Count();
    void Finale();

    TShow& Show;
    TCountdown Countdown;
    std::optional<TTimeOfDay> Time;
    std::optional<std::string> Zone;
    // Made on the first start, so a show without a countdown has neither its toons nor its
    // pool.
    std::unique_ptr<TCountdownGlyphs> Glyphs;
    TCountdownFace Shown;
    std::optional<int64_t> FinaleAt;
};

} // namespace Uoskeva
