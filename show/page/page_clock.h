#pragma once
// The show's clock on a web page: the page calls Frame once per display frame
// (requestAnimationFrame) with the browser's time. A frame event runs at most once every
// FramePeriodMs, as the desktop delivers its 1 ms timer, so a faster display does not speed
// the show up; the launcher's event runs when its interval has run out, before the frame's.

#include "core/show_clock.h"
#include "core/show_driver.h"

#include <cstdint>

namespace Uoskeva::Web {

class TPageClock : public TShowClock {
  public:
    static constexpr double FramePeriodMs = 16;
    // Display frames come a little early or late; one that comes this much early still counts,
    // so a 60 Hz display gives a frame event every frame.
    static constexpr double EarlyMs = 2;

    // Runs the show's events due at `nowMs`; false when none was (a frame came too soon).
    bool Frame(TShowDriver& driver, double nowMs);

    void SetLaunchInterval(int32_t ms) override;
    void RestartLaunchWait() override { LaunchDue = Now + LaunchInterval; }
    void RestartFrames() override { LastFrame = Now; }

  private:
    double Now = 0;
    double LastFrame = -FramePeriodMs;
    int32_t LaunchInterval = 0;
    double LaunchDue = 0;
    bool Started = false;
};

} // namespace Uoskeva::Web
