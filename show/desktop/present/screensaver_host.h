#pragma once
// The window the screen saver draws in, found on a connection of its own before the toolkit
// starts: without a display the toolkit aborts with a page of text, a wrong id would give a
// stray window, and on a screen it cannot draw on it prints warnings for ever. Each of these
// ends here with one line instead.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Uoskeva {

// `windowId` when it names a window one can draw in; without one, the root window of the
// screen that DISPLAY names. Otherwise the line that says why there is none.
std::variant<uint64_t, std::string> FindHostWindow(std::optional<uint64_t> windowId);

} // namespace Uoskeva
