#include "filming.h"

#include "steer/greeting_dialog.h"
#include "steer/options_apply.h"
#include "steer/show_keys.h"

#include "newyear/wall_time.h"
#include "steer/option_values.h"

namespace Uoskeva::Record {

namespace {

// The countdown reads this clock: the time of day given, or now, moved on by the show. A
// time of day given for the count to the New Year is one of New Year's Eve, so that
// --countdown --start-time 23:59:45 films the year's last seconds whatever the date.
int64_t ClockStart(const TShowOptions& options) {
    const int64_t now = TimeZones().NowMs();
    const auto time = TimeOfDayOf(options.Record.StartTime);
    if (!time) return now;
    const TWallClock local;
    const TDate today = local.DateAt(now);
    const bool toNewYear = options.Countdown && !options.CountdownTime;
    return local.WhenShowing(toNewYear ? TDate{today.Year, 12, 31} : today, *time);
}

} // namespace

TFilming::TFilming(const TShowOptions& options) : Presses(Actions, options.Presses) {
    Show.Sound.UseSinkMaker(Track.SinkMaker());
    Countdown.SetClock([this, start = ClockStart(options)] { return start + Clock.NowMs(); });
    // A recording runs its length: Ctrl+Q, like the keys of the views, changes nothing in it.
    const TSteered steered{Show, nullptr, Countdown, [] {}};
    AddKeysAndMenu(Actions, steered);
    AddGreetingControls(Actions, nullptr);
    ApplyOptions(steered, options);
    TakeChanges(); // the first picture, as a view's first paint draws it
}

void TFilming::RunUntil(int64_t ms) {
    while (Clock.NowMs() + TSimulatedClock::FramePeriodMs <= ms)
        Frame();
    Track.MixUntil(ms);
}

void TFilming::Frame() {
    Presses.RunDue(Clock.NowMs());
    TakeChanges();
    Track.MixUntil(Clock.NowMs() + TSimulatedClock::FramePeriodMs);
    Clock.Advance(Show, [this](TSimulatedClock::TEvent) { TakeChanges(); });
}

} // namespace Uoskeva::Record
