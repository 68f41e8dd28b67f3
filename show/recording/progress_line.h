#pragma once
// One line on the terminal that tells how a recording goes: frames, percent, speed against
// real time, time left. Nothing when the error stream is not a terminal (a script, a log).

#include <chrono>
#include <cstdint>

namespace Uoskeva::Record {

class TProgressLine {
  public:
    TProgressLine(int64_t frames, int32_t fps);
    // Redraws the line at most a few times a second.
    void Show(int64_t framesDone);
    // Leaves the line as it stands and moves below it.
    void End();

  private:
    using TClock = std::chrono::steady_clock;

    const bool OnTerminal;
    const int64_t Frames;
    const int32_t Fps;
    const TClock::time_point Started = TClock::now();
    TClock::time_point LastShown{};
    bool Shown = false;
};

} // namespace Uoskeva::Record
