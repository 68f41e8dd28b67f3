#pragma once
// --press on the desktop: its keys read by the command line's rules, handed to the table's
// schedule, and run on the event loop's clock when the show plays live.

#include "core/actions/press_schedule.h"
#include "core/session/session.h"
#include "key_press.h"

#include <QObject>
#include <QString>

#include <vector>

namespace Uoskeva {

// The line that refuses a key of --press that runs nothing in the show.
QString UnknownKeyLine(const QString& key);

// The keys as the table of actions writes them.
std::vector<TPress> TablePresses(const std::vector<TKeyPress>& presses);

// Each press on the event loop's clock, counted from now, while `context` lives.
void StartLive(const std::vector<TPress>& presses, TShowActions& actions, QObject& context);
// The session's presses so, for a window that plays it live.
void StartPressesLive(TShowSession& session, QObject& context);

} // namespace Uoskeva
