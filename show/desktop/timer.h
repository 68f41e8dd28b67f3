#pragma once
// A window timer with the two properties the show steers (Enabled, Interval) and one event.
// A MinimumPeriod keeps a timer that asks for a very short interval at the rate a desktop
// delivers such a timer, about one event per display frame, instead of the hundreds of
// events per second Qt would deliver.

#include <QTimer>

#include <cstdint>
#include <functional>

namespace Uoskeva {

class TTimer {
  public:
    explicit TTimer(int32_t minimumPeriod = 0);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    // Switching on (again) starts a new period; so does a new interval, also from inside
    // OnTimer, where it sets the time to the next event.
    void SetEnabled(bool on);
    bool Enabled() const { return IsEnabled; }
    // Milliseconds; 0 (or less, counted as 0) keeps the timer quiet while it is enabled.
    void SetInterval(int32_t ms);
    int32_t Interval() const { return IntervalMs; }
    // The period Qt is asked for: max(Interval, MinimumPeriod).
    int32_t EffectiveInterval() const;
    bool IsRunning() const { return Clock.isActive(); }
    // Milliseconds to the next event, -1 when none is due.
    int32_t RemainingTime() const { return Clock.remainingTime(); }
    // How many times a period has started: a clock that drives the show by hand (a
    // recording) sees from it that a handler restarted the timer.
    uint64_t Starts() const { return StartCount; }

    std::function<void()> OnTimer;

  private:
    void Restart();

    const int32_t MinimumPeriod;
    int32_t IntervalMs = 1000;
    bool IsEnabled = false;
    uint64_t StartCount = 0;
    QTimer Clock;
};

} // namespace Uoskeva
