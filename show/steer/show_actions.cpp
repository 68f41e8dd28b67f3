#include "show_actions.h"

#include "form.h"

namespace Uoskeva {

namespace {

using enum TMenuSection;

void AddButtons(TForm1& form) {
    TShowActions& actions = form.Actions;
    actions.Add(Show, "Voeux", Qt::Key_V, [&form] { form.Button3.click(); });
    actions.Add(Show, "Surprise", Qt::Key_S, [&form] { form.Button4.click(); });
    actions.AddToggle(
        Show, "Flashes", Qt::Key_F, [&form] { return form.CheckBox2.isChecked(); },
        [&form] { form.CheckBox2.click(); });
    actions.AddToggle(
        Show, "Trace", Qt::Key_T, [&form] { return form.CheckBox1.isChecked(); },
        [&form] { form.CheckBox1.click(); });
    actions.Add(Show, "Effacer traces", Qt::Key_E, [&form] { form.Button2.click(); });
}

// The spinner keeps its own limits: a step past the end changes nothing. Not stepUp or
// stepDown: they select the field's text, which then looks as if it had the keyboard.
void Step(QSpinBox& spinner, int32_t steps) {
    spinner.setValue(spinner.value() + steps * spinner.singleStep());
}

void AddSpinners(TForm1& form) {
    TShowActions& actions = form.Actions;
    QAction& faster = actions.Add(Show, "Faster", Qt::Key_Plus, [&form] { Step(form.UpDown1, 1); });
    // Where "+" needs Shift, the key that carries it works unshifted too.
    faster.setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    actions.Add(Show, "Slower", Qt::Key_Minus, [&form] { Step(form.UpDown1, -1); });
    actions.Add(Show, "More rockets", Qt::Key_BracketRight, [&form] { Step(form.UpDown2, 1); });
    actions.Add(Show, "Fewer rockets", Qt::Key_BracketLeft, [&form] { Step(form.UpDown2, -1); });
}

} // namespace

void AddShowControls(TForm1& form) {
    AddButtons(form);
    AddSpinners(form);
    // Closing the window alone would leave a full-screen view showing, and the show running.
    form.Actions.Add(Quit, "Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q), [&form] {
        form.SetFullScreen(false);
        form.Button1.click();
    });
}

} // namespace Uoskeva
