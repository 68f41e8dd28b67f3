// A link's parameters are read by the command line's rules: a good value is taken, a bad one
// is refused with the line that names the parameter and what it takes, and the options keep
// their defaults.

#include "link/link_options.h"

#include <gtest/gtest.h>

#include <string>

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
        {"press", "3:Q", "a list of SECONDS:KEY"},
        {"press", "3V", "a list of SECONDS:KEY"},
        {"press", "3:V,", "a list of SECONDS:KEY"},
        {"duration", "2.5", nullptr},
        {"duration", "2.5555", "seconds from 0 to 60, up to three decimals"},
        {"duration", "86401", "seconds from 0 to 60, up to three decimals"},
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

TEST(LinkParameters, GoodValuesReachTheOptionsAndBadOnesLeaveTheDefaults) {
    TLinkOptions options;
    EXPECT_EQ(Read("speed", "20", options), "speed takes a whole number from 0 to 16, not \"20\"");
    EXPECT_EQ(options.Speed, 6);
    Read("speed", "9", options);
    Read("flashes", "off", options);
    Read("year", "2027", options);
    Read("countdown", "23:59", options);
    Read("duration", "0.25", options);
    Read("press", "8:s,3.5:V", options);
    EXPECT_EQ(options.Speed, 9);
    EXPECT_EQ(options.Flashes, false);
    EXPECT_EQ(options.Year, 2027);
    ASSERT_TRUE(options.CountdownTime.has_value());
    EXPECT_EQ(options.CountdownTime->Hour, 23);
    EXPECT_EQ(options.CountdownTime->Minute, 59);
    EXPECT_EQ(options.Record.Seconds, 0.25);
    // In time order; a letter names its key whatever its case.
    ASSERT_EQ(options.Presses.size(), 2u);
    EXPECT_EQ(options.Presses[0].AtMs, 3500);
    EXPECT_EQ(options.Presses[0].Key, "V");
    EXPECT_EQ(options.Presses[1].Key, "S");
}

TEST(LinkParameters, OthersThanTheShowsAreLeftAlone) {
    TLinkOptions options;
    EXPECT_EQ(Read("utm_source", "mail", options), "");
    EXPECT_EQ(Read("fbclid", "x", options), "");
}

} // namespace
