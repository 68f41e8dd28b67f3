#pragma once
// Keys pressed at chosen moments of the show (--press 3:V,8:S, a link's press): for
// recordings, previews and unattended shows. Each press runs the row its key runs.

#include "core/options/show_options.h"
#include "show_actions.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Uoskeva {

class TPressSchedule {
  public:
    // `presses` in time order.
    TPressSchedule(TShowActions& actions, std::vector<TPress> presses)
        : Actions(actions), Presses(std::move(presses)) {}

    // `presses` in time order, in place of those before, none of them run yet.
    void Replace(std::vector<TPress> presses) {
        Presses = std::move(presses);
        Next = 0;
    }

    // Runs the presses whose moment has come by `nowMs`, each once.
    void RunDue(int64_t nowMs);
    const std::vector<TPress>& All() const { return Presses; }

  private:
    TShowActions& Actions;
    std::vector<TPress> Presses;
    size_t Next = 0;
};

} // namespace Uoskeva
