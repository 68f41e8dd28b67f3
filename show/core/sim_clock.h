#pragma once
// A clock for the show with no window: tests, recordings, benchmarks and a web page step it.
// Each frame is one display frame of FramePeriodMs: the launcher's event first when its
// interval has run out, then the frame event, as the window's two timers would deliver them.
// TShowDriver (show_driver.h) runs the show on it.

#include "show_clock.h"

#include <cstdint>

namespace Uoskeva {

class TSimulatedClock : public TShowClock {
  public:
    static constexpr int32_t FramePeriodMs = 16;

    // Moves the clock on by one display frame; true when the launcher's event is due in it,
    // whose interval then counts anew from now (the show's request in LaunchEvent sets it).
    bool BeginFrame();

    int64_t NowMs() const { return Now; }
    int32_t LaunchIntervalMs() const { return LaunchInterval; }
    int64_t LaunchDueMs() const { return LaunchDue; }
    // How often the show asked for a new frame period (the window's timer rests then).
    int32_t FrameRestarts() const { return Restarts; }

    void SetLaunchInterval(int32_t ms) override;
    void RestartLaunchWait() override { LaunchDue = Now + LaunchInterval; }
    void RestartFrames() override { ++Restarts; }

  private:
    int64_t Now = 0;
    int32_t LaunchInterval = 0;
    int64_t LaunchDue = 0;
    int32_t Restarts = 0;
};

} // namespace Uoskeva
