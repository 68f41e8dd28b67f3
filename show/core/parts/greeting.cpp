#include "greeting.h"
#include "greeting_fit.h"
#include "greeting_letters.h"
#include "greeting_line.h"
#include "greeting_states.h"
#include "pictures.h"

#include <sprites/tables.h>

#include <cmath>
#include <string>
#include <vector>

namespace Uoskeva {

namespace {

using Sprites::TPool;

using namespace GreetingState;

constexpr int32_t LetterCount = 14;
constexpr int32_t LetterSpacingTicks = 80;
constexpr int32_t FirstLetterTicks = 50;
constexpr int32_t GlideTicks = 100;
constexpr int32_t StandingTicks = 400;
// The letters wait just below the bottom edge and rise from this far above it, a little left
// of the centre line, so that a glyph of average width rises from the middle.
constexpr int32_t RiseHeight = 80;
constexpr int32_t RiseOffsetX = -12;
// The line of text stands this far below the glyphs' own vertical origin.
constexpr int32_t LineTop = 50;
// A letter this far below the bottom edge can never be seen again.
constexpr int32_t FallenMargin = 20;

struct TScene {
    int32_t CenterX;
    int32_t Height;
};

float PlaceX(const TPool& pool, int32_t j, const TScene& scene) {
    return static_cast<float>(scene.CenterX + pool.GetGlyphX(j));
}

float PlaceY(const TPool& pool, int32_t j) {
    return static_cast<float>(pool.GetGlyphY(j) + LineTop);
}

void RequestStart(TPool& letters) {
    for (int32_t j = 1; j <= letters.Count; ++j) {
        letters.SetDelay(j, LetterSpacingTicks * j + FirstLetterTicks);
        letters.SetCountdown(j, GlideTicks);
    }
    letters.State = GlidingIn;
}

// The countdown is already at the glide's length for a letter that waited inactive; one
// still standing from an earlier run has it running, and would land halfway up without this.
void LaunchLetter(TPool& letters, int32_t j, const TScene& scene) {
    letters.SetActive(j, true);
    letters.SetCountdown(j, GlideTicks);
    letters.SetSpeed(j, 0.0f, -2.0f);
    letters.MoveTo(j, static_cast<float>(scene.CenterX + RiseOffsetX),
                   static_cast<float>(scene.Height - RiseHeight));
    letters.GlideTo(j, scene.CenterX + letters.GetGlyphX(j), letters.GetGlyphY(j) + LineTop,
                    GlideTicks);
}

// A letter still standing from an earlier run also reads 0 here; only a letter that has
// started in this run (its delay spent) may end the phase, or pressing "Voeux" again while
// the greeting stands or falls would skip the rise and leave fallen letters out of the line.
void LandLetter(TPool& letters, int32_t j, int32_t last, const TScene& scene) {
    letters.Halt(j);
    letters.MoveTo(j, PlaceX(letters, j, scene), PlaceY(letters, j));
    if (j == last && letters.GetDelay(j) == 0) {
        letters.State = Standing;
        letters.SetDelay(1, StandingTicks);
    }
}

// The last letter that has a sprite: a blank has none, and one at the end of the words would
// otherwise end the rise before the first letter set off.
int32_t LastLetter(const TPool& letters) {
    int32_t last = letters.Count;
    while (last > 0 && letters.GetSprite(last) == nullptr)
        --last;
    return last;
}

void GlideLettersIn(TPool& letters, const TScene& scene) {
    const int32_t last = LastLetter(letters);
    for (int32_t j = 1; j <= letters.Count; ++j) {
        if (letters.GetSprite(j) == nullptr) continue;
        if (letters.GetDelay(j) == 1) LaunchLetter(letters, j, scene);
        if (letters.GetCountdown(j) == 0) LandLetter(letters, j, last, scene);
    }
}

void ScatterLetter(TPool& letters, int32_t j) {
    const int32_t a = letters.GetGlyphAngle(j);
    letters.SetSpeed(j, Sprites::CosDeg(a), -std::fabs(Sprites::SinDeg(a)));
    letters.SetDamping(j, 0.995f, 0.995f);
    letters.SetAccel(j, 0.0f, 0.01f);
}

void HoldGreeting(TPool& letters) {
    if (letters.GetDelay(1) != 1) return;
    for (int32_t j = 1; j <= letters.Count; ++j)
        ScatterLetter(letters, j);
    letters.State = FallingApart;
}

bool AnyLetterActive(const TPool& letters) {
    for (int32_t j = 1; j <= letters.Count; ++j)
        if (letters.IsActive(j)) return true;
    return false;
}

void DropLetters(TPool& letters, const TScene& scene) {
    for (int32_t j = 1; j <= letters.Count; ++j) {
        if (letters.GetY(j) > scene.Height + FallenMargin) {
            letters.Halt(j);
            letters.SetActive(j, false);
        }
    }
    if (!AnyLetterActive(letters)) letters.State = Idle;
}

} // namespace

void TGreeting::GreetingStep() {
    if (!LetterPool || LetterPool->State == Idle) return;
    const TScene scene{SceneCenterX, Album.GetHeight()};
    switch (LetterPool->State) {
    case StartRequested:
        RequestStart(*LetterPool);
        break;
    case GlidingIn:
        GlideLettersIn(*LetterPool, scene);
        break;
    case Standing:
        HoldGreeting(*LetterPool);
        break;
    case FallingApart:
        DropLetters(*LetterPool, scene);
        break;
    default:
        break;
    }
    Cues.GreetingStanding(LetterPool->State == Standing);
    LetterPool->Animate();
}

namespace {

// The letters of the greeting before: gone from the scene, their pool at rest for good. The
// album keeps the pool and its glyphs, up to about 0.2 MB a greeting.
void RetireLetters(TPool* letters) {
    if (!letters) return;
    for (int32_t j = 0; j <= letters->Count; ++j)
        letters->Kill(j);
    letters->State = Idle;
}

} // namespace

// A space keeps its slot, so every letter starts exactly when it would in a text of that
// length, but it has no sprite to move.
void TGreeting::TakeOwnWords() {
    auto taken = OwnWords.TakeWaiting();
    if (!taken) return;
    const auto& [words, prefix] = *taken;
    const Sprites::TFont font = FitGreetingFont(words, Font, Album.Width);
    const std::vector<std::string> shown =
        AddGreetingLetters(Album, prefix, words, font, GlyphOutlineColor, GlyphBackColor);

    RetireLetters(LetterPool);
    TPool& letters = *Album.NewPool(static_cast<int32_t>(shown.size()));
    LoadLetters(letters, prefix, SceneCenterX, Album.GetHeight());
    for (int32_t j = 1; j <= letters.Count; ++j)
        if (IsBlank(shown[static_cast<size_t>(j - 1)])) letters.Kill(j);
    letters.State = Idle;
    LetterPool = &letters;
}

void TGreeting::StartGreeting() {
    TakeOwnWords();
    if (LetterPool) LetterPool->State = StartRequested;
}

void LoadLetters(TPool& letters, const std::string& prefix, int32_t sceneCenterX,
                 int32_t sceneHeight) {
    for (int32_t j = 1; j <= letters.Count; ++j) {
        letters.Load(j, prefix + std::to_string(j));
        letters.MoveTo(j, static_cast<float>(sceneCenterX + RiseOffsetX),
                       static_cast<float>(sceneHeight));
        letters.SetEdges(j, Sprites::EdgeFree);
        // Letter 1 is drawn over the others.
        letters.SetDepth(j, letters.Count - j);
        letters.SetActive(j, false);
    }
}

TGreeting::TGreeting(Sprites::TAlbum& album, const Sprites::TFont& font, TOwnGreeting& ownWords,
                     int32_t sceneCenterX, TShowCues& cues)
    : Album(album), Font(font), OwnWords(ownWords), SceneCenterX(sceneCenterX), Cues(cues) {
    LetterPool = Album.NewPool(LetterCount);
    LetterPool->State = Idle;
    LoadLetters(*LetterPool, "Lettres", SceneCenterX, Album.GetHeight());
}

} // namespace Uoskeva
