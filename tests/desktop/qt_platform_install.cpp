// Every desktop, recording and native page test runs on the desktop's platform, as the program
// does: Qt's zones and text, installed before any test starts (fonts are asked for only once the
// tests run, after the application object exists).

#include "desktop/platform_qt/qt_platform.h"

namespace {

[[maybe_unused]] const bool Installed = [] {
    Uoskeva::InstallQtPlatform();
    return true;
}();

} // namespace
