// The command line: every option reaches its setting, every kind of bad value ends the
// program with one line naming the option and what it takes, and no option at all leaves
// every setting at the show's own default.

#include "command_line.h"
#include "desktop/steer/options.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using Uoskeva::ParseOptions;
using Uoskeva::TOptionsExit;
using Uoskeva::TScaleMode;
using Uoskeva::TShowOptions;

// Reads arguments that should be accepted. A refusal is recorded as a failure with the parser's
// own text, and the caller still gets settings to look at, so a loop over cases goes on to its
// next case.
TShowOptions Parsed(const QStringList& arguments) {
    const auto result = ParseOptions(arguments);
    // get_if gives null when the result holds the other type, so this branch runs for an exit
    // alone. ADD_FAILURE marks the test failed without leaving the function.
    if (const auto* exit = std::get_if<TOptionsExit>(&result))
        ADD_FAILURE() << "refused: " << exit->Text;
    // After a refusal the defaults come back. A check that happens to hold for the defaults may
    // then pass, but the failure recorded above still fails the test.
    return std::get_if<TShowOptions>(&result) ? std::get<TShowOptions>(result) : TShowOptions{};
}

// The counterpart of Parsed, for arguments that should end the program. That covers more than
// errors: help and the version come back as the same type with exit code 0, so callers check the
// code themselves.
TOptionsExit Refused(const QStringList& arguments) {
    const auto result = ParseOptions(arguments);
    if (std::holds_alternative<TShowOptions>(result)) {
        ADD_FAILURE() << "accepted: " << arguments.join(' ').toStdString();
        // The empty exit keeps the test running after an unexpected success; the failure just
        // recorded names the arguments that were let through.
        return {};
    }
    // std::get throws if the result holds another type, so the accepted case has to be ruled out
    // first.
    return std::get<TOptionsExit>(result);
}

// The screen saver's window comes from the environment; each test sets what it needs.
class ScreenSaverVariable {
  public:
    // Null and "" are different states here: null removes the variable, while "" leaves it set
    // with nothing in it. The tests use both.
    explicit ScreenSaverVariable(const char* value) {
        // The environment belongs to the whole process, so the choice lasts until the destructor
        // runs. The 1 passed to setenv replaces a value already there; with 0 an inherited one
        // would stay.
        if (value)
            setenv(Name, value, 1);
        else
            unsetenv(Name);
    }
    // Removes the variable rather than putting an earlier value back. Two of these must therefore
    // not overlap: the end of the inner one would clear the value the outer one still counts on.
    ~ScreenSaverVariable() { unsetenv(Name); }
    // A copy would unset the variable when it died, while the first object was still in use.
    ScreenSaverVariable(const ScreenSaverVariable&) = delete;
    ScreenSaverVariable& operator=(const ScreenSaverVariable&) = delete;

  private:
    static constexpr const char* Name = "XSCREENSAVER_WINDOW";
};

TEST(Options, NoOptionIsTheShowAsDesigned) {
    // Clears a value inherited from the shell or a screen saver, so that the result depends on the
    // arguments alone.
    const ScreenSaverVariable none(nullptr);
    const TShowOptions options = Parsed(CommandLine({}));
    EXPECT_EQ(options.Speed, 6);
    EXPECT_EQ(options.Rockets, 6);
    EXPECT_FALSE(options.Trace);
    EXPECT_TRUE(options.Flashes);
    EXPECT_FALSE(options.FullScreen);
    EXPECT_EQ(options.Scale, TScaleMode::Whole);
    EXPECT_FALSE(options.Root);
    EXPECT_FALSE(options.WindowId);
    EXPECT_FALSE(options.Sound);
    EXPECT_EQ(options.Volume, 80);
    EXPECT_FALSE(options.Countdown);
    // Asks whether a time is held at all. Midnight, 0:00:00, would be a held time and would fail
    // here.
    EXPECT_FALSE(options.CountdownTime);
    EXPECT_FALSE(options.Seed);
}

TEST(Options, EachOptionReachesItsSetting) {
    // The plain --root case below expects no window, which holds only while the environment names
    // none.
    const ScreenSaverVariable none(nullptr);
    struct Case {
        QStringList Arguments;
        // The function is called with a const reference, so auto& in each lambda stands for const
        // TShowOptions and a check can't change what it reads.
        std::function<bool(const TShowOptions&)> Holds;
    };
    // Numbers are tried at both ends of their range, and values both as a word of their own and
    // after "=". The seed 4294967295 is 2^32 - 1, the largest 32-bit value, hence the unsigned
    // literal. In the first greeting 5 letters, a space and 5 letters make 11 characters once the
    // outer spaces go, so index 10 is the last E; counted in UTF-8 bytes it would be 12, as É
    // takes two.
    const std::vector<Case> cases{
        {CommandLine({"--speed", "0"}), [](auto& o) { return o.Speed == 0; }},
        {CommandLine({"--speed=16"}), [](auto& o) { return o.Speed == 16; }},
        {CommandLine({"--rockets", "3"}), [](auto& o) { return o.Rockets == 3; }},
        {CommandLine({"--rockets", "8"}), [](auto& o) { return o.Rockets == 8; }},
        {CommandLine({"--trace"}), [](auto& o) { return o.Trace; }},
        {CommandLine({"--no-flashes"}), [](auto& o) { return !o.Flashes; }},
        {CommandLine({"--fullscreen"}), [](auto& o) { return o.FullScreen; }},
        {CommandLine({"--scale", "fit"}), [](auto& o) { return o.Scale == TScaleMode::Fit; }},
        {CommandLine({"--scale", "whole"}), [](auto& o) { return o.Scale == TScaleMode::Whole; }},
        {CommandLine({"--root"}), [](auto& o) { return o.Root && !o.WindowId; }},
        {CommandLine({"--window-id", "0x1a00005"}),
         [](auto& o) { return o.WindowId == 0x1a00005u && !o.Root; }},
        {CommandLine({"--window-id", "12345"}), [](auto& o) { return o.WindowId == 12345u; }},
        {CommandLine({"--window-id", "0XFFFFFFFF"}),
         [](auto& o) { return o.WindowId == 0xFFFFFFFFu; }},
        {CommandLine({"--sound"}), [](auto& o) { return o.Sound; }},
        {CommandLine({"--volume", "0"}), [](auto& o) { return o.Volume == 0; }},
        {CommandLine({"--volume", "100"}), [](auto& o) { return o.Volume == 100; }},
        {CommandLine({"--seed", "0"}), [](auto& o) { return o.Seed == 0u; }},
        {CommandLine({"--seed", "4294967295"}), [](auto& o) { return o.Seed == 4294967295u; }},
        {CommandLine({"--year", "1"}), [](auto& o) { return o.Year == 1; }},
        {CommandLine({"--year=9999"}), [](auto& o) { return o.Year == 9999; }},
        {CommandLine({"--zone", "Australia/Sydney"}),
         [](auto& o) { return o.Zone && *o.Zone == "Australia/Sydney"; }},
        {CommandLine({"--zone", "UTC", "--countdown"}),
         [](auto& o) { return o.Countdown && o.Zone && *o.Zone == "UTC"; }},
        // Outer spaces go; a letter and its accent are one character.
        {CommandLine({"--greeting", "  BONNE ANN\u00c9E "}),
         [](auto& o) { return o.Greeting.size() == 11 && o.Greeting[10] == "E"; }},
        {CommandLine({"--greeting=e\u0301!"}),
         [](auto& o) {
             // The text is three code points, e, U+0301 and "!", but two entries: the accent stays
             // with its letter. Splitting by code point would give three and draw the accent apart
             // from the e.
             return o.Greeting == std::vector<std::string>{"e\u0301", "!"};
         }},
        // One dash works as two: screen-saver daemons write "-root".
        {CommandLine({"-root", "-speed", "2"}), [](auto& o) { return o.Root && o.Speed == 2; }},
        // A daemon's settings preview gives both: the window named wins.
        {CommandLine({"-root", "-window-id", "0x400D5F"}),
         [](auto& o) { return o.WindowId == 0x400D5Fu; }},
        // The last of a repeated option wins.
        {CommandLine({"--speed", "2", "--speed", "9"}), [](auto& o) { return o.Speed == 9; }},
    };
    // EXPECT_TRUE does not stop the loop, so one run reports each case that fails, named by its
    // arguments.
    for (const Case& c : cases)
        EXPECT_TRUE(c.Holds(Parsed(c.Arguments))) << c.Arguments.join(' ').toStdString();
}

TEST(Options, CountdownTakesAnOptionalTimeOfDay) {
    struct Case {
        QStringList Arguments;
        // nullopt means the countdown is on with no time given, which is not the same as a
        // countdown to midnight.
        std::optional<Uoskeva::TTimeOfDay> Time;
    };
    // The time may be left out, so a following word that begins with a dash is read as the next
    // option, and "--countdown=" counts as no time. Hours may have one digit, and seconds left out
    // are 0: "23:59" becomes 23, 59, 0.
    const std::vector<Case> cases{
        {CommandLine({"--countdown"}), std::nullopt},
        {CommandLine({"--countdown", "--trace"}), std::nullopt},
        {CommandLine({"--countdown="}), std::nullopt},
        {CommandLine({"--countdown", "23:59"}), Uoskeva::TTimeOfDay{23, 59, 0}},
        {CommandLine({"--countdown", "0:05:30"}), Uoskeva::TTimeOfDay{0, 5, 30}},
        {CommandLine({"--countdown=23:59:59", "--trace"}), Uoskeva::TTimeOfDay{23, 59, 59}},
        {CommandLine({"--trace", "-countdown", "12:00"}), Uoskeva::TTimeOfDay{12, 0, 0}},
    };
    for (const Case& c : cases) {
        const TShowOptions options = Parsed(c.Arguments);
        EXPECT_TRUE(options.Countdown) << c.Arguments.join(' ').toStdString();
        EXPECT_EQ(options.CountdownTime, c.Time) << c.Arguments.join(' ').toStdString();
    }
    // The word after --countdown must still work as an option of its own, not merely be passed
    // over as a time.
    EXPECT_TRUE(Parsed(CommandLine({"--countdown", "--trace"})).Trace);
}

TEST(Options, RootTakesTheScreenSaversWindowFromTheEnvironment) {
    {
        // Each value lives in its own block, so its guard has unset the variable before the next
        // one sets it.
        const ScreenSaverVariable window("0x2c00007");
        EXPECT_EQ(Parsed(CommandLine({"--root"})).WindowId, 0x2c00007u);
        // Without --root the variable belongs to someone else; a window named wins over it.
        EXPECT_FALSE(Parsed(CommandLine({})).WindowId);
        EXPECT_EQ(Parsed(CommandLine({"--root", "--window-id", "7"})).WindowId, 7u);
    }
    {
        // This is the window from the block above in decimal: 0x2c00007 is 46137351. Spaces and a
        // newline around the variable's value are dropped, while the same newline in a --window-id
        // argument is refused.
        const ScreenSaverVariable window(" 46137351\n");
        EXPECT_EQ(Parsed(CommandLine({"--root"})).WindowId, 46137351u);
    }
    {
        // A variable that is set but empty counts as naming no window: --root is still accepted,
        // and no error is given.
        const ScreenSaverVariable empty("");
        EXPECT_FALSE(Parsed(CommandLine({"--root"})).WindowId);
    }
}

// Each refusal is one line, exit status 2, naming the option and what it takes.
TEST(Options, BadValuesAreRefusedWithTheOptionAndItsRange) {
    const ScreenSaverVariable none(nullptr);
    struct Case {
        QStringList Arguments;
        // Pieces that must each occur somewhere in the message. A value the message repeats is
        // written here in its escaped form, as the user would see it.
        std::vector<std::string> Said;
    };
    // Many cases sit one step outside a range: 17 for speed, 2 and 9 for rockets, 4294967296,
    // which is 2^32, for the seed. An option that needs a value takes the next word even if it
    // begins with dashes, so "--speed --trace" complains about "--trace"; only a --speed with
    // nothing after it "needs a value". The bytes EF BF BD are U+FFFD, the character decoders put
    // in place of broken bytes, so finding it in a greeting is taken as a sign of invalid UTF-8.
    const std::vector<Case> cases{
        {CommandLine({"--speed", "fast"}), {"--speed", "0 to 16", "\"fast\""}},
        {CommandLine({"--speed", "17"}), {"--speed", "0 to 16"}},
        {CommandLine({"--speed", "-1"}), {"--speed", "0 to 16"}},
        {CommandLine({"--speed", "6x"}), {"--speed", "0 to 16"}},
        {CommandLine({"--speed", " 6"}), {"--speed", "0 to 16"}},
        {CommandLine({"--speed", "99999999999999999999999"}), {"--speed", "0 to 16"}},
        {CommandLine({"--speed="}), {"--speed", "0 to 16"}},
        {CommandLine({"--speed"}), {"--speed needs a value", "0 to 16"}},
        {CommandLine({"--speed", "--trace"}), {"--speed", "\"--trace\""}},
        {CommandLine({"--rockets", "2"}), {"--rockets", "3 to 8"}},
        {CommandLine({"--rockets", "9"}), {"--rockets", "3 to 8"}},
        {CommandLine({"--rockets", "six"}), {"--rockets", "3 to 8"}},
        {CommandLine({"--volume", "101"}), {"--volume", "0 to 100"}},
        {CommandLine({"--volume", "loud"}), {"--volume", "0 to 100"}},
        {CommandLine({"--seed", "4294967296"}), {"--seed", "0 to 4294967295"}},
        {CommandLine({"--seed", "0x10"}), {"--seed", "0 to 4294967295"}},
        {CommandLine({"--scale", "double"}), {"--scale", "whole or fit"}},
        {CommandLine({"--scale", "Fit"}), {"--scale", "whole or fit"}},
        {CommandLine({"--window-id", "0"}), {"--window-id", "0xFFFFFFFF"}},
        {CommandLine({"--window-id", "0x"}), {"--window-id", "decimal or 0x hex"}},
        {CommandLine({"--window-id", "0x1g"}), {"--window-id"}},
        {CommandLine({"--window-id", "0x100000000"}), {"--window-id"}},
        // Past 64 bits: 16 hex digits are the most a value has, 17 and 18 overflow it.
        {CommandLine({"--window-id", "0xffffffffffffffff"}), {"--window-id"}},
        {CommandLine({"--window-id", "0x11111111111111111"}), {"--window-id"}},
        {CommandLine({"--window-id", "0x111111111111111111"}), {"--window-id"}},
        {CommandLine({"--speed", "99999999999999999999"}), {"--speed"}},
        {CommandLine({"--window-id", "window"}), {"--window-id"}},
        {CommandLine({"--countdown", "25:00"}), {"--countdown", "HH:MM"}},
        {CommandLine({"--countdown", "12:60"}), {"--countdown", "HH:MM"}},
        {CommandLine({"--countdown", "noon"}), {"--countdown", "HH:MM"}},
        {CommandLine({"--countdown", "12:00:00:00"}), {"--countdown", "HH:MM"}},
        {CommandLine({"--countdown=1200"}), {"--countdown", "HH:MM"}},
        {CommandLine({"--year", "0"}), {"--year", "1 to 9999"}},
        {CommandLine({"--year", "10000"}), {"--year", "1 to 9999"}},
        {CommandLine({"--year", "2027a"}), {"--year", "1 to 9999"}},
        {CommandLine({"--zone", "Nowhere/City"}), {"--zone", "IANA", "\"Nowhere/City\""}},
        {CommandLine({"--zone", "../../etc/passwd"}), {"--zone", "IANA"}},
        {CommandLine({"--zone", "Europe/Paris/"}), {"--zone", "IANA"}},
        {CommandLine({"--zone="}), {"--zone", "IANA"}},
        // Words Qt would read as POSIX rules counting in UTC.
        {CommandLine({"--zone", "Sydney"}), {"--zone", "IANA", "\"Sydney\""}},
        {CommandLine({"--zone", "Foo"}), {"--zone", "IANA"}},
        {CommandLine({"--greeting", ""}), {"--greeting", "is empty"}},
        {CommandLine({"--greeting", "   "}), {"--greeting", "is empty"}},
        {CommandLine({"--greeting", "12345678901234567890123456789012345678901"}),
         {"--greeting", "has 41 characters, at most 40"}},
        {CommandLine({"--greeting", "A\xef\xbf\xbd"}), {"--greeting", "not valid UTF-8"}},
        {CommandLine({"--greeting", "\u200b\u200b"}), {"--greeting", "only invisible"}},
        {CommandLine({"--greeting", "TAB\tHERE"}), {"--greeting", "control", "TAB\\x09HERE"}},
        // Repeated on the error line, an escape would steer the terminal.
        {CommandLine({"--greeting", "\x1b[2J\nNEW"}), {"--greeting", "\\x1b[2J\\nNEW"}},
        {CommandLine({"--bogus"}), {"unknown option --bogus"}},
        {CommandLine({"-x"}), {"unknown option -x"}},
        {CommandLine({"--trace=yes"}), {"--trace takes no value"}},
        {CommandLine({"show"}), {"unexpected argument \"show\""}},
        // A final newline is no part of a number or a time, and the line stays one line.
        {CommandLine({"--speed", "6\n"}), {"--speed", "\"6\\n\""}},
        {CommandLine({"--volume", "80\n"}), {"--volume"}},
        {CommandLine({"--seed", "7\n"}), {"--seed"}},
        {CommandLine({"--window-id", "0x1\n"}), {"--window-id"}},
        {CommandLine({"--window-id", "12\n"}), {"--window-id"}},
        {CommandLine({"--countdown", "23:59\n"}), {"--countdown", "HH:MM"}},
        {CommandLine({"--countdown=23:59:30\n"}), {"--countdown", "HH:MM"}},
        {CommandLine({"--speed", "6\t\x7f"}), {"--speed", "\"6\\x09\\x7f\""}},
        // Nor may a value turn the rest of the line around, or break it.
        {CommandLine({"--speed", "\u202e99"}), {"--speed", "\"\\u202e99\""}},
        {CommandLine({"--greeting", "A\u2066B\u2069\u2028"}),
         {"--greeting", "\"A\\u2066B\\u2069\\u2028\"", "line break, U+2028"}},
        {CommandLine({"show\n"}), {"unexpected argument \"show\\n\""}},
    };
    for (const Case& c : cases) {
        const TOptionsExit exit = Refused(c.Arguments);
        const std::string context = c.Arguments.join(' ').toStdString() + " -> " + exit.Text;
        EXPECT_EQ(exit.ExitCode, 2) << context;
        EXPECT_EQ(exit.Text.find('\n'), std::string::npos) << context;
        // rfind with position 0 can match only at the very start, so this is a test for the
        // prefix; the name elsewhere in the line would not do.
        EXPECT_EQ(exit.Text.rfind("oskeva: ", 0), 0u) << context;
        for (const std::string& said : c.Said)
            EXPECT_NE(exit.Text.find(said), std::string::npos) << context << " lacks " << said;
    }
}

// A press names a key of the table of actions, and keeps it as the table writes it however
// it was typed; any other key is refused as the options are read, naming that key, before a
// window or a file is made.
TEST(Options, PressesAreKeysOfTheTableInItsSpelling) {
    // The latest press is written first, to show that the list comes back in order of time.
    // "ctrl++" must keep its second plus as the key itself, and both "escape" and "esc" must
    // become "Esc".
    const TShowOptions options =
        Parsed(CommandLine({"--press", "999999.999:v,1:ctrl+q,2:escape,3:f11,4:=,5:ctrl++,6:],"
                                       "7:esc,8:Ctrl+=,9:g"}));
    // Pairs can be compared and printed by the test library, so a mismatch shows both lists in
    // full.
    std::vector<std::pair<int64_t, std::string>> presses;
    for (const Uoskeva::TPress& press : options.Presses)
        presses.emplace_back(press.AtMs, press.Key);
    // Seconds become whole milliseconds: 999999.999 is 999999999, with no digit lost to rounding,
    // and it moves from first place to last.
    EXPECT_EQ(presses, (std::vector<std::pair<int64_t, std::string>>{{1000, "Ctrl+Q"},
                                                                     {2000, "Esc"},
                                                                     {3000, "F11"},
                                                                     {4000, "="},
                                                                     {5000, "Ctrl++"},
                                                                     {6000, "]"},
                                                                     {7000, "Esc"},
                                                                     {8000, "Ctrl+="},
                                                                     {9000, "G"},
                                                                     {999999999, "V"}}));

    struct Case {
        const char* Presses;
        std::string Said;
    };
    // Ctrl+Q is a key of the table but a bare Q is not. In a longer list the message names the bad
    // key, not the good ones around it. The last two fail on the form of the list: 1000000 seconds
    // is past the 999999.999 accepted above, and in "1:Q," the trailing comma is reported although
    // Q would be refused too, so the form is checked before the keys.
    const std::vector<Case> refused{
        {"1:Q", "--press takes the keys the show's menu lists, not \"Q\""},
        {"1:V,2:Ctrl+Shift+Q,3:S", "not \"Ctrl+Shift+Q\""},
        {"1:VV", "not \"VV\""},
        {"1:V,2:\x1b[2J", "not \"\\x1b[2J\""},
        {"1000000:V", "--press takes a list of SECONDS:KEY"},
        {"1:Q,", "--press takes a list of SECONDS:KEY"},
    };
    for (const Case& c : refused) {
        const TOptionsExit exit = Refused(CommandLine({"--press", c.Presses}));
        EXPECT_EQ(exit.ExitCode, 2) << c.Presses;
        // The key with an escape and the other bad keys are repeated in the message, which must
        // still stay on one line.
        EXPECT_EQ(exit.Text.find('\n'), std::string::npos) << exit.Text;
        EXPECT_NE(exit.Text.find(c.Said), std::string::npos) << exit.Text << " lacks " << c.Said;
    }
}

TEST(Options, BadScreenSaverWindowInTheEnvironmentIsRefused) {
    const ScreenSaverVariable window("not-a-window");
    const TOptionsExit exit = Refused(CommandLine({"--root"}));
    EXPECT_EQ(exit.ExitCode, 2);
    // The user typed only --root, so the message has to name the variable, the place where the bad
    // value is.
    EXPECT_NE(exit.Text.find("XSCREENSAVER_WINDOW"), std::string::npos) << exit.Text;
}

TEST(Options, HelpListsEveryOptionAndVersionIsTheProjects) {
    for (const char* help : {"--help", "-h"}) {
        // Help ends the program before a window is made, so it comes back as an exit, but with
        // code 0 because nothing went wrong.
        const TOptionsExit exit = Refused(CommandLine({help}));
        EXPECT_EQ(exit.ExitCode, 0);
        EXPECT_EQ(exit.Text.rfind("Usage: oskeva", 0), 0u) << exit.Text;
        // Most entries include the placeholder for the value, so the help must show how an option
        // is written and not just its name. The last is no option: it is the platform the help has
        // to mention.
        for (const char* option :
             {"--speed <N>", "--rockets <N>", "--trace", "--no-flashes", "--fullscreen",
              "--scale <MODE>", "--root", "--window-id <ID>", "--sound", "--volume <N>",
              "--countdown [HH:MM[:SS]]", "--zone <AREA/CITY>", "--greeting <TEXT>", "--year <N>",
              "--seed <N>", "--version", "X11 (xcb)"})
            EXPECT_NE(exit.Text.find(option), std::string::npos) << "help lacks " << option;
    }
    // Help wins over a bad value given with it: the user asked how to write it.
    EXPECT_EQ(Refused(CommandLine({"--speed", "99", "--help"})).ExitCode, 0);

    const TOptionsExit version = Refused(CommandLine({"--version"}));
    EXPECT_EQ(version.ExitCode, 0);
    // The whole text is compared, final newline included. Refusals differ: theirs must hold no
    // newline at all.
    EXPECT_EQ(version.Text, std::string("oskeva ") + OSKEVA_TEST_VERSION + "\n");
}

} // namespace
