#include "filming.h"

#include "options_apply.h"

#include <QDateTime>

namespace Uoskeva::Record {

namespace {

// The countdown reads this clock: the time of day given, or now, moved on by the show.
QDateTime ClockStart(const TRecordOptions& record) {
    if (!record.StartTime) return QDateTime::currentDateTime();
    return QDateTime(QDate::currentDate(), *record.StartTime);
}

} // namespace

TFilming::TFilming(const TShowOptions& options) : Presses(Form.Actions, options.Presses) {
    Form.Sound.UseSinkMaker(Track.SinkMaker());
    Form.CountdownShow.SetClock(
        [this, start = ClockStart(options.Record)] { return start.addMSecs(Clock.NowMs()); });
    ApplyOptions(Form, options);
    Hooks.BetweenFrames = [this](int64_t nowMs) { Presses.RunDue(nowMs); };
    Hooks.BeforeEvents = [this](int64_t frameMs) { Track.MixUntil(frameMs); };
    Clock.Start();
}

void TFilming::RunUntil(int64_t ms) {
    Clock.RunUntil(ms, Hooks);
    Track.MixUntil(ms);
}

} // namespace Uoskeva::Record
