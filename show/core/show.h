#pragma once
// The show itself, with no window: the pictures, the album, the parts that each own their
// pools (greeting, tower and stars, rockets, launcher, sky), and the scene they draw on. A
// window (TForm1) wires its bar to it and presents its scene; a driver (show_driver.h) puts
// it together with its additions for every screen, on a real or a simulated clock.
//
// The clock. The show keeps no time of its own; whoever drives it sends it two events:
//   - FrameEvent(): one per display frame, about every 16 ms. It runs Speed() ticks of every
//     part (the additions first, then GreetingStep, RocketStep, TowerStep, StarStep). In
//     the window, Timer1 calls it.
//   - LaunchEvent(): the launcher's turn. It starts rockets and fountains and asks the clock
//     for the interval to its next turn (TShowClock::SetLaunchInterval), counted from this
//     event. In the window, Timer2 calls it.
// The show asks its clock for the first interval when it is made. TSimulatedClock
// (sim_clock.h) is such a clock for tests and recordings, stepped by its caller.
//
// The picture. After each event, Scene().FrontBuffer() holds the scene as a user sees it, and
// Scene().TakeChanges() gives the rectangles changed since it was last asked (the whole scene
// once after a take-off, a landing or "Effacer traces", which it repaints first).
//
// The values. Speed, Rockets, Trace and Flashes are the show's; the setters hold them to
// their ranges (show_values.h), and every listener of OnValuesChanged() is told after any of
// them changed, also when the show changed it itself ("Effacer traces" unticks Trace), so a
// bar can show it.
//
// The cues. As they step, the parts tell what they do (show_cues.h) to every cue listener: the
// sound follows the show that way, and the show knows nothing of it.

#include "core/parts/greeting_text.h"
#include "core/parts/own_greeting.h"
#include "core/parts/pictures.h"
#include "listeners.h"
#include "scene.h"
#include "show_clock.h"
#include "show_cues.h"
#include "show_values.h"

#include <sprites/album.h>
#include <sprites/surface.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Uoskeva {

class TGreeting;
class TLauncher;
class TRockets;
class TSky;
class TStars;
class TTower;

// An addition that steps with the show (the countdown): first in every tick, so the pools
// draw their sprites over it. It may hurry the launcher.
class TShowExtra {
  public:
    virtual ~TShowExtra() = default;
    virtual void Step() = 0;
    // While true, the launcher turns as fast as it ever does.
    virtual bool RushesLauncher() const { return false; }
};

class TShow {
  public:
    static constexpr int32_t SceneWidth = 605;
    static constexpr int32_t SceneHeight = 386;

    explicit TShow(TShowClock& clock);
    ~TShow();
    TShow(const TShow&) = delete;
    TShow& operator=(const TShow&) = delete;

    // ---- the clock's two events
    void FrameEvent();
    void LaunchEvent();

    // ---- the bar's values
    int32_t Speed() const { return SpeedValue; }
    void SetSpeed(int32_t speed);
    int32_t Rockets() const { return RocketsValue; }
    void SetRockets(int32_t rockets);
    bool Trace() const { return TraceOn; }
    void SetTrace(bool on);
    bool Flashes() const;
    void SetFlashes(bool on);
    TListeners<>& OnValuesChanged() { return ValuesChanged; }

    // ---- what the bar's buttons do
    void ClearTraces();   // "Effacer traces"
    void StartGreeting(); // "Voeux"
    void StartSurprise(); // "Surprise"

    // ---- the user's own words and year
    // The tower shows Year from now on, standing and in flight.
    void ShowYear(int32_t year);
    // Words for the greeting, taken at the next StartGreeting.
    TOwnGreeting& OwnGreeting() { return OwnWords; }
    // The greeting's glyphs are drawn in this font.
    const Sprites::TFont& GreetingFont() const { return Font; }

    // ---- one tick of each part, in this order
    void GreetingStep();
    void RocketStep();
    void TowerStep();
    void StarStep();
    // Show steps run so far: what the speed changes.
    uint64_t StepsRun() const { return Steps; }

    // ---- the scene
    TShowScene& Scene() { return SceneBuffers; }
    const TShowScene& Scene() const { return SceneBuffers; }
    int32_t SceneCenterX() const { return SceneWidth / 2; }
    // The whole scene drawn again: background, decors, every sprite; nothing once freed.
    void PaintScene();
    // Frees the parts, the album, its pools and the backdrop, for good: the show ends.
    void FreeScene();
    // The album the parts draw with, for an addition that draws with them; none once freed.
    Sprites::TAlbum* Album() const { return SceneAlbum.get(); }
    const Sprites::TBitmap* Backdrop() const;
    const TPictures& Pictures() const { return BuiltInPictures; }

    // ---- the parts, for additions that start pieces of their own and for tests; only while
    // the scene is not freed
    TGreeting& Greeting() const;
    TTower& Tower() const;
    TStars& Stars() const;
    TRockets& RocketPools() const;
    TLauncher& Launcher() const;

    // ---- who follows the show; not owned, each takes itself off before it goes
    void AddExtra(TShowExtra& extra);
    void RemoveExtra(const TShowExtra& extra);
    void AddCueListener(TShowCues& listener) { Cues.Add(listener); }
    void RemoveCueListener(const TShowCues& listener) { Cues.Remove(listener); }
    // The clock the show runs on, for an addition that hurries the launcher.
    TShowClock& Clock() const { return ShowClock; }

  private:
    struct TParts;

    void Tick();
    bool LauncherRushed() const;
    void NotifyValuesChanged() const;

    TShowClock& ShowClock;
    TPictures BuiltInPictures;
    // The scene outlives the album, whose pools erase onto it.
    TShowScene SceneBuffers{SceneWidth, SceneHeight};
    const Sprites::TFont Font = Uoskeva::GreetingFont;
    TOwnGreeting OwnWords;
    TCueListeners Cues;
    std::unique_ptr<TSky> Sky;
    std::unique_ptr<Sprites::TAlbum> SceneAlbum;
    std::unique_ptr<TParts> Parts;

    int32_t SpeedValue = SpeedRange.Default;
    int32_t RocketsValue = RocketsRange.Default;
    bool TraceOn = TraceDefault;
    uint64_t Steps = 0;
    std::vector<TShowExtra*> Extras;
    TListeners<> ValuesChanged;
};

} // namespace Uoskeva
