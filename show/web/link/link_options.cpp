#include "link/link_options.h"

#include "actions/action_table.h"
#include "newyear/countdown_zone.h"
#include "parts/greeting_text.h"
#include "show_values.h"

#include <algorithm>
#include <functional>
#include <map>
#include <variant>

namespace Uoskeva::Web {

namespace {

// The command line's rules for a value, on standard strings.
bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<int64_t> WholeNumber(const std::string& text, int64_t minimum, int64_t maximum) {
    // More digits than any 64-bit value has would overflow.
    if (!AllDigits(text) || text.size() > 18) return std::nullopt;
    const int64_t value = std::stoll(text);
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

std::optional<bool> OnOff(const std::string& text) {
    if (text.empty() || text == "on" || text == "1" || text == "true" || text == "yes") return true;
    if (text == "off" || text == "0" || text == "false" || text == "no") return false;
    return std::nullopt;
}

std::optional<TTimeOfDay> TimeOfDay(const std::string& text) {
    const size_t first = text.find(':');
    if (first == std::string::npos || first == 0 || first > 2) return std::nullopt;
    const size_t second = text.find(':', first + 1);
    const std::string hours = text.substr(0, first);
    const std::string minutes = text.substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    const std::string seconds = second == std::string::npos ? "00" : text.substr(second + 1);
    if (minutes.size() != 2 || seconds.size() != 2) return std::nullopt;
    const auto h = WholeNumber(hours, 0, 23);
    const auto m = WholeNumber(minutes, 0, 59);
    const auto s = WholeNumber(seconds, 0, 59);
    if (!h || !m || !s) return std::nullopt;
    return TTimeOfDay{int32_t(*h), int32_t(*m), int32_t(*s)};
}

// Seconds with up to three decimals, as a recording's length and a press's moment are written.
std::optional<int64_t> Milliseconds(const std::string& text, int64_t most) {
    const size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string part = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (whole.size() > 6 || !AllDigits(whole)) return std::nullopt;
    if (dot != std::string::npos && (part.empty() || part.size() > 3 || !AllDigits(part)))
        return std::nullopt;
    const int64_t ms =
        std::stoll(whole) * 1000 + (part.empty() ? 0 : std::stoll((part + "00").substr(0, 3)));
    if (ms > most) return std::nullopt;
    return ms;
}

// The keys a press may name: those of the table of actions.
bool ShowKey(const std::string& key) {
    return RowForKey(key) != nullptr;
}

std::optional<std::vector<TLinkPress>> Presses(const std::string& text) {
    std::vector<TLinkPress> presses;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t comma = text.find(',', from);
        const std::string part =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const size_t colon = part.find(':');
        if (colon == std::string::npos) return std::nullopt;
        const auto at = Milliseconds(part.substr(0, colon), 999999999);
        std::string key = part.substr(colon + 1);
        if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = char(key[0] - 'a' + 'A');
        if (!at || !ShowKey(key)) return std::nullopt;
        presses.push_back({*at, key});
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    std::stable_sort(presses.begin(), presses.end(),
                     [](const TLinkPress& a, const TLinkPress& b) { return a.AtMs < b.AtMs; });
    return presses;
}

std::string TakesRange(const TValueRange& range) {
    return "a whole number from " + std::to_string(range.Min) + " to " + std::to_string(range.Max);
}

struct TRule {
    std::string Takes;
    std::function<bool(const std::string&, TLinkOptions&)> Read;
};

template <typename F> TRule Rule(std::string takes, F read) {
    return {std::move(takes), [read](const std::string& v, TLinkOptions& o) { return read(v, o); }};
}

bool ReadRange(std::optional<int32_t>& field, const std::string& text, const TValueRange& range) {
    const auto value = WholeNumber(text, range.Min, range.Max);
    if (value) field = int32_t(*value);
    return value.has_value();
}

bool ReadFlag(std::optional<bool>& field, const std::string& text) {
    field = OnOff(text);
    return field.has_value();
}

const std::map<std::string, TRule>& Rules() {
    static const std::map<std::string, TRule> rules{
        {"speed", Rule(TakesRange(SpeedRange),
                       [](auto& v, auto& o) { return ReadRange(o.Speed, v, SpeedRange); })},
        {"rockets", Rule(TakesRange(RocketsRange),
                         [](auto& v, auto& o) { return ReadRange(o.Rockets, v, RocketsRange); })},
        {"trace", Rule("on or off", [](auto& v, auto& o) { return ReadFlag(o.Trace, v); })},
        {"flashes", Rule("on or off", [](auto& v, auto& o) { return ReadFlag(o.Flashes, v); })},
        {"sound", Rule("on or off", [](auto& v, auto& o) { return ReadFlag(o.Sound, v); })},
        {"scale", Rule("whole or fit",
                       [](auto& v, auto& o) {
                           o.Fit = v == "fit";
                           return v == "fit" || v == "whole";
                       })},
        {"greeting", Rule("text of 1 to " + std::to_string(MaxGreetingCharacters) +
                              " characters without control characters",
                          [](auto& v, auto& o) {
                              if (!std::holds_alternative<TGreetingCharacters>(ReadGreeting(v)))
                                  return false;
                              o.Greeting = v;
                              return true;
                          })},
        {"year", Rule(TakesRange(YearRange),
                      [](auto& v, auto& o) { return ReadRange(o.Year, v, YearRange); })},
        {"countdown", Rule("nothing (the next New Year) or a time of day HH:MM or HH:MM:SS",
                           [](auto& v, auto& o) {
                               o.Countdown = true;
                               if (v.empty()) return true;
                               o.CountdownTime = TimeOfDay(v);
                               return o.CountdownTime.has_value();
                           })},
        {"zone", Rule("a time zone of the IANA database, such as Europe/Paris",
                      [](auto& v, auto& o) {
                          const auto zone = ReadTimeZone(v);
                          if (zone) o.Zone = *zone;
                          return zone.has_value();
                      })},
        {"seed", Rule("a whole number from 0 to 4294967295",
                      [](auto& v, auto& o) {
                          const auto seed = WholeNumber(v, 0, 4294967295LL);
                          if (seed) o.Seed = uint32_t(*seed);
                          return seed.has_value();
                      })},
        {"press", Rule("a list of SECONDS:KEY, such as 3:V,8:S,20:E, with keys of the keys table",
                       [](auto& v, auto& o) {
                           auto presses = Presses(v);
                           if (presses) o.Presses = std::move(*presses);
                           return presses.has_value();
                       })},
        {"duration", Rule("seconds from 0 to 86400, up to three decimals",
                          [](auto& v, auto& o) {
                              const auto ms = Milliseconds(v, 86400000);
                              if (ms) o.DurationMs = *ms;
                              return ms.has_value();
                          })},
        {"still", Rule("on or off",
                       [](auto& v, auto& o) {
                           const auto still = OnOff(v);
                           o.Still = still.value_or(false);
                           return still.has_value();
                       })},
    };
    return rules;
}

} // namespace

std::string ReadLinkParameter(const std::string& name, const std::string& value,
                              TLinkOptions& options) {
    const auto rule = Rules().find(name);
    if (rule == Rules().end()) return "";
    if (rule->second.Read(value, options)) return "";
    return name + " takes " + rule->second.Takes + ", not \"" + value + "\"";
}

} // namespace Uoskeva::Web
