#pragma once
// A clock for the show with no window: tests and recordings step it by hand. Each Advance is
// one display frame of FramePeriodMs: the launcher's event first when its interval has run
// out, then the frame event, as the window's two timers would deliver them.

#include "show.h"

#include <cstdint>
#include <functional>

namespace Uoskeva {

class TSimulatedClock : public TShowClock {
  public:
    static constexpr int32_t FramePeriodMs = 16;
    enum class TEvent { Launch, Frame };

    // One display frame. `afterEvent` runs after each event the show received, where the
    // caller reads the scene.
    void Advance(TShow& show, const std::function<void(TEvent)>& afterEvent = {});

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
