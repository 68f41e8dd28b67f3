#pragma once
// The table of actions bound to one show and the screen that shows it: a row runs in the
// show, or on the screen, or (in a recording, which has no screen) does nothing.

#include "action_table.h"
#include "screen_host.h"

#include <string_view>

namespace Uoskeva {

class TShowActions {
  public:
    // Without a screen a screen's row is known and does nothing.
    TShowActions(TSteeredShow steered, TScreenHost* screen = nullptr)
        : Steered(steered), Screen(screen) {}

    void SetScreen(TScreenHost* screen) { Screen = screen; }

    // Whether the row does anything here: the menu shows it only then.
    bool Offered(const TActionRow& row) const;
    void Run(const TActionRow& row);
    // False if no row has the id.
    bool Run(std::string_view id);
    // The row of the key, as a press or a key of the screen runs it; false if no row has it.
    bool RunKey(std::string_view key);
    bool IsOn(const TActionRow& row) const;

  private:
    bool OnScreen(const TActionRow& row) const { return Screen && Screen->CarriesOut(row.Id); }

    TSteeredShow Steered;
    TScreenHost* Screen;
};

} // namespace Uoskeva
