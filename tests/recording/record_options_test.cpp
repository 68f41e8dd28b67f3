// The recording's command line: --record and its companions reach their settings, a bad value
// or a companion without --record ends the program with one line, and the presses of --press
// come out in time order.

#include "command_line.h"
#include "desktop/steer/options.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Uoskeva::ParseOptions;
using Uoskeva::TOptionsExit;
using Uoskeva::TRecordFormat;
using Uoskeva::TShowOptions;

// Each row pairs a command line with a predicate over the parsed options, and the loop at the end
// runs them all through ParseOptions. A new option needs a row here for the values it accepts and
// rows in the next test for those it refuses.
TEST(RecordOptions, EachValueReachesItsSetting) {
    struct Case {
        QStringList Arguments;
        // Tells whether the parsed options are as expected. It yields a single bool, so a failure
        // prints the arguments but not which of the joined conditions was false.
        std::function<bool(const TShowOptions&)> Holds;
    };
    const std::vector<Case> cases{
        {CommandLine({}), [](auto& o) { return !o.Recording() && o.Presses.empty(); }},
        {CommandLine({"--record", "a.mp4"}),
         [](auto& o) {
             // With --record alone the format follows from the file's extension and the rest are
             // the defaults, so changing a default means changing this row.
             return o.Recording() && o.Record.Format == TRecordFormat::Mp4 &&
                    o.Record.Size == Uoskeva::TPictureSize{1920, 1080} && !o.Record.BareScene &&
                    o.Record.Fps == 30 && o.Record.Seconds == 10.0;
         }},
        {CommandLine({"--record", "dir/A.WEBM"}),
         [](auto& o) { return o.Record.Format == TRecordFormat::Webm; }},
        {CommandLine({"--record", "a.gif"}),
         [](auto& o) { return o.Record.Format == TRecordFormat::Gif; }},
        {CommandLine({"--record", "a.png"}),
         [](auto& o) { return o.Record.Format == TRecordFormat::Png; }},
        {CommandLine({"--record", "a.mp4", "--size", "scene"}),
         [](auto& o) { return o.Record.BareScene; }},
        {CommandLine({"--record", "a.mp4", "--size", "16x7680"}),
         [](auto& o) {
             // Both ends of the accepted range in one value: 16 and 7680 pass here, while 15 and
             // 7681 are refused in the next test.
             return o.Record.Size == Uoskeva::TPictureSize{16, 7680};
         }},
        {CommandLine({"--record", "a.mp4", "--duration", "0.25", "--fps", "120"}),
         [](auto& o) { return o.Record.Seconds == 0.25 && o.Record.Fps == 120; }},
        {CommandLine({"--record", "a.gif", "--fps", "50", "--press", " 1:V , 2:S "}),
         [](auto& o) { return o.Record.Fps == 50 && o.Presses.size() == 2; }},
        {CommandLine({"--record", "a.mp4", "--start-time", "23:59:45"}),
         [](auto& o) {
             return o.Record.StartTime == Uoskeva::TTimeOfDay{23, 59, 45};
         }},
        {CommandLine({"--press", "20:E,3:v,3:S,8.5:+,9:F11,10:Ctrl+Q"}),
         [](auto& o) {
             // Seconds become milliseconds, so 8.5 gives 8500, and 20:E, written first, comes out
             // last. The two presses at 3000 must keep the order they were written in, V before S,
             // so the sort has to be stable.
             const std::vector<int64_t> times{3000, 3000, 8500, 9000, 10000, 20000};
             std::vector<int64_t> got;
             for (const auto& p : o.Presses)
                 got.push_back(p.AtMs);
             // The times are compared first: only when all six match does the && go on to index
             // Presses, so a short list fails the case instead of being read past its end. The key
             // written as v is expected as V.
             return got == times && o.Presses[0].Key == "V" && o.Presses[1].Key == "S" &&
                    o.Presses[3].Key == "F11" && o.Presses[4].Key == "Ctrl+Q";
         }},
    };
    for (const Case& c : cases) {
        const auto result = ParseOptions(c.Arguments);
        const auto* options = std::get_if<TShowOptions>(&result);
        // A null pointer means the parser chose to end the program. ASSERT leaves the test here,
        // before the pointer is dereferenced below, so the remaining cases do not run.
        ASSERT_NE(options, nullptr) << c.Arguments.join(' ').toStdString();
        EXPECT_TRUE(c.Holds(*options)) << c.Arguments.join(' ').toStdString();
    }
}

TEST(RecordOptions, BadValuesAndLoneCompanionsEndWithOneLine) {
    // The companions without --record carry values that are otherwise well formed, so the missing
    // --record is what refuses them. --press is no such companion: the test above accepts it
    // alone, and its rows here fail on their values. Spaces around a press are accepted above, but
    // a tab or newline is not.
    const std::vector<QStringList> refused{
        CommandLine({"--record", "a.avi"}),
        CommandLine({"--record", "mp4"}),
        CommandLine({"--record", ".mp4"}),
        CommandLine({"--record", "a.mp4", "--size", "15x100"}),
        CommandLine({"--record", "a.mp4", "--size", "100x7681"}),
        CommandLine({"--record", "a.mp4", "--size", "100x"}),
        CommandLine({"--record", "a.mp4", "--size", "-100x100"}),
        CommandLine({"--record", "a.mp4", "--fps", "0"}),
        CommandLine({"--record", "a.mp4", "--fps", "121"}),
        CommandLine({"--record", "a.mp4", "--duration", "-1"}),
        CommandLine({"--record", "a.mp4", "--duration", "86401"}),
        CommandLine({"--record", "a.mp4", "--duration", "1e3"}),
        CommandLine({"--record", "a.mp4", "--start-time", "24:00:00"}),
        CommandLine({"--record", "a.mp4", "--fullscreen"}),
        CommandLine({"--record", "a.mp4", "--root"}),
        CommandLine({"--duration", "5"}),
        CommandLine({"--size", "scene"}),
        CommandLine({"--fps", "25"}),
        CommandLine({"--start-time", "23:00"}),
        CommandLine({"--press", "3"}),
        CommandLine({"--press", "V:3"}),
        CommandLine({"--press", "3:V,"}),
        CommandLine({"--press", "-1:V"}),
        CommandLine({"--press", "3:"}),
        // A final newline is no part of a value, here as in every other option.
        CommandLine({"--press", "1:V\n"}),
        CommandLine({"--press", "1:V\n,2:S"}),
        CommandLine({"--press", "\t1:V"}),
        CommandLine({"--record", "a.mp4", "--size", "640x360\n"}),
        CommandLine({"--record", "a.mp4", "--duration", "1\n"}),
        // A GIF's delays are hundredths of a second, and players slow down those below 2.
        CommandLine({"--record", "a.gif", "--fps", "51"}),
        CommandLine({"--record", "a.gif", "--fps", "120"}),
    };
    for (const QStringList& arguments : refused) {
        const auto result = ParseOptions(arguments);
        const auto* exit = std::get_if<TOptionsExit>(&result);
        ASSERT_NE(exit, nullptr) << "accepted: " << arguments.join(' ').toStdString();
        // Distinct from the status 1 with which the program ends when a recording itself cannot be
        // made.
        EXPECT_EQ(exit->ExitCode, 2);
        // Not even a closing newline may be in the text, and a message that quoted a value such as
        // "1:V\n" as it stands would fail here too.
        EXPECT_EQ(exit->Text.find('\n'), std::string::npos) << exit->Text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the message opens with the program's name and then an option.
        EXPECT_EQ(exit->Text.rfind("oskeva: --", 0), 0u) << exit->Text;
    }
}

} // namespace
