#pragma once
// The window replayed on the show's simulated clock, as the pixel guard runs it: the window
// shown and painted once, then one display frame at a time through the show's driver (the
// launcher's event whenever its interval has run out, then the frame event); after every
// event the repaints a real event loop would run next. Recordings are checked against the
// frames it gives.

#include "desktop/form.h"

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

// The repaints a real event loop would run next: before it waits, the paint box takes what
// the scene owes (a whole repaint after an Invalidate, the damage of a tick) as update
// requests, and delivering them paints the scene (the whole album first after an
// Invalidate). Only posted events: nothing else may run between the replay's events.
inline void DeliverPaints(Uoskeva::TForm1& form) {
    form.PaintBox1.Flush();
    QCoreApplication::sendPostedEvents();
}

// Shows the form (on a simulated clock, so no timer of its own ever fires) and waits for its
// first paint, the whole album. False when it never painted.
inline bool ShowAndPaintFirst(Uoskeva::TForm1& form) {
    const TPaintCounter paints(form.PaintBox1);
    form.show();
    for (int pass = 0; pass < 200 && paints.Count == 0; ++pass)
        QCoreApplication::processEvents();
    return paints.Count > 0;
}

class TReplay {
  public:
    // `observe` runs after every event, once its repaints are delivered.
    TReplay(Uoskeva::TForm1& form, std::function<void()> observe)
        : Form(form), Observe(std::move(observe)),
          Listener(Driver().AfterEvent().Add([this](Uoskeva::TShowDriver::TEvent) { Settle(); })) {}
    ~TReplay() { Driver().AfterEvent().Remove(Listener); }
    TReplay(const TReplay&) = delete;
    TReplay& operator=(const TReplay&) = delete;

    // One display frame; returns after the repaints it caused.
    void Frame() { Driver().Advance(); }
    // A control pressed between two frames.
    void Press(const std::function<void(Uoskeva::TForm1&)>& act) {
        act(Form);
        Settle();
    }

  private:
    Uoskeva::TShowDriver& Driver() { return Form.Session; }
    void Settle() {
        DeliverPaints(Form);
        if (Observe) Observe();
    }

    Uoskeva::TForm1& Form;
    std::function<void()> Observe;
    Uoskeva::TListeners<Uoskeva::TShowDriver::TEvent>::TId Listener;
};

} // namespace ReplayDriver
