/*
 * Gathers the desktop's services in one TPlatform and hands it over in a single call.
 */
#include "desktop/platform_qt/qt_platform.h"

#include "core/platform/platform.h"
#include "desktop/platform_qt/qt_text.h"
#include "desktop/platform_qt/qt_time_zones.h"
#include "desktop/sound_device/device_sink.h"

#include <sprites/qt/services.h>

#include <memory>

namespace Uoskeva {

void InstallQtPlatform() {
    TPlatform desktop;
    desktop.TextAndPictures = Sprites::QtPlatform::MakeServices();
    desktop.Zones = std::make_unique<TQtTimeZones>();
    desktop.Cutter = std::make_unique<TQtTextCutter>();
    desktop.Lines = std::make_unique<TQtTextDrawer>();
    // Named here, not called: installing the platform does not itself make a sink.
    desktop.SoundDevice = Sound::DeviceSink;
    InstallPlatform(std::move(desktop));
}

} // namespace Uoskeva
