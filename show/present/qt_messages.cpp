#include "qt_messages.h"

#include <QString>
#include <QtGlobal>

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

} // namespace

void KeepOutUnsetRuntimeDirWarning() {
    Previous = qInstallMessageHandler(PassOnAllButUnsetRuntimeDir);
}

} // namespace Uoskeva
