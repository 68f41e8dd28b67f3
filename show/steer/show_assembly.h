#pragma once
// The show with everything the user steers it by, put together once: the driver (the show,
// its sound, its clock), the countdown to midnight, the table of actions bound to them, the
// command line's settings and the presses it schedules. The window adds its views, its keys
// and menu and its greeting dialog; a recording runs it on the simulated clock with none.

#include "actions/press_schedule.h"
#include "actions/show_actions.h"
#include "newyear/countdown_show.h"
#include "options.h"
#include "show_driver.h"
#include "steered.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace Uoskeva {

class TViewModes;

class TShowAssembly {
  public:
    // On `timers` (the window's), or on a simulated clock without them.
    explicit TShowAssembly(TShowClock* timers);
    TShowAssembly(const TShowAssembly&) = delete;
    TShowAssembly& operator=(const TShowAssembly&) = delete;

    TShowDriver& Driver() { return *TheDriver; }
    const TShowDriver& Driver() const { return *TheDriver; }
    TShow& Show() { return TheDriver->Show(); }
    const TShow& Show() const { return TheDriver->Show(); }
    TShowSound& Sound() { return TheDriver->Sound(); }
    const TShowSound& Sound() const { return TheDriver->Sound(); }
    TCountdownShow& Countdown() { return TheCountdown; }
    // With no screen (a recording) a screen's rows are known and do nothing.
    TShowActions& Actions() { return TheActions; }

    // What the command line steers; no views in a recording.
    TSteered Steered(TViewModes* views, std::function<void()> quit);
    // The command line's settings, and its presses scheduled.
    void ApplyOptions(const TShowOptions& options, TViewModes* views);
    // The first key of --press that runs nothing in the show, as typed.
    std::optional<QString> UnknownKey() const;
    // The presses due by now on the driver's simulated clock.
    void RunPressesDue();
    // Each press on the event loop's clock, counted from now.
    void StartPressesLive(QObject& context);

  private:
    std::unique_ptr<TShowDriver> TheDriver;
    TCountdownShow TheCountdown;
    TShowActions TheActions;
    std::unique_ptr<TPressSchedule> Presses;
};

} // namespace Uoskeva
