#pragma once
// The options of the show, each written once: its name, the rule for its value, what it sets
// and its help. The command line (--speed 3) and a link (?speed=3) are two spellings of this
// one list; where they differ, the row says how.

#include "show_options.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Uoskeva {

// How the options are written, and so read: a rule that takes less in a link asks it.
enum class TSpelling { CommandLine, Link };

// Why a value was refused, in words that follow the value: "takes a whole number from 0 to
// 16" or, where the row knows better, "is not valid UTF-8 text".
struct TRefusal {
    bool Takes = true; // "takes …, not VALUE"; false: "VALUE …"
    std::string Words;
    // The part of the value that was refused, quoted in place of the whole where the row can
    // point at it: the one key of a list of presses that no action has.
    std::optional<std::string> Part{};
};

struct TOptionRow {
    std::string Name{};     // --name on the command line, name= in a link
    std::string LinkName{}; // where a link names it otherwise; empty: the same
    bool OnCommandLine = true;
    bool InLink = true;
    // What --help calls the value ("N"); empty for a switch: present on the command line,
    // on or off in a link.
    std::string ValueName{};
    bool ValueOptional = false; // --countdown alone, or with a time
    std::string Help{};
    std::string Takes{};     // what a refusal says the value must be
    std::string LinkTakes{}; // where a link takes less; empty: the same
    // A switch sets this field: to SetTo on the command line, to its on or off in a link.
    bool TShowOptions::*Switch = nullptr;
    bool SetTo = true;
    // A value's rule: false when the text is not one it takes.
    bool (*Read)(const std::string& value, TShowOptions&, TSpelling) = nullptr;
    // Why a value was refused, where that says more than what the option takes; none where it
    // does not.
    std::optional<TRefusal> (*Reason)(const std::string& value) = nullptr;
    // The value as "Share…" writes it into a link; none where it is the default.
    std::optional<std::string> (*Shared)(const TOptionRow& row, const TShowOptions&) = nullptr;

    const std::string& NameIn(TSpelling spelling) const;
    const std::string& TakesIn(TSpelling spelling) const;
    bool In(TSpelling spelling) const;
};

// The rows in the order --help lists them.
const std::vector<TOptionRow>& OptionTable();
// The row a spelling names, or none.
const TOptionRow* OptionNamed(const std::string& name, TSpelling spelling);

// Sets what the row's value asks. For a switch on the command line the value is not read.
// None when it was taken; otherwise why not.
std::optional<TRefusal> ReadOption(const TOptionRow& row, const std::string& value,
                                   TShowOptions& options, TSpelling spelling);

// The greatest length of a still picture on a page, which computes it before it can answer:
// a phone of a sixth of a desktop's speed takes about 40 ms for each second of show, so 30
// seconds keep it blocked for about 1.2 s (bench/web/still_cost.mjs).
inline constexpr int64_t LongestStillMs = 30 * 1000;

// The link of `options` as "Share…" gives it: name and value of each row that differs from
// the show's own default, in the table's order.
std::vector<std::pair<std::string, std::string>> SharedParameters(const TShowOptions& options);

} // namespace Uoskeva
