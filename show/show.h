#pragma once
// The show itself, with no window: the pictures, the album and its pools, the show's state,
// the parts' steps and the launcher's rhythm, and the scene they draw on. A window (TForm1)
// wires its bar to it and presents its scene; a test or a recording drives it alone.
//
// The clock. The show keeps no time of its own; whoever drives it sends it two events:
//   - FrameEvent(): one per display frame, about every 16 ms. It runs Speed() ticks of every
//     part (the countdown first, then greeting, rockets, tower, stars). In the window,
//     Timer1 calls it.
//   - LaunchEvent(): the launcher's turn. It starts rockets and fountains and asks the clock
//     for the interval to its next turn (TShowClock::SetLaunchInterval), counted from this
//     event. In the window, Timer2 calls it.
// The show asks its clock for the first interval when it is made. TSimulatedClock
// (sim_clock.h) is such a clock for tests and recordings, stepped by its caller.
//
// The picture. After each event, Scene.FrontBuffer() holds the scene as a user sees it, and
// Scene.TakeChanges() gives the rectangles changed since it was last asked (the whole scene
// once after a take-off, a landing or "Effacer traces", which it repaints first).
//
// The values. Speed, Rockets, Trace and Flashes are the show's; the setters hold them to
// their ranges (show_values.h), and OnValuesChanged runs after any of them changed, also when
// the show changed it itself ("Effacer traces" unticks Trace), so a bar can show it.

#include "parts/own_greeting.h"
#include "parts/pictures.h"
#include "scene.h"
#include "show_values.h"
#include "sound/show_sound.h"

#include <sprites/album.h>
#include <sprites/pool.h>
#include <sprites/surface.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Uoskeva {

// What drives the show: the window's two timers, or a simulated clock. The show only asks.
class TShowClock {
  public:
    virtual ~TShowClock() = default;
    // The launcher's next event comes `ms` from now: asked from inside LaunchEvent, from that
    // event; asked by the finale, it cuts a long pause short.
    virtual void SetLaunchInterval(int32_t ms) = 0;
    // The launcher's wait starts again now, at its interval ("Effacer traces").
    virtual void RestartLaunchWait() = 0;
    // The frames' period starts again now: the background changed under the pools.
    virtual void RestartFrames() = 0;
};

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
    void LaunchEvent(); // launcher.cpp

    // ---- the bar's values
    int32_t Speed() const { return SpeedValue; }
    void SetSpeed(int32_t speed);
    int32_t Rockets() const { return RocketsValue; }
    void SetRockets(int32_t rockets);
    bool Trace() const { return TraceOn; }
    void SetTrace(bool on);
    bool Flashes() const { return FlashesOn; }
    void SetFlashes(bool on); // tower.cpp
    std::function<void()> OnValuesChanged;

    // ---- what the bar's buttons do
    void ClearTraces();   // "Effacer traces", rockets.cpp
    void StartGreeting(); // "Voeux", greeting.cpp
    void StartSurprise(); // "Surprise", tower.cpp

    // ---- the user's own words and year
    // The tower shows Year from now on, standing and in flight (tower.cpp).
    void ShowYear(int32_t year);
    // Words for the greeting, taken at the next StartGreeting.
    TOwnGreeting OwnGreeting;

    // ---- one tick of each part
    void GreetingStep(); // greeting.cpp
    void RocketStep();   // rockets.cpp
    void TowerStep();    // tower.cpp
    void StarStep();     // tower.cpp

    // The whole scene drawn again: background, decors, every sprite; nothing once freed.
    void PaintScene();
    // Frees the album, its pools and the backdrop, for good: the show ends.
    void FreeScene();

    // Not owned; an extra removes itself before it goes.
    void AddExtra(TShowExtra& extra);
    void RemoveExtra(const TShowExtra& extra);

    // ---- the parts of the set-up that build pools; public so the tests of each part can
    // run them on a show of their own
    void SetUpLetters();      // greeting.cpp
    void SetUpTower();        // tower.cpp
    void CreateRocketPools(); // launcher.cpp
    void SetUpStars();        // tower.cpp

    TShowClock& Clock;

    // ---- the show's state; the scene outlives the album, whose pools erase onto it
    TPictures Pictures;
    TShowScene Scene{SceneWidth, SceneHeight};
    // The greeting's glyphs are drawn in this font.
    Sprites::TFont Font = GreetingFont;
    std::unique_ptr<Sprites::TBitmap> Backdrop;
    std::unique_ptr<Sprites::TAlbum> Album;
    int32_t SceneCenterX = 0;
    int32_t TowerX = 0;
    int32_t TowerY = 0;
    std::array<Sprites::TPool*, 9> RocketPools{}; // 1..8; entry 0 unused
    std::array<int32_t, 9> BigStarMarks{};        // 1..8; entry 0 unused
    int32_t LaunchCursor = 1;
    Sprites::TPool* LetterPool = nullptr;
    Sprites::TPool* TowerPool = nullptr;
    Sprites::TPool* StarPool = nullptr;
    // Show steps run so far: what the speed changes, visible to tests and debuggers.
    uint64_t StepsRun = 0;
    // Off until asked for; the parts' steps give it their cues.
    TShowSound Sound{SceneWidth, SceneHeight};

  private:
    void Tick();
    bool LauncherRushed() const;
    void ValuesChanged() const;

    int32_t SpeedValue = SpeedRange.Default;
    int32_t RocketsValue = RocketsRange.Default;
    bool TraceOn = TraceDefault;
    bool FlashesOn = FlashesDefault;
    std::vector<TShowExtra*> Extras;
};

} // namespace Uoskeva
