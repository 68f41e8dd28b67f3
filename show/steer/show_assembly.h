#pragma once
// The show with everything the user steers it by, put together once: the driver (the show,
// its sound, its clock), the countdown to midnight, the keys and the entries of the context
// menu, the command line's settings and the presses it schedules. The window adds its views
// and its greeting dialog; a recording runs it on the simulated clock with neither.

#include "keys_menu.h"
#include "newyear/countdown_show.h"
#include "options.h"
#include "press_schedule.h"
#include "show_driver.h"
#include "steered.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace Uoskeva {

class TGreetingDialog;
class TViewModes;

class TShowAssembly {
  public:
    // On `timers` (the window's), or on a simulated clock without them. The keys work on
    // `window`; with none (a recording) an entry runs only when a press triggers it.
    TShowAssembly(TShowClock* timers, QWidget* window);
    TShowAssembly(const TShowAssembly&) = delete;
    TShowAssembly& operator=(const TShowAssembly&) = delete;

    TShowDriver& Driver() { return *TheDriver; }
    const TShowDriver& Driver() const { return *TheDriver; }
    TShow& Show() { return TheDriver->Show(); }
    const TShow& Show() const { return TheDriver->Show(); }
    TShowSound& Sound() { return TheDriver->Sound(); }
    const TShowSound& Sound() const { return TheDriver->Sound(); }
    TCountdownShow& Countdown() { return TheCountdown; }
    TShowActions& Actions() { return *TheActions; }

    // What the keys and the command line steer; no views in a recording.
    TSteered Steered(TViewModes* views, std::function<void()> quit);
    // Every key and menu entry, once; with no views their keys are known and do nothing, with
    // no dialog the greeting's key asks for nothing.
    void AddKeys(TViewModes* views, std::function<void()> quit, TGreetingDialog* dialog);
    // The command line's settings, and its presses scheduled (after AddKeys, whose entries
    // they trigger).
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
    std::unique_ptr<TShowActions> TheActions;
    std::unique_ptr<TPressSchedule> Presses;
};

} // namespace Uoskeva
