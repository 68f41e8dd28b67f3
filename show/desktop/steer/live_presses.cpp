/*
 * Arms one single-shot timer per press, all at once; the session's actions must outlive `context`,
 * whose end cancels them.
 */
#include "live_presses.h"

#include <QTimer>

namespace Uoskeva {

void StartPressesLive(TShowSession& session, QObject& context) {
    TShowActions& actions = session.Actions();
    for (const TPress& press : session.AllPresses())
        QTimer::singleShot(static_cast<int>(press.AtMs), &context,
                           [&actions, key = press.Key] { actions.RunKey(key); });
}

} // namespace Uoskeva
