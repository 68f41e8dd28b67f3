// Keys pressed at chosen moments: each runs its row once its moment has come, in time order,
// a key that no row has is named, and a screen's row runs on the window and nowhere else.

#include "core/actions/press_schedule.h"
#include "desktop/form.h"
#include "desktop/steer/key_press.h"
#include "desktop/steer/live_presses.h"

#include <gtest/gtest.h>

namespace {

using Uoskeva::TForm1;
using Uoskeva::TPressSchedule;

TPressSchedule Schedule(Uoskeva::TShowActions& actions, const char* presses) {
    return TPressSchedule(actions, Uoskeva::TablePresses(*Uoskeva::ReadPresses(presses)));
}

TEST(PressSchedule, EachPressRunsItsEntryWhenItsMomentHasCome) {
    TForm1 form;
    TPressSchedule schedule = Schedule(form.Session.Actions(), "2:+,1:t,2:+,3:]");
    EXPECT_FALSE(schedule.UnknownKey());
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

TEST(PressSchedule, AKeyWithoutAnEntryIsNamed) {
    TForm1 form;
    EXPECT_EQ(Schedule(form.Session.Actions(), "1:V,2:Q").UnknownKey(), "Q");
    EXPECT_EQ(Schedule(form.Session.Actions(), "1:Ctrl+Q,2:F11,3:Esc,4:Ctrl+=,5:G").UnknownKey(),
              std::nullopt);
}

// The keys --press reads are the table's, however the command line spells them.
TEST(PressSchedule, TheCommandLinesSpellingsOfAKeyAreTheTables) {
    const auto presses = Uoskeva::TablePresses(*Uoskeva::ReadPresses("1:ctrl+q,2:esc,3:f11,4:="));
    ASSERT_EQ(presses.size(), 4u);
    EXPECT_EQ(presses[0].Key, "Ctrl+Q");
    EXPECT_EQ(presses[1].Key, "Esc");
    EXPECT_EQ(presses[2].Key, "F11");
    EXPECT_EQ(presses[3].Key, "=");
}

// A show with no screen (a recording) knows a screen's keys and does nothing with them.
TEST(PressSchedule, WithoutAScreenItsRowsDoNothing) {
    Uoskeva::TShowSession session;
    TPressSchedule schedule = Schedule(session.Actions(), "0:W,0:Ctrl+Q,0:G,0:T");
    EXPECT_FALSE(schedule.UnknownKey());
    schedule.RunDue(0);
    EXPECT_TRUE(session.Show().Trace());
}

} // namespace
