#pragma once
// Everything the user can ask of the show by a key or the scene's context menu, written once:
// each row says what it runs in the show (or that a screen carries it out), its keys, its
// label and its menu section. The window, the page, the presses and a recording all read it.

#include "core/options/steered_show.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace Uoskeva {

// The menu's sections, in the order the menu shows them, separated by lines. Quit stays last,
// whatever the others gain.
enum class TMenuSection { Show, View, Extras, Quit };

struct TActionRow {
    // Stable across screens and builds: a screen maps the rows it carries out by this name.
    std::string_view Id;
    std::string_view Label;
    TMenuSection Section;
    // As a press writes them (V, +, Esc, F11, Ctrl+=); the first is the one the menu shows.
    // Empty names are no key.
    std::array<std::string_view, 2> Keys;
    // None: only a screen can do it (full screen, zoom, asking for words, quitting).
    void (*Run)(TSteeredShow&) = nullptr;
    // A toggle shows a check mark; a screen's toggle reads its state from the screen.
    bool Toggle = false;
    bool (*IsOn)(const TSteeredShow&) = nullptr;

    bool HasKey() const { return !Keys[0].empty(); }
};

// Every row, in the menu's order.
std::span<const TActionRow> ActionTable();
const TActionRow* RowById(std::string_view id);
// The row a key runs, any of its keys, its letters in either case; none if no row has it.
const TActionRow* RowForKey(std::string_view key);
// The key as its row writes it ("ctrl+q" is Ctrl+Q, "=" stays =): the one spelling presses
// keep, whoever typed them; none if no row has it.
std::optional<std::string_view> TableSpelling(std::string_view key);

} // namespace Uoskeva
