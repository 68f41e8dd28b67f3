#pragma once
// A key pressed at a chosen moment of the show, as --press writes it, with the key as the
// window's keys and menu know it.

#include "core/options/show_options.h"

#include <QKeySequence>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Uoskeva {

// A key as the table writes it ("Ctrl+=", "Esc") in Qt's terms.
QKeySequence KeyOf(std::string_view name);

struct TKeyPress {
    int64_t AtMs = 0; // from the start of the show
    QKeySequence Key;
};

// One key of the keyboard as the keys table writes it (V, +, ], F11, Ctrl+Q).
bool NamesOneKey(const std::string& key);

// The presses of the options with their keys.
std::vector<TKeyPress> KeyPresses(const std::vector<TPress>& presses);

// --press's value read by its option's rule; none for a malformed list.
std::optional<std::vector<TKeyPress>> ReadPresses(const QString& text);

} // namespace Uoskeva
