#include "filming.h"

#include "steer/options_apply.h"

#include <QDateTime>

namespace Uoskeva::Record {

namespace {

// The countdown reads this clock: the time of day given, or now, moved on by the show. A
// time of day given for the count to the New Year is one of New Year's Eve, so that
// --countdown --start-time 23:59:45 films the year's last seconds whatever the date.
QDateTime ClockStart(const TShowOptions& options) {
    const std::optional<QTime>& time = options.Record.StartTime;
    if (!time) return QDateTime::currentDateTime();
    const QDate today = QDate::currentDate();
    const bool toNewYear = options.Countdown && !options.CountdownTime;
    return QDateTime(toNewYear ? QDate(today.year(), 12, 31) : today, *time);
}

} // namespace

TFilming::TFilming(const TShowOptions& options) : Presses(Form.Actions, options.Presses) {
    Form.Show.Sound.UseSinkMaker(Track.SinkMaker());
    Form.CountdownShow.SetClock(
        [this, start = ClockStart(options)] { return start.addMSecs(Clock.NowMs()); });
    ApplyOptions(Form.Steered(), options);
    Hooks.BetweenFrames = [this](int64_t nowMs) { Presses.RunDue(nowMs); };
    Hooks.BeforeEvents = [this](int64_t frameMs) { Track.MixUntil(frameMs); };
    Clock.Start();
}

void TFilming::RunUntil(int64_t ms) {
    Clock.RunUntil(ms, Hooks);
    Track.MixUntil(ms);
}

} // namespace Uoskeva::Record
