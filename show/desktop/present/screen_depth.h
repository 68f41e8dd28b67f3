#pragma once
// Screens the show cannot draw on. Qt draws through the screen's default visual and has no
// pixel format for a palette of 8 bits or fewer: on such a screen the window stays black and
// the painter warns many times a second. The screen saver and the window both turn such a
// screen down with one line instead.

#include <optional>
#include <string>

namespace Uoskeva {

constexpr int LeastScreenDepth = 15;

// The line that turns down an X screen of `depth` bits of colour; none when the show can
// draw on it.
std::optional<std::string> RefuseScreenDepth(int depth);

// The same for the screen the show's own window opens on, once the application object has
// chosen its platform: only X11 offers such screens.
std::optional<std::string> RefuseWindowScreen();

} // namespace Uoskeva
