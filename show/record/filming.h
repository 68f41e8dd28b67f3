#pragma once
// The show as a recording films it: the window's show, never shown, on a simulated clock;
// its sound mixed offline, its presses run at their moments.

#include "film_clock.h"
#include "form.h"
#include "sound_track.h"
#include "steer/options.h"
#include "steer/press_schedule.h"

#include <QImage>

#include <optional>
#include <vector>

namespace Uoskeva::Record {

class TFilming {
  public:
    // The random stream must be seeded before: the show's pools take their sizes from it.
    explicit TFilming(const TShowOptions& options);
    TFilming(const TFilming&) = delete;
    TFilming& operator=(const TFilming&) = delete;

    // The first key of --press that runs nothing in the show, as typed.
    std::optional<QString> UnknownKey() const { return Presses.UnknownKey(); }
    // Runs the show up to `ms` from its start, the sound mixed that far.
    void RunUntil(int64_t ms);
    const QImage& Scene() const { return Form.PaintBox1.FrontBuffer().Image(); }
    // The sound mixed since the last call, interleaved left, right.
    std::vector<float> TakeSound() { return Track.Take(); }

  private:
    TSoundTrack Track; // outlives the show's sound, whose sinks feed it
    TForm1 Form;
    TFilmClock Clock{Form};
    TPressSchedule Presses;
    TFilmClock::THooks Hooks;
};

} // namespace Uoskeva::Record
