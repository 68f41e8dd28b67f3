#pragma once
// The show as a web page runs it: made from a link's options, driven by the page's display
// frames (or, for a still picture, by a simulated clock to its end), steered by the page's
// bar, keys, menu and clicks, and presented by the rectangles it changed.

#include "link/link_options.h"
#include "page_clock.h"
#include "page_sound.h"
#include "scene_rgba.h"

#include <sprites/surface.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Uoskeva::Web {

class TPageShow {
  public:
    explicit TPageShow(const TLinkOptions& options);
    ~TPageShow();
    TPageShow(const TPageShow&) = delete;
    TPageShow& operator=(const TPageShow&) = delete;

    // One display frame at the page's `nowMs`: the events due, the changes taken.
    void Frame(double nowMs);
    // The rectangles changed since the page last took them (by frames, keys, clicks), to be
    // uploaded from Rgba(), which shows them.
    std::vector<Sprites::TRect> TakeUploads();
    const uint8_t* Rgba() const { return Pixels.Bytes(); }

    // The entry a key of the show runs (V, S, F, T, E, +, =, -, ], [, C, M); false if none.
    bool Action(const std::string& key);
    // speed, rockets, trace, flashes, sound, countdown, still; and for the tests, what the
    // parts are doing: greeting, surprise (their phases), busy (rocket pools in use).
    int32_t Value(const std::string& name) const;
    void SetValue(const std::string& name, int32_t value);
    // Words for the next "Voeux"; the line that refuses them, or "".
    std::string SetWords(const std::string& words);
    // The words the greeting flies now (or last flew), as text a screen reader can speak.
    std::string GreetingWords() const;
    // A rocket at the scene's point (x, y); false when every rocket pool is busy.
    bool Click(int32_t x, int32_t y);
    const float* RenderSound(int32_t frames) { return Sound.Render(frames); }

  private:
    class TParts;

    void TakeChanges();
    void RunStill(int64_t ms);

    TPageSound Sound; // outlives the show's sinks
    TSceneRgba Pixels;
    std::vector<Sprites::TRect> Changed;
    bool Still;
    double StartMs = -1; // the page's time of the first frame: presses count from there
    std::unique_ptr<TParts> Parts;
};

} // namespace Uoskeva::Web
