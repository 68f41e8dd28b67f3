#pragma once
// A key as the table of actions writes it, in Qt's terms: the one place where the window's
// keys meet the table's spelling. Qt's shortcuts take the window's key events from there and
// run the row that writes the key; presses and the page keep the table's spelling throughout.

#include <QKeySequence>

#include <string_view>

namespace Uoskeva {

// A key as the table writes it ("Ctrl+=", "Esc") in Qt's terms.
QKeySequence KeyOf(std::string_view name);

} // namespace Uoskeva
