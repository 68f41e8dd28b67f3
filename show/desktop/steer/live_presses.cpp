#include "live_presses.h"

#include "printable.h"

#include <QTimer>

namespace Uoskeva {

QString UnknownKeyLine(const QString& key) {
    return QString("--press takes keys of the keys table (oskeva --help), not %1").arg(Quoted(key));
}

std::vector<TPress> TablePresses(const std::vector<TKeyPress>& presses) {
    std::vector<TPress> table;
    table.reserve(presses.size());
    for (const TKeyPress& press : presses)
        table.push_back({press.AtMs, press.Key.toString(QKeySequence::PortableText).toStdString()});
    return table;
}

void StartLive(const std::vector<TPress>& presses, TShowActions& actions, QObject& context) {
    for (const TPress& press : presses)
        QTimer::singleShot(static_cast<int>(press.AtMs), &context,
                           [&actions, key = press.Key] { actions.RunKey(key); });
}

void StartPressesLive(TShowSession& session, QObject& context) {
    StartLive(session.AllPresses(), session.Actions(), context);
}

} // namespace Uoskeva
