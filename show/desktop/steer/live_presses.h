#pragma once
// --press in a window that plays the show live: the session's presses, in the table's
// spelling, run on the event loop's clock.

#include "core/session/session.h"

#include <QObject>

#include <vector>

namespace Uoskeva {

// Each press on the event loop's clock, counted from now, while `context` lives.
void StartLive(const std::vector<TPress>& presses, TShowActions& actions, QObject& context);
// The session's presses so, for a window that plays it live.
void StartPressesLive(TShowSession& session, QObject& context);

} // namespace Uoskeva
