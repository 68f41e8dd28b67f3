#pragma once
// The user's own words in place of "HAPPY NEW YEAR": given on the command line or typed in a
// dialog while the show runs, and taken at the next start of the greeting, so a greeting in
// flight finishes with the letters it started with.

#include "greeting_text.h"
#include "options.h"

#include <QInputDialog>

#include <cstdint>
#include <memory>
#include <optional>

namespace Uoskeva {

class TForm1;

class TOwnGreeting {
  public:
    explicit TOwnGreeting(TForm1& form) : Form(form) {}
    TOwnGreeting(const TOwnGreeting&) = delete;
    TOwnGreeting& operator=(const TOwnGreeting&) = delete;

    // Words checked already (ReadGreeting, UndrawnCharacter); they wait for the next run.
    void SetWords(TGreetingCharacters characters);
    // Run by "Voeux" before it requests a run: waiting words become the greeting's letters.
    void TakeWaitingWords();
    // The words the greeting flies, none while it is "HAPPY NEW YEAR".
    const std::optional<TGreetingCharacters>& Words() const { return Shown; }

    // "Greeting…": a small dialog, open while the show goes on.
    void AskForWords();
    QInputDialog* Dialog() const { return Asking.get(); }

  private:
    void ReadTypedWords(const QString& text);

    TForm1& Form;
    std::optional<TGreetingCharacters> Waiting;
    std::optional<TGreetingCharacters> Shown;
    // Each set of words gets glyph toons of its own names, so a lookup never finds an earlier
    // set's glyph.
    int32_t SetsMade = 0;
    std::unique_ptr<QInputDialog> Asking;
};

// --greeting TEXT of the command line, checked already.
void ApplyGreetingOption(TForm1& form, const TShowOptions& options);
// The line to refuse --greeting with when no installed font draws one of its letters; the
// fonts are known once the application object exists.
std::optional<TOptionsExit> RefuseUndrawnGreeting(const TShowOptions& options,
                                                  const Sprites::TFont& font);
// Key G and the context menu's "Greeting…".
void AddGreetingControls(TForm1& form);

} // namespace Uoskeva
