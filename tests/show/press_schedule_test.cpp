// Keys pressed at chosen moments: each runs its entry once its moment has come, in time
// order, and a key the show does not have is named.

#include "form.h"
#include "steer/key_press.h"
#include "steer/press_schedule.h"

#include <gtest/gtest.h>

namespace {

using Uoskeva::ReadPresses;
using Uoskeva::TForm1;
using Uoskeva::TPressSchedule;

TEST(PressSchedule, EachPressRunsItsEntryWhenItsMomentHasCome) {
    TForm1 form;
    TPressSchedule schedule(form.Actions, *ReadPresses("2:+,1:t,2:+,3:]"));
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
    EXPECT_EQ(TPressSchedule(form.Actions, *ReadPresses("1:V,2:Q")).UnknownKey(), "Q");
    EXPECT_EQ(TPressSchedule(form.Actions, *ReadPresses("1:Ctrl+Q,2:F11")).UnknownKey(),
              std::nullopt);
}

} // namespace
