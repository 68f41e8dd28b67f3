// The table of actions as the window carries it out: every row is reachable in the window by
// each of its keys, by its entry in the scene's context menu and by --press, and the rows the
// window cannot carry out are left out of its menu. The keys are the table's, as Qt reads them.

#include "command_line.h"
#include "core/actions/action_table.h"
#include "core/parts/greeting.h"
#include "core/parts/tower.h"
#include "desktop/form.h"
#include "desktop/steer/keys_menu.h"
#include "desktop/steer/live_presses.h"
#include "desktop/steer/options_apply.h"
#include "event_pump.h"
#include "form_steering.h"

#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace FormSteering;
using Uoskeva::ActionTable;
using Uoskeva::KeyOf;
using Uoskeva::TActionRow;
using Uoskeva::TForm1;

struct TRowCase {
    std::function<void(TForm1&)> Before; // may be empty
    std::function<bool(TForm1&)> Done;
};

bool Asking(const TForm1& f) {
    return f.GreetingDialog.Dialog() && f.GreetingDialog.Dialog()->isVisible();
}

// What each row of the window does, as the user sees it. The offscreen screen is too small
// for a zoom of 2: there the zoom rows are seen to keep the zoom within the screen.
const std::map<std::string, TRowCase>& WindowCases() {
    // The full-screen view is a window of its own, which takes the keyboard.
    const auto fullScreen = [](TForm1& f) {
        f.SetFullScreen(true);
        f.Views.FullScreenView()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.Views.FullScreenView()));
    };
    const auto zoom2 = [](TForm1& f) { f.Views.SetZoom(2); };
    static const std::map<std::string, TRowCase> cases{
        {"voeux", {{}, [](TForm1& f) { return f.Show.Greeting().Letters().State != 0; }}},
        {"surprise", {{}, [](TForm1& f) { return f.Show.Tower().Pool().State != 0; }}},
        {"flashes", {{}, [](TForm1& f) { return !f.Show.Flashes() && !f.CheckBox2.isChecked(); }}},
        {"trace", {{}, [](TForm1& f) { return f.Show.Trace() && f.CheckBox1.isChecked(); }}},
        {"clear-traces",
         {[](TForm1& f) { f.CheckBox1.click(); }, [](TForm1& f) { return !f.Show.Trace(); }}},
        {"faster", {{}, [](TForm1& f) { return f.UpDown1.value() == 7; }}},
        {"slower", {{}, [](TForm1& f) { return f.UpDown1.value() == 5; }}},
        {"more-rockets", {{}, [](TForm1& f) { return f.UpDown2.value() == 7; }}},
        {"fewer-rockets", {{}, [](TForm1& f) { return f.UpDown2.value() == 5; }}},
        {"full-screen", {{}, [](TForm1& f) { return f.Views.FullScreen(); }}},
        {"back-to-window", {fullScreen, [](TForm1& f) { return !f.Views.FullScreen(); }}},
        {"fit", {{}, [](TForm1& f) { return f.Views.ScaleMode() == Uoskeva::TScaleMode::Fit; }}},
        {"zoom-in",
         {{}, [](TForm1& f) { return f.Views.Zoom() == std::min(2, f.Views.MaxZoom()); }}},
        {"zoom-out", {zoom2, [](TForm1& f) { return f.Views.Zoom() == 1; }}},
        {"actual-size", {zoom2, [](TForm1& f) { return f.Views.Zoom() == 1; }}},
        {"sound", {{}, [](TForm1& f) { return f.Session.Sound().IsOn(); }}},
        {"countdown", {{}, [](TForm1& f) { return f.CountdownShow.IsOn(); }}},
        {"greeting", {{}, Asking}},
        {"quit", {{}, [](TForm1& f) { return !f.isVisible(); }}},
    };
    return cases;
}

// As the program reads --press: its settings are applied before the case sets the scene.
void ReadPressOption(TForm1& form, std::string_view key) {
    const auto parsed =
        Uoskeva::ParseOptions(CommandLine({"--press", ("0:" + std::string(key)).c_str()}));
    ASSERT_TRUE(std::holds_alternative<Uoskeva::TShowOptions>(parsed)) << key;
    Uoskeva::ApplyOptions(form.Session, form.Views, std::get<Uoskeva::TShowOptions>(parsed));
}

void ExpectDone(const std::string& id, const std::string& way,
                const std::function<void(TForm1&)>& act,
                const std::function<void(TForm1&)>& prepare = {}) {
    SCOPED_TRACE(id + " by " + way);
    const TRowCase& c = WindowCases().at(id);
    auto form = ActiveForm();
    if (prepare) prepare(*form);
    if (c.Before) c.Before(*form);
    act(*form);
    EXPECT_TRUE(PumpUntil([&] { return c.Done(*form); }));
    if (Asking(*form)) form->GreetingDialog.Dialog()->reject();
}

TEST(ActionTable, EveryRowOfTheWindowRunsByEachKeyByItsMenuEntryAndByAPress) {
    TForm1 probe;
    for (const TActionRow& row : ActionTable()) {
        const std::string id(row.Id);
        if (!probe.Session.Actions().Offered(row)) continue;
        ASSERT_TRUE(WindowCases().contains(id)) << "no case tells what " << id << " does";
        for (const std::string_view key : row.Keys) {
            if (key.empty()) continue;
            ExpectDone(id, "key " + std::string(key), [key](TForm1&) { PressKey(key); });
            ExpectDone(
                id, "--press " + std::string(key),
                [](TForm1& f) { Uoskeva::StartPressesLive(f.Session, f); },
                [key](TForm1& f) { ReadPressOption(f, key); });
        }
        ExpectDone(id, "menu", [&row](TForm1& f) {
            QAction* entry = MenuEntry(f, row.Label);
            ASSERT_NE(entry, nullptr);
            entry->trigger();
        });
    }
}

// The window's menu is the table in its order, without the rows only the page carries out,
// each entry with the table's keys and a line between sections.
TEST(ActionTable, TheWindowsMenuIsTheTableWithoutThePagesOwnRows) {
    TForm1 form;
    const QList<QAction*> entries = form.Actions.ContextMenu().actions();
    qsizetype at = 0;
    std::set<std::string> left;
    const TActionRow* previous = nullptr;
    for (const TActionRow& row : ActionTable()) {
        if (!form.Session.Actions().Offered(row)) {
            left.emplace(row.Id);
            continue;
        }
        if (previous && previous->Section != row.Section) {
            ASSERT_LT(at, entries.size());
            EXPECT_TRUE(entries[at++]->isSeparator()) << "before " << row.Id;
        }
        previous = &row;
        ASSERT_LT(at, entries.size());
        const QAction& entry = *entries[at++];
        EXPECT_EQ(entry.text().toStdString(), row.Label);
        EXPECT_EQ(entry.isCheckable(), row.Toggle) << row.Id;
        QList<QKeySequence> keys;
        for (const std::string_view key : row.Keys)
            if (!key.empty()) keys.append(KeyOf(key));
        EXPECT_EQ(entry.shortcuts(), keys) << row.Id;
    }
    EXPECT_EQ(at, entries.size());
    EXPECT_EQ(left, (std::set<std::string>{"share", "save-video"}));
}

// A key the table writes in a way Qt reads as another key would never fire; a key given to two
// rows would fire neither.
TEST(ActionTable, EachKeyIsOneRowsAndQtReadsItAsTheTableWritesIt) {
    std::set<std::string_view> ids;
    for (const TActionRow& row : ActionTable()) {
        EXPECT_TRUE(ids.insert(row.Id).second) << row.Id << " twice";
        for (const std::string_view key : row.Keys) {
            if (key.empty()) continue;
            const QKeySequence read = KeyOf(key);
            EXPECT_EQ(read.count(), 1) << key;
            EXPECT_EQ(read.toString(QKeySequence::PortableText).toStdString(), key);
            EXPECT_EQ(Uoskeva::RowForKey(key), &row) << key;
            EXPECT_EQ(
                Uoskeva::RowForKey(
                    QString::fromUtf8(key.data(), qsizetype(key.size())).toLower().toStdString()),
                &row)
                << key << " in lower case";
        }
    }
    EXPECT_EQ(Uoskeva::RowForKey(""), nullptr);
    EXPECT_EQ(Uoskeva::RowForKey("Q"), nullptr);
    EXPECT_EQ(Uoskeva::RowById("save-video")->Label, "Save video…");
}

} // namespace
