#include "filming.h"

#include "core/newyear/wall_time.h"

namespace Uoskeva::Record {

namespace {

// The countdown reads this clock: the time of day given, or now, moved on by the show. A
// time of day given for the count to the New Year is one of New Year's Eve, so that
// --countdown --start-time 23:59:45 films the year's last seconds whatever the date.
int64_t ClockStart(const TShowOptions& options) {
    const int64_t now = TimeZones().NowMs();
    const auto& time = options.Record.StartTime;
    if (!time) return now;
    const TWallClock local;
    const TDate today = local.DateAt(now);
    const bool toNewYear = options.Countdown && !options.CountdownTime;
    return local.WhenShowing(toNewYear ? TDate{today.Year, 12, 31} : today, *time);
}

} // namespace

TFilming::TFilming(const TShowOptions& options) {
    Session.Sound().UseSinkMaker(Track.SinkMaker());
    Session.CountOnShowTime(ClockStart(options));
    // A recording has no screen: Ctrl+Q, like the keys of the views, changes nothing in it.
    Session.ApplyOptions(options);
    Session.AfterEvent().Add([this](TShowDriver::TEvent) { TakeChanges(); });
    TakeChanges(); // the first picture, as a view's first paint draws it
}

void TFilming::RunUntil(int64_t ms) {
    while (Session.NowMs() + TSimulatedClock::FramePeriodMs <= ms)
        Frame();
    Track.MixUntil(ms);
}

void TFilming::Frame() {
    Session.RunPressesDue();
    TakeChanges();
    Track.MixUntil(Session.NowMs() + TSimulatedClock::FramePeriodMs);
    Session.Advance();
}

} // namespace Uoskeva::Record
