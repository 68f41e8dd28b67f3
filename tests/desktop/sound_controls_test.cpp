// Turning the sound on and off: the key M and the menu's "Sound" entry with its check mark,
// and the command line's --sound and --volume. The sound goes to a capturing sink, never to
// a device.

#include "desktop/form.h"
#include "desktop/steer/options_apply.h"
#include "form_steering.h"

#include <gtest/gtest.h>

namespace {

using namespace FormSteering;

TEST(SoundControls, KeyMAndTheMenuEntryToggleItAndTheCheckMarkFollows) {
    auto form = ActiveForm();
    QAction* entry = MenuEntry(*form, "Sound");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut().toString(), "M");
    EXPECT_FALSE(form->Session.Sound().IsOn());

    PressKey(Qt::Key_M);
    EXPECT_TRUE(form->Session.Sound().IsOn());
    EXPECT_TRUE(CheckedInOpenMenu(*form, *entry));

    entry->trigger();
    EXPECT_FALSE(form->Session.Sound().IsOn());
    EXPECT_FALSE(CheckedInOpenMenu(*form, *entry));
}

TEST(SoundControls, CommandLineTurnsItOnAtTheVolumeAsked) {
    auto form = QuietForm();
    Uoskeva::TShowOptions options;
    Uoskeva::ApplyOptions(form->Session, form->Views, options);
    EXPECT_FALSE(form->Session.Sound().IsOn());
    EXPECT_EQ(form->Session.Sound().Volume(), 80);

    options.Sound = true;
    options.Volume = 30;
    Uoskeva::ApplyOptions(form->Session, form->Views, options);
    EXPECT_TRUE(form->Session.Sound().IsOn());
    EXPECT_EQ(form->Session.Sound().Volume(), 30);
}

} // namespace
