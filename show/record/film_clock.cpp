#include "film_clock.h"

#include "form.h"

namespace Uoskeva::Record {

TFilmClock::TFilmClock(TForm1& form) : Form(form) {}

void TFilmClock::Start() {
    Form.Show.Scene.RepaintIfPending();
    Timer2Due = Now + Form.Timer2.Interval();
    Timer2Starts = Form.Timer2.Starts();
}

void TFilmClock::RunUntil(int64_t ms, const THooks& hooks) {
    while (Now + FramePeriodMs <= ms)
        Frame(hooks);
}

// The order of one display frame: what the user did since the last, then the launcher when
// it is due, then the show's steps.
void TFilmClock::Frame(const THooks& hooks) {
    if (hooks.BetweenFrames) hooks.BetweenFrames(Now);
    Settle();
    Now += FramePeriodMs;
    if (hooks.BeforeEvents) hooks.BeforeEvents(Now);
    if (Form.Timer2.Enabled() && Form.Timer2.Interval() > 0 && Now >= Timer2Due) {
        Form.Timer2Timer();
        Timer2Due = Now + Form.Timer2.Interval();
        Timer2Starts = Form.Timer2.Starts();
        Settle();
    }
    if (Form.Timer1.Enabled()) {
        Form.Timer1Timer();
        Settle();
    }
}

void TFilmClock::Settle() {
    Form.Show.Scene.RepaintIfPending();
    if (Form.Timer2.Starts() == Timer2Starts) return;
    Timer2Starts = Form.Timer2.Starts();
    Timer2Due = Now + Form.Timer2.Interval();
}

} // namespace Uoskeva::Record
