// A link's parameters are read by the command line's rules: a good value is taken, a bad one
// is refused with the line that names the parameter and what it takes, and the options keep
// their defaults.

#include "core/options/option_table.h"
#include "core/parts/greeting_text.h"
#include "page/link/link_options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Uoskeva::Web::ReadLinkParameter;
using TLinkOptions = Uoskeva::TShowOptions;

std::string Read(const std::string& name, const std::string& value, TLinkOptions& options) {
    return ReadLinkParameter(name, value, options);
}

TEST(LinkParameters, RefuseBadValuesWithTheLineThatSaysWhatTheyTake) {
    struct TCase {
        const char* Name;
        const char* Value;
        const char* Takes; // nullptr: taken
    };
    const TCase cases[] = {
        {"speed", "0", nullptr},
        {"speed", "16", nullptr},
        {"speed", "17", "a whole number from 0 to 16"},
        {"speed", "", "a whole number from 0 to 16"},
        {"speed", "1e3", "a whole number from 0 to 16"},
        {"speed", " 6", "a whole number from 0 to 16"},
        {"speed", "-1", "a whole number from 0 to 16"},
        {"rockets", "2", "a whole number from 3 to 8"},
        {"rockets", "99999999999999999999999", "a whole number from 3 to 8"},
        {"trace", "", nullptr},
        {"trace", "off", nullptr},
        {"flashes", "maybe", "on or off"},
        {"scale", "fit", nullptr},
        {"scale", "zoom", "whole or fit"},
        {"year", "9999", nullptr},
        {"year", "0", "a whole number from 1 to 9999"},
        {"seed", "4294967295", nullptr},
        {"seed", "4294967296", "a whole number from 0 to 4294967295"},
        {"countdown", "", nullptr},
        {"countdown", "23:59:30", nullptr},
        {"countdown", "24:00", "nothing (the next New Year) or a time of day"},
        {"countdown", "7:5", "nothing (the next New Year) or a time of day"},
        {"zone", "Europe/Paris", nullptr},
        {"zone", "Mars/Olympus", "a time zone of the IANA database"},
        {"zone", "../../etc/passwd", "a time zone of the IANA database"},
        {"press", "3:V,8:s,20:E", nullptr},
        {"press", "3V", "a list of SECONDS:KEY"},
        {"press", "3:V,", "a list of SECONDS:KEY"},
        {"duration", "2.5", nullptr},
        {"duration", "2.5555", "seconds from 0 to 30, up to three decimals"},
        {"duration", "86401", "seconds from 0 to 30, up to three decimals"},
        {"greeting", "BONNE ANNEE", nullptr},
    };
    for (const TCase& c : cases) {
        TLinkOptions options;
        const std::string line = Read(c.Name, c.Value, options);
        if (c.Takes == nullptr) {
            EXPECT_EQ(line, "") << c.Name << "=" << c.Value;
        } else {
            EXPECT_EQ(line.rfind(std::string(c.Name) + " takes " + c.Takes, 0), 0u)
                << c.Name << "=" << c.Value << ": " << line;
            EXPECT_NE(line.find(std::string("not \"") + c.Value + "\""), std::string::npos) << line;
        }
    }
}

// The line names the one key that no action has, as the command line's does.
TEST(LinkParameters, APressOfAKeyNoActionHasIsRefusedNamingIt) {
    TLinkOptions options;
    EXPECT_EQ(Read("press", "3:V,8:Q", options),
              "press takes the keys the show's menu lists, not \"Q\"");
    EXPECT_TRUE(options.Presses.empty());
}

TEST(LinkParameters, GoodValuesReachTheOptionsAndBadOnesLeaveTheDefaults) {
    TLinkOptions options;
    EXPECT_EQ(Read("speed", "20", options), "speed takes a whole number from 0 to 16, not \"20\"");
    EXPECT_EQ(options.Speed, 6);
    Read("speed", "9", options);
    Read("flashes", "off", options);
    Read("year", "2027", options);
    Read("countdown", "23:59", options);
    Read("duration", "0.25", options);
    Read("press", "8:s,3.5:V,9:ctrl+q", options);
    EXPECT_EQ(options.Speed, 9);
    EXPECT_EQ(options.Flashes, false);
    EXPECT_EQ(options.Year, 2027);
    ASSERT_TRUE(options.CountdownTime.has_value());
    EXPECT_EQ(options.CountdownTime->Hour, 23);
    EXPECT_EQ(options.CountdownTime->Minute, 59);
    EXPECT_EQ(options.Record.Seconds, 0.25);
    // In time order, each key as the table writes it, whatever its case.
    ASSERT_EQ(options.Presses.size(), 3u);
    EXPECT_EQ(options.Presses[0].AtMs, 3500);
    EXPECT_EQ(options.Presses[0].Key, "V");
    EXPECT_EQ(options.Presses[1].Key, "S");
    EXPECT_EQ(options.Presses[2].Key, "Ctrl+Q");
}

TEST(LinkParameters, OthersThanTheShowsAreLeftAlone) {
    TLinkOptions options;
    EXPECT_EQ(Read("utm_source", "mail", options), "");
    EXPECT_EQ(Read("fbclid", "x", options), "");
}

} // namespace

namespace {

using Uoskeva::Web::QueryBytes;
using Uoskeva::Web::ReadLinkQuery;
using TPairs = std::vector<std::pair<std::string, std::string>>;

// Whoever writes a link chooses its values: a refusal quotes only their start, and writes
// out what could break the line or turn it around.
TEST(LinkParameters, ARefusalQuotesAShortPrintableExcerpt) {
    struct TCase {
        std::string Value;
        std::string Quoted;
    };
    const std::string at(32, '7');
    const std::string nines(32, '9');
    const TCase cases[] = {
        {at, "\"" + at + "\""},        // at the limit: whole
        {at + "8", "\"" + at + "…\""}, // one past: cut
        {std::string(10000, '9'), "\"" + nines + "…\""},
        {"É" + std::string(31, 'x') + "É",
         "\"É" + std::string(31, 'x') + "…\""}, // counts characters
        {"1\n2\t3", "\"1\\n2\\x093\""},
        {"\xE2\x80\xAE"
         "abc",
         "\"\\u202eabc\""}, // U+202E would turn the line
        {"\xFF"
         "5",
         "\"\\xff5\""},
    };
    for (const TCase& c : cases) {
        TLinkOptions options;
        EXPECT_EQ(Read("speed", c.Value, options),
                  "speed takes a whole number from 0 to 16, not " + c.Quoted);
    }
}

// The page sends a value as the query wrote it; its bytes are what the rules read.
TEST(LinkParameters, AGreetingThatIsNotUtf8IsRefusedForThat) {
    TLinkOptions options;
    EXPECT_EQ(Read("greeting", QueryBytes("%FF%FE"), options),
              "greeting \"\\xff\\xfe\" is not valid UTF-8 text");
    EXPECT_EQ(Read("greeting", QueryBytes("BONNE+ANN%C3%89E"), options), "");
    EXPECT_EQ(Uoskeva::JoinedText(options.Greeting), "BONNE ANNÉE");
    const std::string tooLong(10000, 'A');
    const std::string line = Read("greeting", tooLong, options);
    EXPECT_EQ(line, "greeting \"" + std::string(32, 'A') + "…\" has 10000 characters, at most 40");
}

TEST(LinkParameters, QueryBytesDecodeAsAFormDoes) {
    const std::pair<const char*, const char*> cases[] = {{"a+b", "a b"},   {"%41%6a", "Aj"},
                                                         {"100%", "100%"}, {"%4", "%4"},
                                                         {"%zz1", "%zz1"}, {"", ""}};
    for (const auto& [encoded, bytes] : cases)
        EXPECT_EQ(QueryBytes(encoded), bytes) << encoded;
}

// Of a parameter given twice, the last good value counts; a bad one changes nothing, not even
// the part of it that its rule read before it refused the rest.
TEST(LinkParameters, TheLastGoodValueOfARepeatedParameterWins) {
    const auto options = [](const char* query) { return ReadLinkQuery(query).Options; };
    EXPECT_EQ(options("speed=3&speed=9").Speed, 9);
    EXPECT_EQ(options("speed=3&speed=99").Speed, 3);
    const TLinkOptions countdown = options("countdown=23:59&countdown=24:00");
    EXPECT_TRUE(countdown.Countdown);
    EXPECT_EQ(countdown.CountdownTime, (Uoskeva::TTimeOfDay{23, 59, 0}));
    EXPECT_FALSE(options("countdown=24:00").Countdown);
    const TLinkOptions presses = options("press=1:V&press=2:S");
    ASSERT_EQ(presses.Presses.size(), 1u);
    EXPECT_EQ(presses.Presses[0].Key, "S");
}

// The page hands the module the query as the address bar holds it; names and values are
// decoded once, there, as a form decodes them.
TEST(LinkParameters, AQueryIsReadIntoItsGoodParametersAndOneRefusalForEachBadOne) {
    const auto read = ReadLinkQuery(
        "?greeting=BONNE+ANN%C3%89E&speed=99&utm_source=mail&fbclid=%FF&trace&&sp%65ed=9");
    EXPECT_EQ(read.Taken, (TPairs{{"greeting", "BONNE ANNÉE"}, {"trace", ""}, {"speed", "9"}}));
    EXPECT_EQ(read.Refused,
              std::vector<std::string>{"speed takes a whole number from 0 to 16, not \"99\""});
    EXPECT_EQ(Uoskeva::JoinedText(read.Options.Greeting), "BONNE ANNÉE");
    EXPECT_TRUE(read.Options.Trace);
    EXPECT_EQ(read.Options.Speed, 9);

    EXPECT_EQ(ReadLinkQuery("greeting=%FF%FE").Refused,
              std::vector<std::string>{"greeting \"\\xff\\xfe\" is not valid UTF-8 text"});
    for (const char* empty : {"", "?", "&&", "?=1"}) {
        EXPECT_TRUE(ReadLinkQuery(empty).Taken.empty()) << empty;
        EXPECT_TRUE(ReadLinkQuery(empty).Refused.empty()) << empty;
    }
}

std::vector<std::string> LinkNames() {
    std::vector<std::string> names;
    for (const Uoskeva::TOptionRow& row : Uoskeva::OptionTable())
        if (row.InLink) names.push_back(row.NameIn(Uoskeva::TSpelling::Link));
    return names;
}

// The page splits the module's answer into lines at line breaks and into name and value at a
// tab: a value that holds either is never taken, whichever parameter it is given to.
TEST(LinkParameters, NoValueTakenHoldsATabOrALineBreak) {
    const char* values[] = {"on%09", "6%0A", "1%0D", "Europe/Paris%0A", "3:V%0A", "A%09B"};
    for (const std::string& name : LinkNames()) {
        for (const char* value : values) {
            const auto read = ReadLinkQuery(name + "=" + value);
            EXPECT_TRUE(read.Taken.empty()) << name << "=" << value;
            for (const std::string& line : read.Refused)
                EXPECT_EQ(line.find_first_of("\t\n\r"), std::string::npos) << line;
        }
    }
}

} // namespace
