#include "live_presses.h"

#include <QTimer>

namespace Uoskeva {

void StartLive(const std::vector<TPress>& presses, TShowActions& actions, QObject& context) {
    for (const TPress& press : presses)
        QTimer::singleShot(static_cast<int>(press.AtMs), &context,
                           [&actions, key = press.Key] { actions.RunKey(key); });
}

void StartPressesLive(TShowSession& session, QObject& context) {
    StartLive(session.AllPresses(), session.Actions(), context);
}

} // namespace Uoskeva
