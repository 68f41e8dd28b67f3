#include "present_platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace Uoskeva {

void ChooseEventLoop() {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

} // namespace Uoskeva
