#pragma once
// The user's own words in place of "HAPPY NEW YEAR": given on the command line or typed in a
// dialog while the show runs, and taken at the next start of the greeting, so a greeting in
// flight finishes with the letters it started with.

#include "core/parts/greeting_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Uoskeva {

class TOwnGreeting {
  public:
    // Words checked already (ReadGreeting, UndrawnCharacter); they wait for the next run.
    void SetWords(TGreetingCharacters characters) { Waiting = std::move(characters); }
    // The words the greeting flies, none while it is "HAPPY NEW YEAR".
    const std::optional<TGreetingCharacters>& Words() const { return Shown; }

    // The words waiting, now to be flown, with the prefix of their glyph toons' names: each
    // set of words gets names of its own, so a lookup never finds an earlier set's glyph.
    std::optional<std::pair<TGreetingCharacters, std::string>> TakeWaiting() {
        if (!Waiting) return std::nullopt;
        Shown = std::move(Waiting);
        Waiting.reset();
        return std::pair{*Shown, "Greeting" + std::to_string(++SetsMade) + "-"};
    }

  private:
    std::optional<TGreetingCharacters> Waiting;
    std::optional<TGreetingCharacters> Shown;
    int32_t SetsMade = 0;
};

} // namespace Uoskeva
