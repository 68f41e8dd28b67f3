#pragma once
// A key pressed at a chosen moment of the show, as --press writes it.

#include <QKeySequence>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Uoskeva {

struct TKeyPress {
    int64_t AtMs = 0; // from the start of the show
    QKeySequence Key;
};

// "SECONDS:KEY,SECONDS:KEY…", seconds with up to three decimals, keys as the keys table
// writes them (V, +, ], F11, Ctrl+Q); none for a malformed list. The presses come out in
// time order, presses at one moment in the order given.
std::optional<std::vector<TKeyPress>> ReadPresses(const QString& text);

} // namespace Uoskeva
