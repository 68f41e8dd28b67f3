// The show's keys and the scene's context menu: each key and each entry reaches the control
// and its handler as a click would, typing in a spinner's field stays typing, the menu's
// check marks follow the state, and a stray key at start cannot end the show. Keys and clicks
// go through the window system's path (QTest), where shortcuts are matched.

#include "core/parts/greeting.h"
#include "core/parts/tower.h"
#include "desktop/form.h"
#include "form_steering.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace FormSteering;
using Uoskeva::TForm1;

struct TControlCase {
    const char* Entry;
    QKeyCombination Key;
    std::function<void(TForm1&)> Before; // may be empty
    std::function<bool(const TForm1&)> Done;
};

std::vector<TControlCase> ControlCases() {
    const auto traceOn = [](TForm1& f) { f.CheckBox1.click(); };
    return {
        {"Voeux",
         Qt::Key_V,
         {},
         [](const TForm1& f) { return f.Show.Greeting().Letters().State != 0; }},
        {"Surprise",
         Qt::Key_S,
         {},
         [](const TForm1& f) { return f.Show.Tower().Pool().State != 0; }},
        {"Flashes",
         Qt::Key_F,
         {},
         [](const TForm1& f) {
             return !f.CheckBox2.isChecked() && f.Show.Stars().Pool().State == 0;
         }},
        {"Trace",
         Qt::Key_T,
         {},
         [](const TForm1& f) { return f.CheckBox1.isChecked() && f.Show.Trace(); }},
        {"Effacer traces", Qt::Key_E, traceOn,
         [](const TForm1& f) { return !f.CheckBox1.isChecked() && !f.Show.Trace(); }},
        {"Faster", Qt::Key_Plus, {}, [](const TForm1& f) { return f.UpDown1.value() == 7; }},
        {"Faster", Qt::Key_Equal, {}, [](const TForm1& f) { return f.UpDown1.value() == 7; }},
        {"Slower", Qt::Key_Minus, {}, [](const TForm1& f) { return f.UpDown1.value() == 5; }},
        {"More rockets",
         Qt::Key_BracketRight,
         {},
         [](const TForm1& f) { return f.UpDown2.value() == 7; }},
        {"Fewer rockets",
         Qt::Key_BracketLeft,
         {},
         [](const TForm1& f) { return f.UpDown2.value() == 5; }},
        {"Countdown to midnight",
         Qt::Key_C,
         {},
         [](const TForm1& f) { return f.CountdownShow.IsOn(); }},
        {"Greeting…",
         Qt::Key_G,
         {},
         [](const TForm1& f) {
             return f.GreetingDialog.Dialog() != nullptr && f.GreetingDialog.Dialog()->isVisible();
         }},
        {"Quitter", Qt::CTRL | Qt::Key_Q, {}, [](const TForm1& f) { return !f.isVisible(); }},
    };
}

TEST(ShowKeys, EachKeyAndEachMenuEntryDrivesItsControl) {
    for (const TControlCase& c : ControlCases()) {
        SCOPED_TRACE(std::string(c.Entry) + " " + QKeySequence(c.Key).toString().toStdString());
        {
            auto form = ActiveForm();
            if (c.Before) c.Before(*form);
            PressKey(c.Key);
            EXPECT_TRUE(c.Done(*form)) << "by key";
        }
        {
            auto form = ActiveForm();
            if (c.Before) c.Before(*form);
            QAction* entry = MenuEntry(*form, c.Entry);
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(entry->shortcuts().contains(QKeySequence(c.Key)));
            entry->trigger();
            EXPECT_TRUE(c.Done(*form)) << "by menu";
        }
    }
}

TEST(ShowKeys, SpinnersStopAtTheirLimits) {
    auto form = ActiveForm();
    form->UpDown1.setValue(16);
    form->UpDown2.setValue(3);
    PressKey(Qt::Key_Plus);
    PressKey(Qt::Key_BracketLeft);
    EXPECT_EQ(form->UpDown1.value(), 16);
    EXPECT_EQ(form->UpDown2.value(), 3);
}

// The bar shows what a key changed without handing it back to the show: the spin box and
// the check box signal nothing, so the show hears of each change once, from the key.
TEST(ShowKeys, TheBarShowsAKeysChangeWithoutEchoingIt) {
    auto form = ActiveForm();
    int32_t told = 0;
    form->Show.OnValuesChanged().Add([&told] { ++told; });
    const QSignalSpy speedEcho(&form->UpDown1, &QSpinBox::valueChanged);
    const QSignalSpy traceEcho(&form->CheckBox1, &QCheckBox::toggled);
    PressKey(Qt::Key_Plus);
    PressKey(Qt::Key_T);
    EXPECT_EQ(form->UpDown1.value(), form->Show.Speed());
    EXPECT_EQ(form->Show.Speed(), Uoskeva::SpeedRange.Default + 1);
    EXPECT_TRUE(form->CheckBox1.isChecked());
    EXPECT_EQ(told, 2);
    EXPECT_EQ(speedEcho.count(), 0);
    EXPECT_EQ(traceEcho.count(), 0);
}

// Other parts add their own sections between the bar's controls and "Quitter"; whatever
// they add, every entry shows a key of its own: a key given twice fires neither entry.
TEST(ShowMenu, BarControlsComeFirstAndQuitterLastEachEntryWithAKeyOfItsOwn) {
    TForm1 form;
    const QList<QAction*> entries = form.Actions.ContextMenu().actions();
    const std::vector<std::pair<QString, QString>> bar = {
        {"Voeux", "V"},  {"Surprise", "S"},       {"Flashes", "F"},
        {"Trace", "T"},  {"Effacer traces", "E"}, {"Faster", "+"},
        {"Slower", "-"}, {"More rockets", "]"},   {"Fewer rockets", "["},
    };
    ASSERT_GE(entries.size(), static_cast<qsizetype>(bar.size() + 2));
    for (size_t i = 0; i < bar.size(); ++i) {
        const QAction& entry = *entries[static_cast<qsizetype>(i)];
        EXPECT_EQ(entry.text(), bar[i].first);
        EXPECT_EQ(entry.shortcut().toString(), bar[i].second) << entry.text().toStdString();
    }
    EXPECT_TRUE(entries[static_cast<qsizetype>(bar.size())]->isSeparator());
    EXPECT_TRUE(entries[entries.size() - 2]->isSeparator());
    EXPECT_EQ(entries.back()->text(), "Quitter");
    EXPECT_EQ(entries.back()->shortcut().toString(), "Ctrl+Q");

    std::map<QString, QString> owners;
    for (const QAction* entry : entries) {
        if (entry->isSeparator()) continue;
        const std::string name = entry->text().toStdString();
        EXPECT_FALSE(entry->shortcut().isEmpty()) << name;
        EXPECT_TRUE(entry->isShortcutVisibleInContextMenu()) << name;
        for (const QKeySequence& key : entry->shortcuts()) {
            const auto [owner, fresh] = owners.emplace(key.toString(), entry->text());
            EXPECT_TRUE(fresh) << key.toString().toStdString() << " is the key of both "
                               << owner->second.toStdString() << " and " << name;
        }
    }
}

TEST(ShowMenu, CheckMarksFollowTheStateHoweverItChanged) {
    auto form = ActiveForm();
    QAction& flashes = *MenuEntry(*form, "Flashes");
    QAction& trace = *MenuEntry(*form, "Trace");
    EXPECT_TRUE(flashes.isChecked());
    EXPECT_FALSE(trace.isChecked());

    form->CheckBox2.click(); // on the bar
    PressKey(Qt::Key_T);
    EXPECT_FALSE(CheckedInOpenMenu(*form, flashes));
    EXPECT_TRUE(CheckedInOpenMenu(*form, trace));

    form->Button2.click(); // "Effacer traces" takes the trace off
    flashes.trigger();
    EXPECT_TRUE(CheckedInOpenMenu(*form, flashes));
    EXPECT_TRUE(form->CheckBox2.isChecked());
    EXPECT_FALSE(CheckedInOpenMenu(*form, trace));
}

// Digits, "+", "-" and "=" in a spinner's field are its text; none may also step a spinner.
TEST(ShowKeys, TypingInASpinnerEditsItAndFiresNoKey) {
    auto form = ActiveForm();
    QSignalSpy faster(MenuEntry(*form, "Faster"), &QAction::triggered);
    QSignalSpy fewer(MenuEntry(*form, "Fewer rockets"), &QAction::triggered);

    form->UpDown1.setFocus();
    form->UpDown1.selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "+9");
    EXPECT_EQ(form->UpDown1.value(), 9);
    form->UpDown1.selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "=12");
    EXPECT_EQ(form->UpDown1.value(), 12);

    form->UpDown2.setFocus();
    form->UpDown2.selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "-[");
    EXPECT_EQ(form->UpDown2.value(), 6);
    EXPECT_EQ(faster.count(), 0);
    EXPECT_EQ(fewer.count(), 0);
}

TEST(ShowFocus, AtStartTheSceneHasTheKeyboardAndSpaceOrReturnDoNotQuit) {
    auto form = ActiveForm();
    EXPECT_EQ(QApplication::focusWidget(), &form->PaintBox1);
    QSignalSpy quitter(&form->Button1, &QPushButton::clicked);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        PressKey(key);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(quitter.count(), 0);
}

// Through the window, as the window system delivers a click: that is where a right click
// becomes a request for a context menu.
void ClickScene(TForm1& form, Qt::MouseButton button) {
    QWindow* window = form.windowHandle();
    const QPoint at = window->mapFromGlobal(form.PaintBox1.mapToGlobal(QPoint(100, 100)));
    QTest::mouseClick(window, button, {}, at);
}

TEST(ShowMenu, RightClickOnTheSceneOpensTheMenu) {
    auto form = ActiveForm();
    QMenu& menu = form->Actions.ContextMenu();
    ClickScene(*form, Qt::LeftButton);
    EXPECT_FALSE(menu.isVisible());
    ClickScene(*form, Qt::RightButton);
    EXPECT_TRUE(menu.isVisible());
    menu.close();
}

// In full screen the bar is hidden and the window with it: "Quitter" must still end the show,
// not leave the full-screen view on its own.
TEST(ShowKeys, QuitterEndsTheShowFromFullScreen) {
    auto form = ActiveForm();
    form->SetFullScreen(true);
    QWidget* view = form->Views.FullScreenView();
    ASSERT_NE(view, nullptr);
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    PressKey(Qt::CTRL | Qt::Key_Q);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Views.FullScreen());
}

// The full-screen view is another window: the keys work there as in the form.
TEST(ShowKeys, AnAttachedWindowTakesTheKeysToo) {
    auto form = QuietForm();
    QWidget view;
    form->Actions.AttachTo(view);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    PressKey(Qt::Key_V);
    PressKey(Qt::Key_T);
    EXPECT_NE(form->Show.Greeting().Letters().State, 0);
    EXPECT_TRUE(form->Show.Trace());
}

} // namespace
