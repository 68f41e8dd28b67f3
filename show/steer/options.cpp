#include "options.h"

#include "newyear/countdown_zone.h"
#include "option_values.h"
#include "parts/greeting_text.h"
#include "printable.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <functional>
#include <vector>

namespace Uoskeva {

namespace {

constexpr char Program[] = "oskeva";

// One option of the command line: how --help shows it, what its value must be (said on the
// error line when it is not), and where it goes in the settings.
struct TOptionRule {
    QString Name;
    QString ValueName; // empty for an option without a value
    QString Description;
    QString Takes;
    std::function<bool(const QString& value, TShowOptions& options)> Read;
    // Why a value was not taken, where that says more than what the option takes.
    std::function<QString(const QString& value)> Reason = {};
};

bool ReadNumber(int32_t& field, const QString& text, int32_t minimum, int32_t maximum) {
    const auto value = ReadWholeNumber(text, minimum, maximum);
    if (value) field = static_cast<int32_t>(*value);
    return value.has_value();
}

bool ReadNumber(int32_t& field, const QString& text, const TValueRange& range) {
    return ReadNumber(field, text, range.Min, range.Max);
}

// What --help says of a value of the bar, and what the error line says it takes.
QString DescribeRange(const TValueRange& range, const QString& atMin = {}) {
    return QString("%1%2 to %3. Default %4.")
        .arg(range.Min)
        .arg(atMin)
        .arg(range.Max)
        .arg(range.Default);
}

QString TakesRange(const TValueRange& range) {
    return QString("a whole number from %1 to %2").arg(range.Min).arg(range.Max);
}

bool ReadScale(TScaleMode& field, const QString& text) {
    if (text == "whole")
        field = TScaleMode::Whole;
    else if (text == "fit")
        field = TScaleMode::Fit;
    else
        return false;
    return true;
}

// --countdown alone counts to the next New Year; its value, when given, is a time of day.
bool ReadCountdown(TShowOptions& options, const QString& text) {
    options.Countdown = true;
    if (text.isEmpty()) return true;
    options.CountdownTime = ReadTimeOfDay(text);
    return options.CountdownTime.has_value();
}

bool ReadZone(std::optional<std::string>& field, const QString& text) {
    field = ReadTimeZone(text.toStdString());
    return field.has_value();
}

bool ReadGreetingOption(std::vector<std::string>& field, const QString& text) {
    auto read = ReadGreeting(text.toStdString());
    auto* characters = std::get_if<TGreetingCharacters>(&read);
    if (characters) field = std::move(*characters);
    return characters != nullptr;
}

QString WhyNotAGreeting(const QString& text) {
    const auto read = ReadGreeting(text.toStdString());
    const auto* why = std::get_if<std::string>(&read);
    return why ? QString::fromStdString(*why) : QString();
}

bool ReadYear(std::optional<int32_t>& field, const QString& text) {
    const auto year = ReadWholeNumber(text, YearRange.Min, YearRange.Max);
    if (year) field = static_cast<int32_t>(*year);
    return year.has_value();
}

std::function<bool(const QString&, TShowOptions&)> Flag(bool TShowOptions::*field, bool value) {
    return [field, value](const QString&, TShowOptions& options) {
        options.*field = value;
        return true;
    };
}

const std::vector<TOptionRule>& Rules() {
    using O = TShowOptions;
    static const std::vector<TOptionRule> rules{
        {"speed", "N",
         "Show steps per frame, as the Speed field: " + DescribeRange(SpeedRange, " (still)"),
         TakesRange(SpeedRange),
         [](const QString& v, O& o) { return ReadNumber(o.Speed, v, SpeedRange); }},
        {"rockets", "N",
         "Rockets that may start together, as the Fusées field: " + DescribeRange(RocketsRange),
         TakesRange(RocketsRange),
         [](const QString& v, O& o) { return ReadNumber(o.Rockets, v, RocketsRange); }},
        {"trace", "", "Ticks Trace: rockets and their bursts leave their paths drawn.", "",
         Flag(&O::Trace, true)},
        {"no-flashes", "", "Unticks Flashes: the stars on the tower do not twinkle.", "",
         Flag(&O::Flashes, false)},
        {"fullscreen", "", "Starts in full screen, the scene scaled to the screen.", "",
         Flag(&O::FullScreen, true)},
        {"scale", "MODE",
         "How the scene fills a larger screen: whole (sharp pixels, whole factors, the "
         "default) or fit (as large as fits, smoothed).",
         "whole or fit", [](const QString& v, O& o) { return ReadScale(o.Scale, v); }},
        {"root", "",
         "Screen saver: draws on the root window, or on the window XSCREENSAVER_WINDOW names. "
         "Uses the X11 (xcb) platform.",
         "", Flag(&O::Root, true)},
        {"window-id", "ID",
         "Screen saver: draws into the X window ID (decimal or 0x hex), also with --root. Uses "
         "the X11 (xcb) platform.",
         "an X window id, decimal or 0x hex, from 1 to 0xFFFFFFFF",
         [](const QString& v, O& o) {
             o.WindowId = ReadWindowId(v);
             return o.WindowId.has_value();
         }},
        {"sound", "", "Plays the sound of launches, bursts and flames.", "", Flag(&O::Sound, true)},
        {"volume", "N", "Sound volume, " + DescribeRange(VolumeRange), TakesRange(VolumeRange),
         [](const QString& v, O& o) { return ReadNumber(o.Volume, v, VolumeRange); }},
        {"countdown", "HH:MM[:SS]",
         "Counts down to the next New Year (midnight, local time), or to the time of day "
         "given.",
         "nothing (the next New Year) or a time of day HH:MM or HH:MM:SS",
         [](const QString& v, O& o) { return ReadCountdown(o, v); }},
        {"zone", "AREA/CITY",
         "Counts down on the clock of another time zone, named as the IANA database names "
         "it (Australia/Sydney, Asia/Tokyo, UTC): to its next New Year or to the time given "
         "to --countdown.",
         "a time zone of the IANA database, such as Europe/Paris",
         [](const QString& v, O& o) { return ReadZone(o.Zone, v); }},
        {"greeting", "TEXT",
         QString("The words that \"Voeux\" flies in, instead of HAPPY NEW YEAR: up to %1 "
                 "characters of any script a font draws, spaces included.")
             .arg(MaxGreetingCharacters),
         QString("text of 1 to %1 characters without control characters")
             .arg(MaxGreetingCharacters),
         [](const QString& v, O& o) { return ReadGreetingOption(o.Greeting, v); }, WhyNotAGreeting},
        {"year", "N",
         QString("The year written on the tower, %1 to %2, instead of %3. With --countdown it "
                 "is the coming year unless given.")
             .arg(YearRange.Min)
             .arg(YearRange.Max)
             .arg(YearRange.Default),
         TakesRange(YearRange), [](const QString& v, O& o) { return ReadYear(o.Year, v); }},
        {"seed", "N",
         "Seeds the random stream, 0 to 4294967295, so that runs draw the same rockets "
         "(for recordings and bug reports).",
         "a whole number from 0 to 4294967295",
         [](const QString& v, O& o) {
             const auto seed = ReadWholeNumber(v, 0, 0xFFFFFFFFll);
             if (seed) o.Seed = static_cast<uint32_t>(*seed);
             return seed.has_value();
         }},
        {"press", "SECONDS:KEY,...",
         "Presses keys of the show at chosen moments, seconds from the start: "
         "3:V,8:S,20:E says Voeux at 3 s, Surprise at 8 s, Effacer traces at 20 s.",
         "a list of SECONDS:KEY, such as 3:V,8:S,20:E, with keys of the keys table",
         [](const QString& v, O& o) {
             auto presses = ReadPresses(v);
             if (presses) o.Presses = std::move(*presses);
             return presses.has_value();
         }},
        {"record", "FILE",
         "Records the show into FILE instead of showing it: .mp4 (H.264, AAC), .webm (VP9, "
         "Opus), .gif, or .png (the picture at the end). Rendered on a simulated clock, "
         "faster than the show plays.",
         "a file name ending in .mp4, .webm, .gif or .png",
         [](const QString& v, O& o) { return ReadRecordPath(v, o.Record); }},
        {"duration", "SECONDS", "How much of the show --record films. Default 10.",
         "seconds from 0 to 86400, up to three decimals",
         [](const QString& v, O& o) { return ReadRecordSeconds(v, o.Record); }},
        {"size", "WxH",
         "The recording's picture: the scene scaled by --scale into WxH (each side 16 to "
         "7680; default 1920x1080), or scene for the scene's own 605x386 pixels.",
         "WxH with each side from 16 to 7680, or scene",
         [](const QString& v, O& o) { return ReadRecordSize(v, o.Record); }},
        {"fps", "N", "Pictures per second of the recording, 1 to 120. Default 30.",
         "a whole number from 1 to 120",
         [](const QString& v, O& o) { return ReadRecordFps(v, o.Record); }},
        {"start-time", "HH:MM:SS",
         "The time of day at which a recording's simulated clock starts, for --countdown (on "
         "New Year's Eve when counting to the New Year). Default: now.",
         "a time of day HH:MM or HH:MM:SS",
         [](const QString& v, O& o) { return ReadStartTime(v, o.Record); }},
    };
    return rules;
}

const TOptionRule* RuleNamed(const QString& name) {
    for (const TOptionRule& rule : Rules())
        if (rule.Name == name) return &rule;
    return nullptr;
}

// The name an argument gives, without its dashes and value: "--speed=3" names "speed". One
// dash works as two, the way screen-saver daemons write options ("-root").
QString NameIn(const QString& argument) {
    if (!argument.startsWith('-') || argument == "-" || argument == "--") return {};
    const QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
    return name.section('=', 0, 0);
}

bool TakesValue(const QString& name) {
    const TOptionRule* rule = RuleNamed(name);
    return rule != nullptr && !rule->ValueName.isEmpty();
}

TOptionsExit Refuse(const QString& line) {
    return {QString("%1: %2").arg(Program, line).toStdString(), 2};
}

TOptionsExit BadValue(const TOptionRule& rule, const QString& value) {
    if (rule.Reason)
        return Refuse(QString("--%1 %2 %3").arg(rule.Name, Quoted(value), rule.Reason(value)));
    return Refuse(QString("--%1 takes %2, not %3").arg(rule.Name, rule.Takes, Quoted(value)));
}

// The parser knows no option with an optional value: a --countdown that no time follows
// gets an empty one, which is the next New Year. The values of other options are stepped
// over, so "--speed --countdown" stays a bad speed.
std::variant<QStringList, TOptionsExit> PrepareArguments(QStringList arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString argument = arguments.at(i);
        const QString name = NameIn(argument);
        const bool known = RuleNamed(name) != nullptr;
        if (known && !TakesValue(name) && argument.contains('='))
            return Refuse(QString("--%1 takes no value").arg(name));
        if (!TakesValue(name) || argument.contains('=')) continue;
        const bool valueFollows = i + 1 < arguments.size();
        if (name == "countdown") {
            if (!valueFollows || arguments[i + 1].startsWith('-'))
                arguments[i] += '=';
            else
                ++i;
        } else if (!valueFollows) {
            return Refuse(QString("--%1 needs a value: %2").arg(name, RuleNamed(name)->Takes));
        } else {
            ++i;
        }
    }
    return arguments;
}

void AddOptions(QCommandLineParser& parser) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription("A New Year fireworks show over a city at night.\n"
                                     "With no option it starts in its window, steered by its "
                                     "bar of controls.");
    parser.addOption({{"h", "help"}, "Shows this help and exits."});
    parser.addOption({{"v", "version"}, "Shows the version and exits."});
    for (const TOptionRule& rule : Rules())
        parser.addOption({rule.Name, rule.Description, rule.ValueName});
}

// The parser names the program by its path, or not at all before the application exists.
// It writes every value as one that must be given; the countdown's time may be left out.
QString HelpText(const QCommandLineParser& parser) {
    QString options = parser.helpText().section('\n', 1);
    options.replace("--countdown <HH:MM[:SS]>", "--countdown [HH:MM[:SS]]");
    return QString("Usage: %1 [options]\n").arg(Program) + options;
}

// Why the parser stopped, on one line that names the option.
TOptionsExit ParseFailure(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return Refuse(parser.errorText());
    const QString name = unknown.first();
    return Refuse(QString("unknown option %1%2 (oskeva --help lists them)")
                      .arg(name.size() == 1 ? "-" : "--", name));
}

std::optional<TOptionsExit> ReadScreenSaverWindow(TShowOptions& options) {
    if (!options.Root || options.WindowId) return std::nullopt;
    const QString variable = qEnvironmentVariable("XSCREENSAVER_WINDOW").trimmed();
    if (variable.isEmpty()) return std::nullopt;
    options.WindowId = ReadWindowId(variable);
    if (options.WindowId) return std::nullopt;
    return Refuse(QString("XSCREENSAVER_WINDOW (read with --root) must be an X window id, "
                          "decimal or 0x hex, not %1")
                      .arg(Quoted(variable)));
}

// The recording's companions mean nothing to a window, and a recording has no window.
std::optional<TOptionsExit> CheckRecording(const QCommandLineParser& parser,
                                           const TShowOptions& options) {
    if (options.Recording()) {
        for (const char* windowOption : {"fullscreen", "root", "window-id"})
            if (parser.isSet(windowOption))
                return Refuse(
                    QString("--record draws no window; leave out --%1").arg(windowOption));
        if (const auto refusal = RefuseForFormat(options.Record)) return Refuse(*refusal);
        return std::nullopt;
    }
    for (const char* companion : {"duration", "size", "fps", "start-time"})
        if (parser.isSet(companion))
            return Refuse(QString("--%1 goes with --record FILE").arg(companion));
    return std::nullopt;
}

} // namespace

std::variant<TShowOptions, TOptionsExit> ParseOptions(const QStringList& arguments) {
    const auto prepared = PrepareArguments(arguments);
    if (const auto* refusal = std::get_if<TOptionsExit>(&prepared)) return *refusal;

    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(std::get<QStringList>(prepared))) return ParseFailure(parser);
    if (parser.isSet("help")) return TOptionsExit{HelpText(parser).toStdString(), 0};
    if (parser.isSet("version"))
        return TOptionsExit{QString("%1 %2\n").arg(Program, ProgramVersion).toStdString(), 0};
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QString("unexpected argument %1; the program takes only options")
                          .arg(Quoted(parser.positionalArguments().first())));

    TShowOptions options;
    for (const TOptionRule& rule : Rules()) {
        if (!parser.isSet(rule.Name)) continue;
        const QString value = rule.ValueName.isEmpty() ? QString() : parser.value(rule.Name);
        if (!rule.Read(value, options)) return BadValue(rule, value);
    }
    if (auto refusal = ReadScreenSaverWindow(options)) return *refusal;
    if (auto refusal = CheckRecording(parser, options)) return *refusal;
    return options;
}

} // namespace Uoskeva
