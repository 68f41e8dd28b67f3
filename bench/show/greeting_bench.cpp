// What the user's own words and year cost: the pause at the "Voeux" that takes new words
// (their glyphs made, a line too wide fitted first), against the bar's greeting, which
// takes nothing; and lettering the tower with a year once at start.

#include "core/parts/greeting_text.h"
#include "core/parts/tower_year.h"
#include "core/session/session.h"

#include <sprites/tables.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TQuietShow {
    Uoskeva::TShowSession Session;
    Uoskeva::TShow& Show = Session.Show();
};

// Arg 0: the bar's own greeting; 1: "BONNE ANNÉE" (11 characters); 2: 40 Greek characters,
// fitting the scene at 27 pixels; 3: 40 W's, drawn smaller until they fit.
const char* WordsOf(int64_t arg) {
    switch (arg) {
    case 1:
        return "BONNE ANN\u00c9E";
    case 2:
        return "\u039a\u0391\u039b\u0397 \u03a7\u03a1\u039f\u039d\u0399\u0391 "
               "\u039a\u0391\u039b\u0397 \u03a7\u03a1\u039f\u039d\u0399\u0391 "
               "\u039a\u0391\u039b\u0397 \u03a7\u03a1\u039f\u039d\u0399\u0391 \u0391\u0391";
    case 3:
        return "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    default:
        return nullptr;
    }
}

void BM_VoeuxTakingWords(benchmark::State& state) {
    Sprites::SeedStream(2027);
    TQuietShow run;
    const char* text = WordsOf(state.range(0));
    const auto words =
        text ? std::get<Uoskeva::TGreetingCharacters>(Uoskeva::ReadGreeting(std::string(text)))
             : Uoskeva::TGreetingCharacters{};
    for (auto _ : state) {
        if (text) run.Show.OwnGreeting().SetWords(words);
        run.Show.StartGreeting();
    }
}
// Each set of words stays in the album (a few hundred kilobytes for 40 glyphs): a fixed
// count of iterations keeps the run's memory small.
BENCHMARK(BM_VoeuxTakingWords)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_LetterTowerYear(benchmark::State& state) {
    const Uoskeva::TPictures pictures;
    Sprites::TBitmap tower(pictures.Image11.Width(), pictures.Image11.Height());
    for (auto _ : state)
        Uoskeva::LetterTowerYear(tower, 2027);
}
BENCHMARK(BM_LetterTowerYear)->Unit(benchmark::kMillisecond);

} // namespace
