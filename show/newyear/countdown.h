#pragma once
// Time left to a moment on the wall clock, and how the sky shows it. The remaining time is
// derived from the clock at every reading and never accumulated from timer events, which
// drift, stop while the machine sleeps and know nothing of the clock being set.

#include <QDateTime>
#include <QTime>

#include <cstdint>
#include <functional>
#include <string>

namespace Uoskeva {

// The current local time; tests put a clock of their own in its place.
using TClock = std::function<QDateTime()>;
QDateTime SystemClock();

// The first moment at which the clock of Now's zone shows Time on Date: a time that a
// daylight-saving change skips is reached at the first moment after the gap, and a time the
// change shows twice at the first of the two, as calendars have it.
QDateTime WhenClockShows(const QDateTime& now, const QDate& date, const QTime& time);
// Local midnight at the start of the next 1 January.
QDateTime NextNewYear(const QDateTime& now);
// Time today, or tomorrow when today's has come already.
QDateTime NextTimeOfDay(const QDateTime& now, const QTime& time);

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
    QDateTime Now() const { return Clock(); }

    void Start(const QDateTime& target) { Target = target; }
    const QDateTime& TargetTime() const { return Target; }
    // Negative once the target has passed, however the clock got there.
    int64_t RemainingMs() const { return Clock().msecsTo(Target); }

  private:
    TClock Clock;
    QDateTime Target;
};

} // namespace Uoskeva
