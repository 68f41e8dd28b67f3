#include "press_schedule.h"

#include "printable.h"

#include <QAction>
#include <QTimer>

namespace Uoskeva {

QString UnknownKeyLine(const QString& key) {
    return QString("--press takes keys of the keys table (oskeva --help), not %1").arg(Quoted(key));
}

TPressSchedule::TPressSchedule(const TShowActions& actions, std::vector<TKeyPress> presses)
    : Actions(actions), Presses(std::move(presses)) {}

std::optional<QString> TPressSchedule::UnknownKey() const {
    for (const TKeyPress& press : Presses)
        if (!Actions.ActionFor(press.Key)) return press.Key.toString(QKeySequence::PortableText);
    return std::nullopt;
}

void TPressSchedule::RunDue(int64_t nowMs) {
    for (; Next < Presses.size() && Presses[Next].AtMs <= nowMs; ++Next)
        if (QAction* action = Actions.ActionFor(Presses[Next].Key)) action->trigger();
}

void TPressSchedule::StartLive(QObject& context) {
    for (const TKeyPress& press : Presses)
        QTimer::singleShot(static_cast<int>(press.AtMs), &context, [this, key = press.Key] {
            if (QAction* action = Actions.ActionFor(key)) action->trigger();
        });
}

} // namespace Uoskeva
