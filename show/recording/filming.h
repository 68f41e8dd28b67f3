#pragma once
// The show as a recording films it: the show alone, with no window, on a simulated clock;
// its sound mixed offline, its presses run at their moments through the table of actions.
// It is the host of one session that carries out none of a screen's rows.

#include "core/options/show_options.h"
#include "core/session/session.h"
#include "core/sound/sound_track.h"

#include <QImage>
#include <sprites/qt/image.h>

#include <vector>

namespace Uoskeva::Record {

class TFilming {
  public:
    // The random stream must be seeded before: the show's pools take their sizes from it.
    explicit TFilming(const TShowOptions& options);
    TFilming(const TFilming&) = delete;
    TFilming& operator=(const TFilming&) = delete;

    // Runs the show up to `ms` from its start, the sound mixed that far.
    void RunUntil(int64_t ms);
    QImage Scene() const {
        return Sprites::QtPlatform::ImageOf(Session.Show().Scene().FrontBuffer());
    }
    // The sound mixed since the last call, interleaved left, right.
    std::vector<float> TakeSound() { return Track.Take(); }

  private:
    // The order of one display frame: what the user did since the last, the sound caught up
    // to the frame's moment, then the show's events.
    void Frame();
    // A recording presents the whole front buffer each frame; taking the changes runs the
    // whole repaint an event asked for, as a view's next paint would.
    void TakeChanges() { Session.Show().Scene().TakeChanges(); }

    TSoundTrack Track; // outlives the show's sound, whose sinks feed it
    TShowSession Session;
};

} // namespace Uoskeva::Record
