#pragma once
// Time left to a moment on the wall clock, and how the sky shows it. The remaining time is
// derived from the clock at every reading and never accumulated from timer events, which
// drift, stop while the machine sleeps and know nothing of the clock being set.

#include "core/platform/time_zones.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Uoskeva {

// The current moment in milliseconds since 1970 in UTC; tests put a clock of their own in its
// place.
using TClock = std::function<int64_t()>;
int64_t SystemClock();

// What the sky shows for a remaining time: the text ("2d 04:13:07", "4:13:07", "13:07", then
// seconds only) and the size of its glyphs, 0 for the ordinary ones and 1 .. BigSizes for
// the last ten seconds, which grow second by second and swell at the start of each second.
struct TCountdownFace {
    std::string Text; // empty once the time has come
    int32_t Size = 0;
    bool operator==(const TCountdownFace&) const = default;
};
inline constexpr int32_t BigSizes = 12;
TCountdownFace FaceFor(int64_t remainingMs);

class TCountdown {
  public:
    explicit TCountdown(TClock clock = SystemClock) : Clock(std::move(clock)) {}

    void SetClock(TClock clock) { Clock = std::move(clock); }
    int64_t Now() const { return Clock(); }

    void Start(int64_t targetMs) { Target = targetMs; }
    int64_t TargetTime() const { return Target; }
    // Negative once the target has passed, however the clock got there.
    int64_t RemainingMs() const { return Target - Clock(); }

  private:
    TClock Clock;
    int64_t Target = 0;
};

} // namespace Uoskeva
