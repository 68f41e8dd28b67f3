#include "action_table.h"

#include "core/newyear/countdown_show.h"
#include "core/show.h"
#include "core/sound/show_sound.h"

#include <algorithm>
#include <cctype>

namespace Uoskeva {

namespace {

using enum TMenuSection;

// The values keep their own limits: a step past the end changes nothing.
constexpr TActionRow Rows[] = {
    {"voeux", "Voeux", Show, {"V"}, [](TSteeredShow& s) { s.Show.StartGreeting(); }},
    {"surprise", "Surprise", Show, {"S"}, [](TSteeredShow& s) { s.Show.StartSurprise(); }},
    {"flashes",
     "Flashes",
     Show,
     {"F"},
     [](TSteeredShow& s) { s.Show.SetFlashes(!s.Show.Flashes()); },
     true,
     [](const TSteeredShow& s) { return s.Show.Flashes(); }},
    {"trace",
     "Trace",
     Show,
     {"T"},
     [](TSteeredShow& s) { s.Show.SetTrace(!s.Show.Trace()); },
     true,
     [](const TSteeredShow& s) { return s.Show.Trace(); }},
    {"clear-traces", "Effacer traces", Show, {"E"}, [](TSteeredShow& s) { s.Show.ClearTraces(); }},
    // Where "+" needs Shift, the key that carries it works unshifted too.
    {"faster",
     "Faster",
     Show,
     {"+", "="},
     [](TSteeredShow& s) { s.Show.SetSpeed(s.Show.Speed() + 1); }},
    {"slower", "Slower", Show, {"-"}, [](TSteeredShow& s) { s.Show.SetSpeed(s.Show.Speed() - 1); }},
    {"more-rockets",
     "More rockets",
     Show,
     {"]"},
     [](TSteeredShow& s) { s.Show.SetRockets(s.Show.Rockets() + 1); }},
    {"fewer-rockets",
     "Fewer rockets",
     Show,
     {"["},
     [](TSteeredShow& s) { s.Show.SetRockets(s.Show.Rockets() - 1); }},
    {"full-screen", "Full screen", View, {"F11"}, nullptr, true},
    {"back-to-window", "Back to the window", View, {"Esc"}},
    {"fit", "Smooth fit (else whole pixels)", View, {"W"}, nullptr, true},
    // Where "=" and "+" share a key, with or without Shift.
    {"zoom-in", "Zoom in", View, {"Ctrl+=", "Ctrl++"}},
    {"zoom-out", "Zoom out", View, {"Ctrl+-"}},
    {"actual-size", "Actual size", View, {"Ctrl+0"}},
    {"sound",
     "Sound",
     Extras,
     {"M"},
     [](TSteeredShow& s) { s.Sound.Toggle(); },
     true,
     [](const TSteeredShow& s) { return s.Sound.IsOn(); }},
    {"countdown",
     "Countdown to midnight",
     Extras,
     {"C"},
     [](TSteeredShow& s) { s.Countdown.Toggle(); },
     true,
     [](const TSteeredShow& s) { return s.Countdown.IsOn(); }},
    {"greeting", "Greeting…", Extras, {"G"}},
    {"share", "Share…", Extras, {}},
    {"save-video", "Save video…", Extras, {}},
    {"quit", "Quitter", Quit, {"Ctrl+Q"}},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The page's compiler's library has no std::ranges::equal yet.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Another name of a key of the table, which presses have always taken.
struct TOtherName {
    std::string_view Name;
    std::string_view Key;
};
constexpr TOtherName OtherNames[] = {{"Escape", "Esc"}};

struct TKeyOfRow {
    const TActionRow* Row = nullptr;
    std::string_view Key;
};

TKeyOfRow FindKey(std::string_view key) {
    if (key.empty()) return {};
    for (const TOtherName& other : OtherNames)
        if (SameIgnoringCase(other.Name, key)) key = other.Key;
    for (const TActionRow& row : Rows)
        for (const std::string_view name : row.Keys)
            if (!name.empty() && SameIgnoringCase(name, key)) return {&row, name};
    return {};
}

} // namespace

std::span<const TActionRow> ActionTable() {
    return Rows;
}

const TActionRow* RowById(std::string_view id) {
    for (const TActionRow& row : Rows)
        if (row.Id == id) return &row;
    return nullptr;
}

const TActionRow* RowForKey(std::string_view key) {
    return FindKey(key).Row;
}

std::optional<std::string_view> TableSpelling(std::string_view key) {
    const TKeyOfRow found = FindKey(key);
    if (!found.Row) return std::nullopt;
    return found.Key;
}

} // namespace Uoskeva
