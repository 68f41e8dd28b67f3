#pragma once
// Choices about how Qt runs that must be made before the application object exists.

namespace Uoskeva {

// Qt's own event loop instead of GLib's: the show wakes about sixty times a second, and
// GLib's loop costs about a third more per wake-up (measured with bench/window-cpu.sh). A
// QT_NO_GLIB the user set is kept.
void ChooseEventLoop();

// The scene is pixel art: on a high-DPI screen it is scaled by whole pixels, never blurred
// by a fractional factor, so a screen of 1.5 shows it doubled.
void ChooseScaleRounding();

} // namespace Uoskeva
