#pragma once
// The show's platform on the desktop: Qt's time zones and text, installed once at start-up,
// before the command line is read. Only the line drawer needs the application object, and
// only once it is asked for a font.

namespace Uoskeva {

void InstallQtPlatform();

} // namespace Uoskeva
