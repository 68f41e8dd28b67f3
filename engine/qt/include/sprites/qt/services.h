#pragma once
// The engine's platform services on the desktop: Qt draws and measures text (without
// antialiasing) and decodes picture files, Qt's resources (":/...") included.

#include <sprites/services.h>

#include <memory>

namespace Sprites::QtPlatform {

// Installs Qt's services for every bitmap and canvas. Text needs a QGuiApplication to exist
// whenever it is drawn or measured.
void InstallServices();
// The same services for a program that installs them together with others of its own.
std::unique_ptr<TPlatformServices> MakeServices();

} // namespace Sprites::QtPlatform
