#include "qt_messages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Uoskeva {

namespace {

QtMessageHandler Previous = nullptr;

bool IsUnsetRuntimeDirWarning(const QString& message) {
    return message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set");
}

void PassOnAllButUnsetRuntimeDir(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (type == QtWarningMsg && IsUnsetRuntimeDirWarning(message)) return;
    if (Previous) Previous(type, context, message);
}

// What TApplicationStart holds back: a message handler is a plain function, so its state
// lives here, for the one application a program makes.
struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};
QtMessageHandler BeforeStart = nullptr;
std::vector<THeldMessage> Held;

// Qt's first warning says what went wrong ("could not connect to display :1"); its fatal
// line only that no platform could start.
QString RefusalLine() {
    for (const auto& held : Held)
        if (held.Type == QtWarningMsg) return "oskeva: no window can open: " + held.Text.trimmed();
    return "oskeva: no window can open: no platform of Qt could start";
}

void HoldOrRefuse(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(RefusalLine()));
        std::fflush(stderr);
        // Qt would abort after this handler returns; nothing of the show exists yet.
        std::_Exit(1);
    }
    Held.push_back({type, context.category, message});
}

} // namespace

void KeepOutUnsetRuntimeDirWarning() {
    Previous = qInstallMessageHandler(PassOnAllButUnsetRuntimeDir);
}

TApplicationStart::TApplicationStart() {
    BeforeStart = qInstallMessageHandler(HoldOrRefuse);
}

TApplicationStart::~TApplicationStart() {
    qInstallMessageHandler(BeforeStart);
    for (const auto& held : std::exchange(Held, {})) {
        const char* category = held.Category.isNull() ? nullptr : held.Category.constData();
        qt_message_output(held.Type, QMessageLogContext(nullptr, 0, nullptr, category), held.Text);
    }
}

} // namespace Uoskeva
