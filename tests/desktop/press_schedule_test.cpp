// Keys pressed at chosen moments: each runs its row once its moment has come, in time order,
// and a screen's row runs on the window and nowhere else.

#include "command_line.h"
#include "core/actions/press_schedule.h"
#include "desktop/form.h"
#include "desktop/steer/options.h"

#include <gtest/gtest.h>

namespace {

using Uoskeva::TForm1;
using Uoskeva::TPressSchedule;

// The presses as the program reads --press.
TPressSchedule Schedule(Uoskeva::TShowActions& actions, const char* presses) {
    const auto parsed = Uoskeva::ParseOptions(CommandLine({"--press", presses}));
    EXPECT_TRUE(std::holds_alternative<Uoskeva::TShowOptions>(parsed)) << presses;
    const auto* options = std::get_if<Uoskeva::TShowOptions>(&parsed);
    return TPressSchedule(actions, options ? options->Presses : std::vector<Uoskeva::TPress>{});
}

TEST(PressSchedule, EachPressRunsItsEntryWhenItsMomentHasCome) {
    TForm1 form;
    TPressSchedule schedule = Schedule(form.Session.Actions(), "2:+,1:t,2:+,3:]");
    schedule.RunDue(999);
    EXPECT_FALSE(form.CheckBox1.isChecked());
    schedule.RunDue(1000);
    EXPECT_TRUE(form.CheckBox1.isChecked());
    EXPECT_EQ(form.UpDown1.value(), 6);
    schedule.RunDue(2500);
    EXPECT_EQ(form.UpDown1.value(), 8); // both presses of one moment
    EXPECT_EQ(form.UpDown2.value(), 6);
    schedule.RunDue(2500); // a press runs once
    EXPECT_EQ(form.UpDown1.value(), 8);
}

// A show with no screen (a recording) knows a screen's keys and does nothing with them.
TEST(PressSchedule, WithoutAScreenItsRowsDoNothing) {
    Uoskeva::TShowSession session;
    TPressSchedule schedule = Schedule(session.Actions(), "0:W,0:Ctrl+Q,0:G,0:T");
    schedule.RunDue(0);
    EXPECT_TRUE(session.Show().Trace());
}

} // namespace
