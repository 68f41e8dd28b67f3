#pragma once
// The greeting: the letters of "HAPPY NEW YEAR", or of the user's own words, rise one by one
// from the bottom of the scene, glide onto their places in a line near the top, stand for a
// while, then fly apart and fall out of the scene. The letter pool's State is the phase of
// the run (greeting_states.h).

#include "core/show_cues.h"
#include "own_greeting.h"

#include <sprites/album.h>
#include <sprites/pool.h>
#include <sprites/surface.h>

#include <cstdint>

namespace Uoskeva {

class TGreeting {
  public:
    // The letters of "HAPPY NEW YEAR", from the glyphs the catalogue holds, in a pool of
    // their own. Words given later in `ownWords` are drawn in `font`.
    TGreeting(Sprites::TAlbum& album, const Sprites::TFont& font, TOwnGreeting& ownWords,
              int32_t sceneCenterX, TShowCues& cues);
    TGreeting(const TGreeting&) = delete;
    TGreeting& operator=(const TGreeting&) = delete;

    void GreetingStep();
    // "Voeux": a new request restarts the run from its beginning, whatever phase it is in.
    // Words given since the last run replace the letters first.
    void StartGreeting();

    // The letters of the run now, or of the next one.
    Sprites::TPool& Letters() const { return *LetterPool; }
    int32_t Phase() const { return LetterPool->State; }

  private:
    void TakeOwnWords();

    Sprites::TAlbum& Album;
    const Sprites::TFont& Font;
    TOwnGreeting& OwnWords;
    const int32_t SceneCenterX;
    TShowCues& Cues;
    Sprites::TPool* LetterPool = nullptr;
};

} // namespace Uoskeva
