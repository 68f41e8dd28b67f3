#pragma once
// Keys pressed at chosen moments of the show (--press 3:V,8:S): for recordings and for
// unattended shows. Each press runs the entry its key runs in the context menu.

#include "key_press.h"
#include "keys_menu.h"

#include <QObject>

#include <optional>
#include <vector>

namespace Uoskeva {

// The line that refuses a key of --press that runs nothing in the show.
QString UnknownKeyLine(const QString& key);

class TPressSchedule {
  public:
    TPressSchedule(const TShowActions& actions, std::vector<TKeyPress> presses);
    // The first key that runs no entry, as typed, or none.
    std::optional<QString> UnknownKey() const;
    // Runs the presses whose moment has come by `nowMs` on a clock that the caller steps.
    void RunDue(int64_t nowMs);
    // Runs each press on the event loop's clock, counted from now.
    void StartLive(QObject& context);

  private:
    const TShowActions& Actions;
    std::vector<TKeyPress> Presses;
    size_t Next = 0;
};

} // namespace Uoskeva
