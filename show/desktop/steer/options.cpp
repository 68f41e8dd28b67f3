/*
 * Turns the command line into the show's options, or into a text and an exit code: 0 for help and
 * version, 2 for a refusal. Arguments are first rewritten so that Qt's parser can take options
 * with an optional value, then parsed, and then each option given is read by its row of the table.
 * The checks across options come last, since they need all the values. The first problem found
 * ends the reading, so one line is reported at a time.
 */
#include "options.h"

#include "core/options/option_table.h"
#include "core/options/value_text.h"
#include "desktop/present/printable.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace Uoskeva {

namespace {

constexpr char Program[] = "oskeva";

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

const TOptionRow* RowNamed(const QString& name) {
    return OptionNamed(name.toStdString(), TSpelling::CommandLine);
}

// The name an argument gives, without its dashes and value: "--speed=3" names "speed". One
// dash works as two, the way screen-saver daemons write options ("-root").
QString NameIn(const QString& argument) {
    // A lone "-" or "--" names no option, and neither does a plain word; a single dash is cut as
    // two are, so "-root" gives "root".
    if (!argument.startsWith('-') || argument == "-" || argument == "--") return {};
    const QString name = argument.mid(argument.startsWith("--") ? 2 : 1);
    return name.section('=', 0, 0);
}

// Both texts go in with one `arg` call, so a "%1" that the user typed inside `line` is not filled
// in again.
TOptionsExit Refuse(const QString& line) {
    return {QString("%1: %2").arg(Program, line).toStdString(), 2};
}

// The parser knows no option with an optional value: one that no value follows gets an
// empty one. The values of other options are stepped over, so "--speed --countdown" stays a
// bad speed.
std::variant<QStringList, TOptionsExit> PrepareArguments(QStringList arguments) {
    // Argument 0 is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString argument = arguments.at(i);
        const QString name = NameIn(argument);
        const TOptionRow* row = RowNamed(name);
        const bool takesValue = row != nullptr && !row->ValueName.empty();
        if (row != nullptr && !takesValue && argument.contains('='))
            return Refuse(QString("--%1 takes no value").arg(name));
        // A value joined by "=" is already in place, and an argument that is no known option is
        // left for the parser to judge.
        if (!takesValue || argument.contains('=')) continue;
        const bool valueFollows = i + 1 < arguments.size();
        if (row->ValueOptional) {
            // "--name --other" becomes "--name= --other". An optional value that itself begins
            // with a dash is therefore read only when joined by "=".
            if (!valueFollows || arguments[i + 1].startsWith('-'))
                arguments[i] += '=';
            else
                ++i;
        } else if (!valueFollows) {
            // Reached only by the last argument: anywhere else the next argument is the value,
            // dash or not.
            return Refuse(QString("--%1 needs a value: %2").arg(name, Text(row->Takes)));
        } else {
            ++i;
        }
    }
    return arguments;
}

void AddOptions(QCommandLineParser& parser) {
    // Without this mode "-root" would be read as the four options r, o, o and t; it must agree
    // with NameIn, which takes one dash for two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription("A New Year fireworks show over a city at night.\n"
                                     "With no option it starts in its window, steered by its "
                                     "bar of controls.");
    parser.addOption({{"h", "help"}, "Shows this help and exits."});
    parser.addOption({{"v", "version"}, "Shows the version and exits."});
    for (const TOptionRow& row : OptionTable())
        if (row.OnCommandLine)
            parser.addOption({Text(row.Name), Text(row.Help), Text(row.ValueName)});
}

// The parser names the program by its path, or not at all before the application exists.
// It writes every value as one that must be given; an optional one may be left out.
QString HelpText(const QCommandLineParser& parser) {
    // Drops the parser's own first line, the usage, for the one written below. The brackets put in
    // are as wide as those they replace, so the columns of the help stay aligned.
    QString options = parser.helpText().section('\n', 1);
    for (const TOptionRow& row : OptionTable())
        if (row.OnCommandLine && row.ValueOptional)
            options.replace(QString("--%1 <%2>").arg(Text(row.Name), Text(row.ValueName)),
                            QString("--%1 [%2]").arg(Text(row.Name), Text(row.ValueName)));
    return QString("Usage: %1 [options]\n").arg(Program) + options;
}

// Why the parser stopped, on one line that names the option.
TOptionsExit ParseFailure(const QCommandLineParser& parser) {
    // No unknown name means another kind of failure, which the parser words itself. Of several
    // unknown names the first is reported, "x" as "-x" and "colour" as "--colour".
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return Refuse(parser.errorText());
    const QString name = unknown.first();
    return Refuse(QString("unknown option %1%2 (oskeva --help lists them)")
                      .arg(name.size() == 1 ? "-" : "--", name));
}

// Quotes just the part at fault when the refusal names one, else the whole value. `Takes` picks
// the word order: the rule first and then "not" the value, or the value followed by what is wrong
// with it.
TOptionsExit BadValue(const TOptionRow& row, const QString& value, const TRefusal& refusal) {
    const QString quoted = Quoted(refusal.Part ? Text(*refusal.Part) : value);
    if (refusal.Takes)
        return Refuse(QString("--%1 %2, not %3").arg(Text(row.Name), Text(refusal.Words), quoted));
    return Refuse(QString("--%1 %2 %3").arg(Text(row.Name), quoted, Text(refusal.Words)));
}

// The variable counts only with --root and no window id given on the command line, which wins.
// Unset or blank, it leaves the options as they are; text that is no id refuses the start.
std::optional<TOptionsExit> ReadScreenSaverWindow(TShowOptions& options) {
    if (!options.Root || options.WindowId) return std::nullopt;
    const QString variable = qEnvironmentVariable("XSCREENSAVER_WINDOW").trimmed();
    if (variable.isEmpty()) return std::nullopt;
    options.WindowId = ReadWindowId(variable.toStdString());
    if (options.WindowId) return std::nullopt;
    return Refuse(QString("XSCREENSAVER_WINDOW (read with --root) must be an X window id, "
                          "decimal or 0x hex, not %1")
                      .arg(Quoted(variable)));
}

// Gives the bare reason, without the program's name, which the caller adds. The highest rate
// itself is still accepted.
std::optional<QString> RefuseForFormat(const TRecordOptions& record) {
    if (record.Format != TRecordFormat::Gif || record.Fps <= HighestGifFps) return std::nullopt;
    return QString("--fps takes 1 to %1 for a .gif (its delays are hundredths of a second, "
                   "and players slow down shorter ones), not %2")
        .arg(HighestGifFps)
        .arg(record.Fps);
}

// The recording's companions mean nothing to a window, and a recording has no window.
std::optional<TOptionsExit> CheckRecording(const QCommandLineParser& parser,
                                           const TShowOptions& options) {
    // The parser is asked, not the options, because it knows what was typed: "--fps" without
    // "--record" is refused whatever its value.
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

// `arguments` starts with the program's name. Help and version are answered before any value is
// read, so "--help --speed=abc" still shows the help, while an unknown option beside --help is
// refused first.
std::variant<TShowOptions, TOptionsExit> ParseOptions(const QStringList& arguments) {
    const auto prepared = PrepareArguments(arguments);
    if (const auto* refusal = std::get_if<TOptionsExit>(&prepared)) return *refusal;

    QCommandLineParser parser;
    AddOptions(parser);
    // `parse` only reports a failure, where `process` would print and end the program itself.
    if (!parser.parse(std::get<QStringList>(prepared))) return ParseFailure(parser);
    if (parser.isSet("help")) return TOptionsExit{HelpText(parser).toStdString(), 0};
    if (parser.isSet("version"))
        return TOptionsExit{QString("%1 %2\n").arg(Program, ProgramVersion).toStdString(), 0};
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QString("unexpected argument %1; the program takes only options")
                          .arg(Quoted(parser.positionalArguments().first())));

    TShowOptions options;
    // Goes by the table's order, not the order typed, so of two bad values the one whose row comes
    // first is reported.
    for (const TOptionRow& row : OptionTable()) {
        if (!row.OnCommandLine || !parser.isSet(Text(row.Name))) continue;
        // An option given twice counts with its last value: "--speed=2 --speed=3" reads 3. A row
        // without a value name is a switch and is read with empty text.
        const QString value = row.ValueName.empty() ? QString() : parser.value(Text(row.Name));
        if (const auto refusal =
                ReadOption(row, value.toStdString(), options, TSpelling::CommandLine))
            return BadValue(row, value, *refusal);
    }
    // Needs --root and the window id already read, so it cannot move above the loop.
    if (auto refusal = ReadScreenSaverWindow(options)) return *refusal;
    if (auto refusal = CheckRecording(parser, options)) return *refusal;
    return options;
}

} // namespace Uoskeva
