#include "timer.h"

#include <algorithm>

namespace Uoskeva {

TTimer::TTimer(int32_t minimumPeriod) : MinimumPeriod(std::max(minimumPeriod, 0)) {
    // A coarse timer may drift by up to 5 %; the launcher's rhythm and the frame rate are
    // meant to be what the intervals say.
    Clock.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Clock, &QTimer::timeout, [this] {
        if (OnTimer) OnTimer();
    });
}

void TTimer::SetEnabled(bool on) {
    IsEnabled = on;
    Restart();
}

void TTimer::SetInterval(int32_t ms) {
    IntervalMs = std::max(ms, 0);
    Restart();
}

int32_t TTimer::EffectiveInterval() const {
    return std::max(IntervalMs, MinimumPeriod);
}

void TTimer::Restart() {
    ++StartCount;
    if (IsEnabled && IntervalMs > 0)
        Clock.start(EffectiveInterval());
    else
        Clock.stop();
}

} // namespace Uoskeva
