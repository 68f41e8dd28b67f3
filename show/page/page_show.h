#pragma once
// The show as a web page runs it: made from a link's options, driven by the page's display
// frames (or, for a still picture, by a simulated clock to its end), steered by the page's
// bar, keys, menu and clicks, and presented by the rectangles it changed. A film for a video
// runs on the simulated clock too, stepped by the page to each picture's moment.

#include "core/parts/greeting_text.h"
#include "core/session/session.h"
#include "core/sound/sound_track.h"
#include "page/link/link_options.h"
#include "page_clock.h"
#include "page_screen.h"
#include "page_sound.h"
#include "scene_rgba.h"

#include <sprites/surface.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Uoskeva::Web {

class TPageShow {
  public:
    // Live runs on the page's display frames; a still picture (options.Still) runs to its end
    // at once; a film waits for RunUntil.
    enum class TRun { Live, Film };
    explicit TPageShow(const TShowOptions& options, TRun run = TRun::Live);
    ~TPageShow();
    TPageShow(const TPageShow&) = delete;
    TPageShow& operator=(const TPageShow&) = delete;

    // One display frame at the page's `nowMs`: the events due, the changes taken.
    void Frame(double nowMs);
    // The rectangles changed since the page last took them (by frames, keys, clicks), to be
    // uploaded from Rgba(), which shows them.
    std::vector<Sprites::TRect> TakeUploads();
    const uint8_t* Rgba() const { return Pixels.Bytes(); }

    // The row `id`; false if none.
    bool Run(const std::string& id);
    // A toggle of the show's own (a screen's toggles are the page's to read).
    bool IsOn(const std::string& id) const;
    // The rows the page's scripts carry out; from then on a row of theirs that runs (by a
    // key, a press) is kept for them to take. A still picture carries out none.
    void SetScreenRows(std::set<std::string, std::less<>> ids);
    std::vector<std::string> TakeScreenRequests();
    // speed, rockets, trace, flashes, sound, countdown, still; and for the tests, what the
    // parts are doing: greeting, surprise (their phases), busy (rocket pools in use).
    int32_t Value(const std::string& name) const;
    // countdown 0 stops the count; it starts through Compose.
    void SetValue(const std::string& name, int32_t value);
    // One of the link's greeting, year, zone or countdown, read by the link's rules and
    // applied to the running show, as a composer changes them while the show plays; the line
    // that refuses it, or "". An empty zone is the viewer's own; a zone counts from the
    // countdown's next start.
    std::string Compose(const std::string& name, const std::string& value);

    // The words the greeting flies now (or last flew), as text a screen reader can speak.
    std::string GreetingWords() const;
    // A rocket at the scene's point (x, y); false when every rocket pool is busy.
    bool Click(int32_t x, int32_t y);
    const float* RenderSound(int32_t frames) { return Sound.Render(frames); }

    // A film's next stretch: the show up to `ms` of its own time, in a recording's order, and
    // its sound mixed offline that far; Rgba() then shows the picture of that moment.
    void RunUntil(int64_t ms);
    // A film's sound since the last call, interleaved left, right.
    std::vector<float> TakeFilmSound() { return Track.Take(); }

  private:
    // The words of the next "Voeux", checked and cut; the line that refuses them, or "".
    std::string TakeWords(TGreetingCharacters characters);
    void TakeChanges();
    void RunStill(int64_t ms);
    void RunFrames(int64_t ms, bool mixSound);

    TPageSound Sound;          // outlives the show's sinks
    Record::TSoundTrack Track; // a film's sound, mixed against its simulated clock
    TSceneRgba Pixels;
    std::vector<Sprites::TRect> Changed;
    bool Still;
    bool Film;
    double StartMs = -1;  // the page's time of the first frame: presses count from there
    TPageClock PageClock; // before the session, which may run on it
    std::unique_ptr<TShowSession> Session;
    std::unique_ptr<TPageScreen> Screen; // none for a still picture, as none in a recording
};

} // namespace Uoskeva::Web
