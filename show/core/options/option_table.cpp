/*
 * Turns option text into fields of TShowOptions, and those fields back into the name and value
 * pairs of a shared link. Both directions run over one table, in which a row holds its own parser,
 * the words of its refusal and, where a link may carry it, its writer. ReadOption uses a row
 * forwards and SharedParameters uses the rows backwards, so a reader and its writer have to agree
 * on the text. A row is either a switch, known by a non-null Switch pointer, or a value row, which
 * must then have a Read. TSpelling decides which rows exist, what they are called and how they are
 * read, on the command line or in a link.
 */
#include "core/options/option_table.h"

#include "core/actions/action_table.h"
#include "core/newyear/countdown_zone.h"
#include "core/options/value_text.h"
#include "core/parts/greeting_text.h"

#include <cstdio>
#include <variant>

namespace Uoskeva {

namespace {

using O = TShowOptions;

// Takes 64 bits so that unsigned values pass unchanged: a seed of 4294967295 would not fit an
// int32_t.
std::string Number(int64_t value) {
    return std::to_string(value);
}

// What --help says of a value of the bar, and what a refusal says it takes.
std::string DescribeRange(const TValueRange& range, const std::string& atMin = {}) {
    // The text in atMin follows the minimum directly, so the caller brings its own leading space,
    // as " (still)" does.
    return Number(range.Min) + atMin + " to " + Number(range.Max) + ". Default " +
           Number(range.Default) + ".";
}

std::string TakesRange(const TValueRange& range) {
    return "a whole number from " + Number(range.Min) + " to " + Number(range.Max);
}

// The division drops any fraction: 600000 is announced as 600, but 1500 would be announced as 1.
// Limits passed here should be whole seconds.
std::string TakesSeconds(int64_t mostMs) {
    return "seconds from 0 to " + Number(mostMs / 1000) + ", up to three decimals";
}

// A refused text leaves the field as it was. The cast keeps the value as long as the range's
// bounds fit 32 bits.
bool ReadRange(int32_t& field, const std::string& text, const TValueRange& range) {
    const auto value = ReadWholeNumber(text, range.Min, range.Max);
    if (value) field = static_cast<int32_t>(*value);
    return value.has_value();
}

// A rule that only the value decides, whatever the screen.
template <typename Read> auto Rule(Read) {
    // Only the type of the argument is used: Read{} makes a fresh closure at each call, which
    // C++20 allows for lambdas without captures. That leaves this lambda without captures too, so
    // the plus can turn it into a plain function pointer. A rule that captures something will not
    // compile here.
    return +[](const std::string& v, O& o, TSpelling) { return Read{}(v, o); };
}

std::string TwoDigits(int32_t value) {
    // An hour, minute or second needs two characters and the terminator. For a longer number
    // snprintf cuts the text to what fits instead of writing past the array.
    char text[8];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(value));
    return text;
}

// Zero seconds are left out, since the short form reads back as the same time: 23:59:00 becomes
// 23:59, while 7:05:09 becomes 07:05:09.
std::string TimeText(const TTimeOfDay& time) {
    std::string text = TwoDigits(time.Hour) + ":" + TwoDigits(time.Minute);
    return time.Second == 0 ? text : text + ":" + TwoDigits(time.Second);
}

// Writes the shortest decimal form, for ms of zero or more: 3000 gives 3 and 2050 gives 2.05.
std::string SecondsText(int64_t ms) {
    std::string text = Number(ms / 1000);
    if (ms % 1000 == 0) return text;
    // Adding 1000 keeps the leading zeros that the remainder alone would lose: 50 becomes 1050,
    // and without its first digit 050.
    std::string part = std::to_string(1000 + ms % 1000).substr(1);
    // Cuts trailing zeros, 050 to 05. A digit other than zero is sure to be found, because a
    // remainder of 0 has returned above.
    part.erase(part.find_last_not_of('0') + 1);
    return text + "." + part;
}

std::string PressesText(const std::vector<TPress>& presses) {
    std::string text;
    for (const TPress& press : presses)
        text.append(text.empty() ? "" : ",")
            .append(SecondsText(press.AtMs))
            .append(":")
            .append(press.Key);
    return text;
}

// The writer runs only when the value is not the default. Writers that dereference an optional,
// such as those of year and seed, depend on that.
template <typename T> std::optional<std::string> Unless(bool isDefault, T written) {
    if (isDefault) return std::nullopt;
    return written();
}

// A link shares a switch where it differs from the show as it starts.
TOptionRow Switch(std::string name, bool O::*field, bool setTo, std::string help) {
    TOptionRow row{.Name = std::move(name), .Help = std::move(help), .Takes = "on or off"};
    row.Switch = field;
    row.SetTo = setTo;
    // Reads the field through the row it is given, not through a capture, so the same lambda
    // serves every switch.
    row.Shared = [](const TOptionRow& self, const O& o) {
        // What is written is the field's own value, not whether the option was named: a false
        // Flashes is written as off, although --no-flashes is what sets it.
        const bool on = o.*self.Switch;
        return Unless(on == O{}.*self.Switch, [on] { return std::string(on ? "on" : "off"); });
    };
    return row;
}

std::vector<TOptionRow> ControlRows() {
    std::vector<TOptionRow> rows;
    rows.push_back({.Name = "speed",
                    .ValueName = "N",
                    .Help = "Show steps per frame, as the Speed field: " +
                            DescribeRange(SpeedRange, " (still)"),
                    .Takes = TakesRange(SpeedRange),
                    .Read = Rule([](auto& v, O& o) { return ReadRange(o.Speed, v, SpeedRange); }),
                    .Shared = [](const TOptionRow&, const O& o) {
                        return Unless(o.Speed == SpeedRange.Default,
                                      [&] { return Number(o.Speed); });
                    }});
    rows.push_back(
        {.Name = "rockets",
         .ValueName = "N",
         .Help =
             "Rockets that may start together, as the Fusées field: " + DescribeRange(RocketsRange),
         .Takes = TakesRange(RocketsRange),
         .Read = Rule([](auto& v, O& o) { return ReadRange(o.Rockets, v, RocketsRange); }),
         .Shared = [](const TOptionRow&, const O& o) {
             return Unless(o.Rockets == RocketsRange.Default, [&] { return Number(o.Rockets); });
         }});
    rows.push_back(Switch("trace", &O::Trace, true,
                          "Ticks Trace: rockets and their bursts leave their paths drawn."));
    rows.push_back(Switch("no-flashes", &O::Flashes, false,
                          "Unticks Flashes: the stars on the tower do not twinkle."));
    // A link calls this row flashes and gives it on or off, so flashes=off there stores the same
    // false as --no-flashes. The line changes the row pushed last and must directly follow its
    // push_back.
    rows.back().LinkName = "flashes";
    rows.push_back(Switch("fullscreen", &O::FullScreen, true,
                          "Starts in full screen, the scene scaled to the screen."));
    // Closes links to this row both ways: OptionNamed will not find it there, and SharedParameters
    // skips it although Switch gave it a writer.
    rows.back().InLink = false;
    rows.push_back(
        {.Name = "scale",
         .ValueName = "MODE",
         .Help = "How the scene fills a larger screen: whole (sharp pixels, whole factors, the "
                 "default) or fit (as large as fits, smoothed).",
         .Takes = "whole or fit",
         .Read = Rule([](auto& v, O& o) {
             // The comparison is exact, so FIT or an empty value is refused before Scale is
             // touched.
             if (v != "whole" && v != "fit") return false;
             o.Scale = v == "fit" ? TScaleMode::Fit : TScaleMode::Whole;
             return true;
         }),
         .Shared = [](const TOptionRow&, const O& o) {
             // Any mode other than Whole is written as fit, so a further mode would need a word of
             // its own here and in Read.
             return Unless(o.Scale == TScaleMode::Whole, [] { return std::string("fit"); });
         }});
    return rows;
}

std::vector<TOptionRow> ScreenSaverAndSoundRows() {
    std::vector<TOptionRow> rows;
    rows.push_back(Switch("root", &O::Root, true,
                          "Screen saver: draws on the root window, or on the window "
                          "XSCREENSAVER_WINDOW names. Uses the X11 (xcb) platform."));
    rows.back().InLink = false;
    rows.push_back({.Name = "window-id",
                    .InLink = false,
                    .ValueName = "ID",
                    .Help = "Screen saver: draws into the X window ID (decimal or 0x hex), also "
                            "with --root. Uses the X11 (xcb) platform.",
                    .Takes = "an X window id, decimal or 0x hex, from 1 to 0xFFFFFFFF",
                    .Read = Rule([](auto& v, O& o) {
                        // Assigned before it is checked, so a refused value also clears an id set
                        // earlier, where ReadRange would keep the old value. The zone and
                        // start-time rows work the same way.
                        o.WindowId = ReadWindowId(v);
                        return o.WindowId.has_value();
                    })});
    rows.push_back(
        Switch("sound", &O::Sound, true, "Plays the sound of launches, bursts and flames."));
    rows.push_back(
        {.Name = "volume",
         .InLink = false,
         .ValueName = "N",
         .Help = "Sound volume, " + DescribeRange(VolumeRange),
         .Takes = TakesRange(VolumeRange),
         .Read = Rule([](auto& v, O& o) { return ReadRange(o.Volume, v, VolumeRange); })});
    return rows;
}

std::optional<TRefusal> WhyNotAGreeting(const std::string& text) {
    // ReadOption calls this after the row's Read has refused, so the text is parsed a second time
    // just to learn the reason.
    const auto read = ReadGreeting(text);
    const auto* why = std::get_if<std::string>(&read);
    // Without a reason in words the result is empty, and ReadOption falls back on the row's Takes
    // text.
    if (!why || why->empty()) return std::nullopt;
    return TRefusal{false, *why};
}

std::vector<TOptionRow> NewYearRows() {
    std::vector<TOptionRow> rows;
    rows.push_back(
        {.Name = "countdown",
         .ValueName = "HH:MM[:SS]",
         .ValueOptional = true,
         .Help = "Counts down to the next New Year (midnight, local time), or to the time of day "
                 "given.",
         .Takes = "nothing (the next New Year) or a time of day HH:MM or HH:MM:SS",
         .Read = Rule([](auto& v, O& o) {
             o.Countdown = true;
             // No value is a valid form: CountdownTime is not touched, and without one
             // CountdownTarget picks the next New Year.
             if (v.empty()) return true;
             o.CountdownTime = ReadTimeOfDay(v);
             return o.CountdownTime.has_value();
         }),
         .Shared = [](const TOptionRow&, const O& o) {
             // A countdown without a time yields an empty string, not an empty optional.
             // SharedParameters tests the optional, so the link still carries countdown with an
             // empty value, which Read accepts.
             return Unless(!o.Countdown, [&] {
                 return o.CountdownTime ? TimeText(*o.CountdownTime) : std::string();
             });
         }});
    rows.push_back(
        {.Name = "zone",
         .ValueName = "AREA/CITY",
         .Help = "Counts down on the clock of another time zone, named as the IANA database names "
                 "it (Australia/Sydney, Asia/Tokyo, UTC): to its next New Year or to the time "
                 "given to --countdown.",
         .Takes = "a time zone of the IANA database, such as Europe/Paris",
         .Read = Rule([](auto& v, O& o) {
             // Whether zone comes before or after countdown makes no difference: this only stores
             // the name, and ApplyOptions sets the zone before it starts the count.
             o.Zone = ReadTimeZone(v);
             return o.Zone.has_value();
         }),
         .Shared = [](const TOptionRow&, const O& o) { return o.Zone; }});
    rows.push_back({.Name = "greeting",
                    .ValueName = "TEXT",
                    .Help = "The words that \"Voeux\" flies in, instead of HAPPY NEW YEAR: up to " +
                            Number(MaxGreetingCharacters) +
                            " characters of any script a font draws, spaces included.",
                    .Takes = "text of 1 to " + Number(MaxGreetingCharacters) +
                             " characters without control characters",
                    .Read = Rule([](auto& v, O& o) {
                        auto read = ReadGreeting(v);
                        auto* characters = std::get_if<TGreetingCharacters>(&read);
                        // Moving takes the contents out of the variant but leaves the pointer set,
                        // so the return below still reports success.
                        if (characters) o.Greeting = std::move(*characters);
                        return characters != nullptr;
                    }),
                    .Reason = WhyNotAGreeting,
                    .Shared = [](const TOptionRow&, const O& o) {
                        return Unless(o.Greeting.empty(), [&] { return JoinedText(o.Greeting); });
                    }});
    rows.push_back({.Name = "year",
                    .ValueName = "N",
                    .Help = "The year written on the tower, " + Number(YearRange.Min) + " to " +
                            Number(YearRange.Max) + ", instead of " + Number(YearRange.Default) +
                            ". With --countdown it is the coming year unless given.",
                    .Takes = TakesRange(YearRange),
                    .Read = Rule([](auto& v, O& o) {
                        const auto year = ReadWholeNumber(v, YearRange.Min, YearRange.Max);
                        if (year) o.Year = static_cast<int32_t>(*year);
                        return year.has_value();
                    }),
                    .Shared = [](const TOptionRow&, const O& o) {
                        // A given year is shared even when it equals the default, because with a
                        // countdown a missing year means the coming one.
                        return Unless(!o.Year, [&] { return Number(*o.Year); });
                    }});
    return rows;
}

// Each key of a press is one of the table of actions, kept as the table writes it, so that
// every screen runs and shares it alike.
bool ReadTablePresses(const std::string& text, O& o) {
    auto presses = ReadPresses(text);
    if (!presses) return false;
    // Works on the local list, so one unknown key refuses the whole option and leaves the earlier
    // presses in place.
    for (TPress& press : *presses) {
        const auto key = TableSpelling(press.Key);
        if (!key) return false;
        press.Key = std::string(*key);
    }
    // Replaces the list instead of adding to it: of two press options, the later one counts.
    o.Presses = std::move(*presses);
    return true;
}

// A well-formed list with a key that no action has is refused naming that key.
std::optional<TRefusal> UnknownPressKey(const std::string& text) {
    // A list that does not parse gets no reason here, so the refusal shows the general form from
    // Takes. Of several unknown keys, the first in the list is named.
    const auto presses = ReadPresses(text);
    if (!presses) return std::nullopt;
    for (const TPress& press : *presses)
        if (!RowForKey(press.Key))
            return TRefusal{true, "takes the keys the show's menu lists", press.Key};
    return std::nullopt;
}

std::vector<TOptionRow> CaptureRows() {
    std::vector<TOptionRow> rows;
    rows.push_back({.Name = "seed",
                    .ValueName = "N",
                    .Help = "Seeds the random stream, 0 to 4294967295, so that runs draw the same "
                            "rockets (for recordings and bug reports).",
                    .Takes = "a whole number from 0 to 4294967295",
                    .Read = Rule([](auto& v, O& o) {
                        const auto seed = ReadWholeNumber(v, 0, 0xFFFFFFFFll);
                        // The bounds passed to ReadWholeNumber are exactly those of uint32_t, so
                        // the cast loses nothing.
                        if (seed) o.Seed = static_cast<uint32_t>(*seed);
                        return seed.has_value();
                    }),
                    .Shared = [](const TOptionRow&, const O& o) {
                        // Seed 0 is written like any other, since only a missing seed leaves the
                        // run unseeded.
                        return Unless(!o.Seed, [&] { return Number(*o.Seed); });
                    }});
    rows.push_back(
        {.Name = "press",
         .ValueName = "SECONDS:KEY,...",
         .Help = "Presses keys of the show at chosen moments, seconds from the start: "
                 "3:V,8:S,20:E says Voeux at 3 s, Surprise at 8 s, Effacer traces at 20 s.",
         .Takes = "a list of SECONDS:KEY, such as 3:V,8:S,20:E, with keys of the keys table",
         .Read = Rule([](auto& v, O& o) { return ReadTablePresses(v, o); }),
         .Reason = UnknownPressKey,
         .Shared = [](const TOptionRow&, const O& o) {
             return Unless(o.Presses.empty(), [&] { return PressesText(o.Presses); });
         }});
    rows.push_back(
        {.Name = "record",
         .InLink = false,
         .ValueName = "FILE",
         .Help = "Records the show into FILE instead of showing it: .mp4 (H.264, AAC), .webm "
                 "(VP9, Opus), .gif, or .png (the picture at the end). Rendered on a simulated "
                 "clock, faster than the show plays.",
         .Takes = "a file name ending in .mp4, .webm, .gif or .png",
         .Read = Rule([](auto& v, O& o) {
             const auto format = ReadRecordFormat(v);
             // The comma puts both assignments under the if, so path and format change together or
             // not at all.
             if (format) o.Record.Path = v, o.Record.Format = *format;
             return format.has_value();
         })});
    // A page computes its still picture while it cannot answer, so a link asks for less.
    rows.push_back({.Name = "duration",
                    .ValueName = "SECONDS",
                    .Help = "How much of the show --record films. Default 10.",
                    .Takes = TakesSeconds(LongestRecordingMs),
                    .LinkTakes = TakesSeconds(LongestStillMs),
                    .Read = [](const std::string& v, O& o, TSpelling spelling) {
                        // The limit depends on the spelling, which Rule would drop, so this row
                        // has a full reader. Takes and LinkTakes must name the same two limits.
                        const auto ms = ReadMilliseconds(
                            v, spelling == TSpelling::Link ? LongestStillMs : LongestRecordingMs);
                        // Stored as fractional seconds: 2500 ms becomes 2.5.
                        if (ms) o.Record.Seconds = static_cast<double>(*ms) / 1000.0;
                        return ms.has_value();
                    }});
    return rows;
}

std::vector<TOptionRow> RecordingRows() {
    std::vector<TOptionRow> rows;
    rows.push_back(
        {.Name = "size",
         .InLink = false,
         .ValueName = "WxH",
         .Help = "The recording's picture: the scene scaled by --scale into WxH (each side " +
                 Number(SmallestSide) + " to " + Number(LargestSide) +
                 "; default 1920x1080), or scene for the scene's own 605x386 pixels.",
         .Takes = "WxH with each side from " + Number(SmallestSide) + " to " + Number(LargestSide) +
                  ", or scene",
         .Read = Rule([](auto& v, O& o) {
             // An assignment on purpose: it sets the flag and returns its new value, true, as the
             // sign that the text was taken.
             if (v == "scene") return o.Record.BareScene = true;
             const auto size = ReadPictureSize(v);
             // A picture size also undoes an earlier scene, so the last size given wins.
             if (size) o.Record.Size = *size, o.Record.BareScene = false;
             return size.has_value();
         })});
    rows.push_back({.Name = "fps",
                    .InLink = false,
                    .ValueName = "N",
                    .Help = "Pictures per second of the recording, 1 to " + Number(HighestFps) +
                            ". Default 30.",
                    .Takes = "a whole number from 1 to " + Number(HighestFps),
                    .Read = Rule([](auto& v, O& o) {
                        const auto fps = ReadWholeNumber(v, 1, HighestFps);
                        if (fps) o.Record.Fps = static_cast<int32_t>(*fps);
                        return fps.has_value();
                    })});
    rows.push_back(
        {.Name = "start-time",
         .InLink = false,
         .ValueName = "HH:MM:SS",
         .Help = "The time of day at which a recording's simulated clock starts, for --countdown "
                 "(on New Year's Eve when counting to the New Year). Default: now.",
         .Takes = "a time of day HH:MM or HH:MM:SS",
         .Read = Rule([](auto& v, O& o) {
             o.Record.StartTime = ReadTimeOfDay(v);
             return o.Record.StartTime.has_value();
         })});
    rows.push_back(
        Switch("still", &O::Still, true, "Shows the end of --duration as a still picture."));
    // Only a link can name this row, and there, like other switches, it needs on or off as its
    // value.
    rows.back().OnCommandLine = false;
    rows.back().Shared = nullptr; // a shared link is of the live show
    return rows;
}

std::vector<TOptionRow> AllRows() {
    std::vector<TOptionRow> rows;
    // A group of rows exists only if its function is listed here. The order decides the order of
    // the table and of the parameters in a link. Each returned vector lives until its inner loop
    // ends, so its rows can be moved out.
    for (auto part :
         {ControlRows, ScreenSaverAndSoundRows, NewYearRows, CaptureRows, RecordingRows})
        for (TOptionRow& row : part())
            rows.push_back(std::move(row));
    return rows;
}

} // namespace

// An empty LinkName means that both spellings share Name. The reference points into the row and
// lasts as long as the row does.
const std::string& TOptionRow::NameIn(TSpelling spelling) const {
    return spelling == TSpelling::Link && !LinkName.empty() ? LinkName : Name;
}

const std::string& TOptionRow::TakesIn(TSpelling spelling) const {
    return spelling == TSpelling::Link && !LinkTakes.empty() ? LinkTakes : Takes;
}

bool TOptionRow::In(TSpelling spelling) const {
    return spelling == TSpelling::Link ? InLink : OnCommandLine;
}

const std::vector<TOptionRow>& OptionTable() {
    // Built once, on the first call, and never changed afterwards, so the row pointers that
    // OptionNamed hands out stay valid while the program runs.
    static const std::vector<TOptionRow> rows = AllRows();
    return rows;
}

const TOptionRow* OptionNamed(const std::string& name, TSpelling spelling) {
    // A row closed to this spelling counts as unknown. The name must also be the one for the
    // spelling: flashes is not found on the command line, nor no-flashes in a link.
    for (const TOptionRow& row : OptionTable())
        if (row.In(spelling) && row.NameIn(spelling) == name) return &row;
    return nullptr;
}

std::optional<TRefusal> ReadOption(const TOptionRow& row, const std::string& value,
                                   TShowOptions& options, TSpelling spelling) {
    // Starts as true because a switch on the command line has no value that could be refused.
    bool taken = true;
    if (row.Switch == nullptr) {
        taken = row.Read(value, options, spelling);
    } else if (spelling == TSpelling::CommandLine) {
        // Naming the switch is enough, and the value is ignored: --no-flashes stores its SetTo,
        // false.
        options.*row.Switch = row.SetTo;
    } else {
        const auto on = ReadOnOff(value);
        // In a link the value itself is stored and SetTo plays no part. Text that is neither on
        // nor off leaves the field alone.
        if (on) options.*row.Switch = *on;
        taken = on.has_value();
    }
    if (taken) return std::nullopt;
    // The row's own reason comes first, as it can name the exact fault, such as an unknown key.
    // Only when it has none does the general Takes sentence follow.
    if (row.Reason)
        if (auto why = row.Reason(value)) return why;
    return TRefusal{true, "takes " + row.TakesIn(spelling)};
}

std::vector<std::pair<std::string, std::string>> SharedParameters(const TShowOptions& options) {
    std::vector<std::pair<std::string, std::string>> shared;
    for (const TOptionRow& row : OptionTable()) {
        // A link may accept a row that is never written into one: duration has no Shared, so it is
        // read from links but left out here.
        if (!row.InLink || !row.Shared) continue;
        // The text is passed on as written, without escaping for a URL: presses come out as
        // 3:V,8:S.
        if (auto value = row.Shared(row, options))
            shared.emplace_back(row.NameIn(TSpelling::Link), *value);
    }
    return shared;
}

} // namespace Uoskeva
