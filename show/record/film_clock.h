#pragma once
// The show driven on a clock of its own instead of the event loop's: Timer1 fires once per
// display frame and Timer2 when its interval has run out since it last started, exactly as
// the window's event loop would fire them, only as fast as they can run. Each event is
// followed by the full repaint it asked for, as the event loop would deliver it.

#include <cstdint>
#include <functional>

namespace Uoskeva {
class TForm1;
}

namespace Uoskeva::Record {

class TFilmClock {
  public:
    // One event of Timer1 per display frame, as the window gets it.
    static constexpr int64_t FramePeriodMs = 16;
    // What happens around the events: presses between two frames (at the moment of the
    // last), the sound catching up to each frame's moment before its events run.
    struct THooks {
        std::function<void(int64_t nowMs)> BetweenFrames;
        std::function<void(int64_t frameMs)> BeforeEvents;
    };

    explicit TFilmClock(TForm1& form);
    // Draws the first picture, as the window's first paint does.
    void Start();
    // Runs every event due up to and including `ms`.
    void RunUntil(int64_t ms, const THooks& hooks);
    int64_t NowMs() const { return Now; }

  private:
    void Frame(const THooks& hooks);
    // Delivers the repaint an event asked for, and notes a launcher whose wait began anew.
    void Settle();

    TForm1& Form;
    int64_t Now = 0;
    int64_t Timer2Due = 0;
    uint64_t Timer2Starts = 0;
};

} // namespace Uoskeva::Record
