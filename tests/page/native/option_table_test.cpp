// The table of options is the one list behind both spellings: the manual names each of its
// options, --help lists each that a command line takes, the two spellings refuse a value in
// the same words, and the link that "Share…" writes reads back as the options it came from.

#include "command_line.h"
#include "core/options/option_table.h"
#include "desktop/steer/options.h"
#include "page/link/link_options.h"

#include <QFile>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

using Uoskeva::OptionTable;
using Uoskeva::TOptionRow;
using Uoskeva::TShowOptions;
using Uoskeva::TSpelling;

std::string Manual() {
    QFile file(OSKEVA_MANUAL);
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << OSKEVA_MANUAL;
    return file.readAll().toStdString();
}

// As roff writes a name in bold: a minus is "\-".
std::string InRoff(const std::string& name) {
    std::string roff;
    for (const char c : name)
        roff += c == '-' ? std::string("\\-") : std::string(1, c);
    return roff;
}

// The manual's section that starts with `heading`, up to the next.
std::string Section(const std::string& manual, const std::string& heading) {
    const size_t start = manual.find("\n.SH " + heading + "\n");
    if (start == std::string::npos) return {};
    return manual.substr(start, manual.find("\n.SH ", start + 1) - start);
}

// An option is named on a line in bold (.B, .BI, .BR), as a word of its own.
bool NamesInBold(const std::string& section, const std::string& name) {
    std::istringstream lines(section);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with(".B")) continue;
        std::istringstream words(line);
        std::string word;
        words >> word; // the macro
        while (words >> word)
            if (word == InRoff(name)) return true;
    }
    return false;
}

TEST(OptionTable, TheManualNamesEveryOptionInBothSpellings) {
    const std::string manual = Manual();
    const std::string options = Section(manual, "OPTIONS");
    const std::string links = Section(manual, "LINKS");
    ASSERT_FALSE(options.empty());
    ASSERT_FALSE(links.empty());
    for (const TOptionRow& row : OptionTable()) {
        if (row.OnCommandLine) {
            EXPECT_TRUE(NamesInBold(options, "--" + row.Name)) << "OPTIONS lacks --" << row.Name;
        }
        if (row.InLink) {
            EXPECT_TRUE(NamesInBold(links, row.NameIn(TSpelling::Link)))
                << "LINKS lacks " << row.NameIn(TSpelling::Link);
        }
    }
}

TEST(OptionTable, HelpListsEveryOptionOfTheCommandLineAndNoneOfTheLinksOwn) {
    const auto exit =
        std::get<Uoskeva::TOptionsExit>(Uoskeva::ParseOptions(CommandLine({"--help"})));
    for (const TOptionRow& row : OptionTable()) {
        const bool listed = exit.Text.find("--" + row.Name) != std::string::npos;
        EXPECT_EQ(listed, row.OnCommandLine) << row.Name;
    }
}

TEST(OptionTable, EachSpellingNamesEachOptionOnce) {
    for (const TSpelling spelling : {TSpelling::CommandLine, TSpelling::Link}) {
        std::set<std::string> names;
        for (const TOptionRow& row : OptionTable())
            if (row.In(spelling)) {
                EXPECT_TRUE(names.insert(row.NameIn(spelling)).second) << row.NameIn(spelling);
            }
    }
}

// What a value must be is the row's, whichever way it is written.
TEST(OptionTable, BothSpellingsRefuseAValueInTheSameWords) {
    const char* const cases[][2] = {
        {"speed", "17"},          {"rockets", "2"},  {"year", "0"},
        {"seed", "4294967296"},   {"scale", "zoom"}, {"countdown", "24:00"},
        {"zone", "Mars/Olympus"}, {"press", "3V"}};
    for (const auto& [name, value] : cases) {
        const auto refused = std::get<Uoskeva::TOptionsExit>(
            Uoskeva::ParseOptions(QStringList{"oskeva", QString("--") + name, value}));
        TShowOptions options;
        const std::string line = Uoskeva::Web::ReadLinkParameter(name, value, options);
        EXPECT_EQ(refused.Text, "oskeva: --" + line) << name;
    }
}

TEST(OptionTable, ALinksStillPictureIsBoundedWhereARecordingIsNot) {
    struct TCase {
        const char* Seconds;
        bool InALink;
        bool InARecording;
    };
    const TCase cases[] = {{"30", true, true},
                           {"30.001", false, true},
                           {"86400", false, true},
                           {"86400.001", false, false}};
    for (const TCase& c : cases) {
        TShowOptions options;
        EXPECT_EQ(Uoskeva::Web::ReadLinkParameter("duration", c.Seconds, options).empty(),
                  c.InALink)
            << c.Seconds;
        const auto parsed =
            Uoskeva::ParseOptions(CommandLine({"--record", "a.png", "--duration", c.Seconds}));
        EXPECT_EQ(std::holds_alternative<TShowOptions>(parsed), c.InARecording) << c.Seconds;
    }
    TShowOptions options;
    EXPECT_EQ(Uoskeva::Web::ReadLinkParameter("duration", "31", options),
              "duration takes seconds from 0 to 30, up to three decimals, not \"31\"");
}

TEST(OptionTable, TheSharedLinkReadsBackAsTheOptionsItCameFrom) {
    TShowOptions defaults;
    EXPECT_TRUE(Uoskeva::SharedParameters(defaults).empty());

    const std::string given = "speed=9&rockets=3&trace=on&flashes=off&sound=on&scale=fit&"
                              "countdown=23:59:30&zone=Asia/Tokyo&greeting=BONNE+ANN%C3%89E&"
                              "year=2027&seed=7&press=8:s,3.5:V";
    const TShowOptions read = Uoskeva::Web::ReadLinkQuery(given).Options;
    std::string lines;
    std::string query;
    for (const auto& [name, value] : Uoskeva::SharedParameters(read)) {
        lines += name + "\t" + value + "\n";
        query += (query.empty() ? "" : "&") + name + "=" + value;
    }
    EXPECT_EQ(lines, "speed\t9\nrockets\t3\ntrace\ton\nflashes\toff\nscale\tfit\nsound\ton\n"
                     "countdown\t23:59:30\nzone\tAsia/Tokyo\ngreeting\tBONNE ANNÉE\nyear\t2027\n"
                     "seed\t7\npress\t3.5:V,8:S\n");
    const TShowOptions again = Uoskeva::Web::ReadLinkQuery(query).Options;
    EXPECT_EQ(Uoskeva::SharedParameters(again), Uoskeva::SharedParameters(read));
}

} // namespace
