#pragma once
// --press in a window that plays the show live: the session's presses, in the table's
// spelling, run on the event loop's clock.

#include "core/session/session.h"

#include <QObject>

namespace Uoskeva {

// Each of the session's presses on the event loop's clock, counted from now, while `context`
// lives: for a window that plays the show live.
void StartPressesLive(TShowSession& session, QObject& context);

} // namespace Uoskeva
