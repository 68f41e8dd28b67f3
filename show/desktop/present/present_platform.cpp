#include "present_platform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

namespace Uoskeva {

void ChooseEventLoop() {
    // A variable that is set but empty counts as set, so it is kept too.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

void ChooseScaleRounding() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

} // namespace Uoskeva
