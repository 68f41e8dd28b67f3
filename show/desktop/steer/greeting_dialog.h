#pragma once
// The user's own words for the greeting, from the user: "Greeting…", a small dialog open
// while the show goes on, and the check of --greeting that needs the fonts.

#include "core/show.h"
#include "desktop/present/fullscreen.h"
#include "options.h"

#include <sprites/surface.h>

#include <QInputDialog>
#include <QWidget>

#include <memory>
#include <optional>

namespace Uoskeva {

class TGreetingDialog {
  public:
    // With `views`, the dialog opens over the one that is shown (full screen hides `parent`).
    TGreetingDialog(TShow& show, QWidget& parent, const TViewModes* views = nullptr)
        : Show(show), Parent(parent), Views(views) {}
    TGreetingDialog(const TGreetingDialog&) = delete;
    TGreetingDialog& operator=(const TGreetingDialog&) = delete;

    // Opens the dialog with the words the greeting flies now; words it takes fly at the next
    // "Voeux".
    void Ask();
    QInputDialog* Dialog() const { return Asking.get(); }

  private:
    void ReadTypedWords(const QString& text);
    void Open();

    TShow& Show;
    QWidget& Parent;
    const TViewModes* Views;
    std::unique_ptr<QInputDialog> Asking;
};

// The line to refuse the show with when no installed font draws a letter of --greeting, or
// without it, of what the show writes itself; the fonts are known once the application
// object exists.
std::optional<TOptionsExit> RefuseUndrawnGreeting(const TShowOptions& options,
                                                  const Sprites::TFont& font);

} // namespace Uoskeva
