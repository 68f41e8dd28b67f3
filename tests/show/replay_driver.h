#pragma once
// The show driven by hand on a virtual clock, as the pixel guard replays it: the window shown
// and painted once, then Timer1 every display frame and Timer2 whenever its own interval,
// restarted by each of its events, has run out; after every event the repaints a real event
// loop would run next. Recordings are checked against the frames it gives.

#include "form.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdint>
#include <functional>

namespace ReplayDriver {

// Counts the paint events the scene receives, so the replay knows the first one happened.
class TPaintCounter : public QObject {
  public:
    explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Count;
        return false;
    }
};

// The repaints a real event loop would run next: Invalidate and the damage of a tick post
// their update requests, and delivering them paints the scene (the whole album first after
// an Invalidate). Only posted events: the form's own timers must never fire in a replay.
inline void DeliverPaints() {
    QCoreApplication::sendPostedEvents();
}

// Shows the form and waits for its first paint (the whole album), its timers resting while
// the window opens, since the window system's events could fire them. False when it never
// painted.
inline bool ShowAndPaintFirst(Uoskeva::TForm1& form) {
    const TPaintCounter paints(form.PaintBox1);
    form.Timer1.SetEnabled(false);
    form.Timer2.SetEnabled(false);
    form.show();
    for (int pass = 0; pass < 200 && paints.Count == 0; ++pass)
        QCoreApplication::processEvents();
    form.Timer1.SetEnabled(true);
    form.Timer2.SetEnabled(true);
    return paints.Count > 0;
}

constexpr int32_t Timer1PeriodMs = 16; // one event per display frame

class TReplay {
  public:
    // `observe` runs after every event, once its repaints are delivered.
    TReplay(Uoskeva::TForm1& form, std::function<void()> observe)
        : Form(form), Observe(std::move(observe)), Timer2Due(form.Timer2.Interval()) {}

    // One display frame; returns after the repaints it caused.
    void Frame() {
        NowMs += Timer1PeriodMs;
        if (Form.Timer2.Enabled() && Form.Timer2.Interval() > 0 && NowMs >= Timer2Due) {
            Form.Timer2Timer();
            Timer2Due = NowMs + Form.Timer2.Interval();
            Settle();
        }
        if (Form.Timer1.Enabled()) {
            Form.Timer1Timer();
            Settle();
        }
    }
    // A control pressed between two frames; `restartsLauncher` when it switches Timer2 off
    // and on, which restarts its wait.
    void Press(const std::function<void(Uoskeva::TForm1&)>& act, bool restartsLauncher) {
        act(Form);
        if (restartsLauncher) Timer2Due = NowMs + Form.Timer2.Interval();
        Settle();
    }

  private:
    void Settle() {
        DeliverPaints();
        if (Observe) Observe();
    }

    Uoskeva::TForm1& Form;
    std::function<void()> Observe;
    int64_t NowMs = 0;
    int64_t Timer2Due;
};

} // namespace ReplayDriver
