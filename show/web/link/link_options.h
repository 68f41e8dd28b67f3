#pragma once
// A link's parameters, the program's command-line options written as a query: each is read
// by the same rules and ranges as its option, and a bad one is refused with the line that
// says what it takes, so the page can show it and go on with the default.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Uoskeva::Web {

struct TLinkPress {
    int64_t AtMs = 0;
    std::string Key; // as the keys table writes it: V, +, ], F11, Ctrl+Q
};

struct TTimeOfDay {
    int32_t Hours = 0;
    int32_t Minutes = 0;
    int32_t Seconds = 0;
};

struct TLinkOptions {
    std::optional<int32_t> Speed;
    std::optional<int32_t> Rockets;
    std::optional<bool> Trace;
    std::optional<bool> Flashes;
    std::optional<bool> Sound;
    bool Fit = false;
    std::string Greeting; // none: the bar's words
    std::optional<int32_t> Year;
    bool Countdown = false;
    std::optional<TTimeOfDay> CountdownTime;
    std::string Zone; // none: the viewer's own
    std::optional<uint32_t> Seed;
    std::vector<TLinkPress> Presses;
    bool Still = false;
    int64_t DurationMs = 10000; // what a still picture shows the end of
};

// Reads one parameter into `options`; the line that refuses it ("speed takes a whole number
// from 0 to 16, not "20""), or "" when it was taken. Names the page does not know are not
// the show's and are left alone (""). `zoneExists` says whether a zone name is known.
std::string ReadLinkParameter(const std::string& name, const std::string& value,
                              TLinkOptions& options, bool (*zoneExists)(const std::string&));

} // namespace Uoskeva::Web
