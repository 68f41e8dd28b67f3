// Turning the sound on and off: the key M and the menu's "Sound" entry with its check mark,
// and the command line's --sound and --volume. The sound goes to a capturing sink, never to
// a device.

#include "desktop/form.h"
#include "desktop/steer/options_apply.h"
#include "sound_capture.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Uoskeva::TForm1;

std::unique_ptr<TForm1> QuietForm() {
    auto form = std::make_unique<TForm1>();
    form->Timer1.SetEnabled(false);
    form->Timer2.SetEnabled(false);
    form->Session.Sound().UseSinkMaker(
        [] { return std::make_unique<SoundCapture::TCaptureSink>(); });
    return form;
}

QAction* SoundEntry(TForm1& form) {
    for (QAction* action : form.Actions.ContextMenu().actions())
        if (action->text() == "Sound") return action;
    return nullptr;
}

TEST(SoundControls, KeyMAndTheMenuEntryToggleItAndTheCheckMarkFollows) {
    auto form = QuietForm();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QAction* entry = SoundEntry(*form);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut().toString(), "M");
    EXPECT_FALSE(form->Session.Sound().IsOn());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
    EXPECT_TRUE(form->Session.Sound().IsOn());
    QMenu& menu = form->Actions.ContextMenu();
    menu.popup(form->mapToGlobal(QPoint(50, 50)));
    EXPECT_TRUE(entry->isChecked());
    menu.close();

    entry->trigger();
    EXPECT_FALSE(form->Session.Sound().IsOn());
    menu.popup(form->mapToGlobal(QPoint(50, 50)));
    EXPECT_FALSE(entry->isChecked());
    menu.close();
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
