#pragma once
// The offscreen window steered as its user steers it: keys go to whatever has the keyboard
// through the window system's path (QTest), where shortcuts are matched, and the context
// menu's check marks are read with the menu open, when the window sets them.

#include "desktop/form.h"
#include "desktop/steer/key_press.h"
#include "desktop/steer/keys_menu.h"
#include "sound_capture.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace FormSteering {

// Timers stopped and sound captured, so that nothing but the test changes the show's state
// and no test opens a sound device.
inline std::unique_ptr<Uoskeva::TForm1> QuietForm() {
    auto form = std::make_unique<Uoskeva::TForm1>();
    form->Timer1.SetEnabled(false);
    form->Timer2.SetEnabled(false);
    form->Session.Sound().UseSinkMaker(
        [] { return std::make_unique<SoundCapture::TCaptureSink>(); });
    return form;
}

// Quiet, shown, and its window the one with the keyboard.
inline std::unique_ptr<Uoskeva::TForm1> ActiveForm() {
    auto form = QuietForm();
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
}

inline void PressKey(QKeyCombination key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keyboard";
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
}

// A key as the table of actions writes it ("Ctrl+Q"), as Qt reads it.
inline void PressKey(std::string_view name) {
    PressKey(Uoskeva::KeyOf(name)[0]);
}

inline QAction* MenuEntry(Uoskeva::TForm1& form, std::string_view label) {
    for (QAction* action : form.Actions.ContextMenu().actions())
        if (action->text().toStdString() == label) return action;
    return nullptr;
}

inline bool CheckedInOpenMenu(Uoskeva::TForm1& form, const QAction& entry) {
    QMenu& menu = form.Actions.ContextMenu();
    menu.popup(form.mapToGlobal(QPoint(50, 50)));
    const bool checked = entry.isChecked();
    menu.close();
    return checked;
}

} // namespace FormSteering
