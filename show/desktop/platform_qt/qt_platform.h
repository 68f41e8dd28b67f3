#pragma once
// The show's platform on the desktop: Qt's text, pictures, time zones and cutting of text, and
// OpenAL for the sound, installed once at start-up, before the command line is read. Only the
// text needs the application object, and only once it is asked for a font.

namespace Uoskeva {

void InstallQtPlatform();

} // namespace Uoskeva
