#pragma once
// The table of actions as the page's scripts read it, to make their keys and menu from it.

#include <string>

namespace Uoskeva::Web {

// [{"id", "label", "section" (0 first), "keys" (the first is the one the menu shows),
//   "toggle", "show" (runs in the show; else only a screen carries it out)}, …] in menu order.
std::string ActionsJson();

} // namespace Uoskeva::Web
