#include "platform_qt/qt_platform.h"

#include "platform_qt/qt_text.h"
#include "platform_qt/qt_time_zones.h"

#include <memory>

namespace Uoskeva {

void InstallQtPlatform() {
    InstallTimeZones(std::make_unique<TQtTimeZones>());
    InstallTextCutter(std::make_unique<TQtTextCutter>());
    InstallTextDrawer(std::make_unique<TQtTextDrawer>());
}

} // namespace Uoskeva
