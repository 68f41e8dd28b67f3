#pragma once
// The show's platform on the desktop: Qt's time zones and text, installed once at start-up,
// once the application object exists.

namespace Uoskeva {

void InstallQtPlatform();

} // namespace Uoskeva
