#include "show_keys.h"

namespace Uoskeva {

namespace {

using enum TMenuSection;

// A toggle's entry is checked when `isOn`, and flips it.
void AddToggle(TShowActions& actions, TMenuSection section, const QString& text,
               const QKeySequence& key, std::function<bool()> isOn,
               std::function<void(bool)> setOn) {
    actions.AddToggle(section, text, key, isOn, [isOn, setOn] { setOn(!isOn()); });
}

void AddButtons(TShowActions& actions, TShow& show) {
    actions.Add(Show, "Voeux", Qt::Key_V, [&show] { show.StartGreeting(); });
    actions.Add(Show, "Surprise", Qt::Key_S, [&show] { show.StartSurprise(); });
    AddToggle(
        actions, Show, "Flashes", Qt::Key_F, [&show] { return show.Flashes(); },
        [&show](bool on) { show.SetFlashes(on); });
    AddToggle(
        actions, Show, "Trace", Qt::Key_T, [&show] { return show.Trace(); },
        [&show](bool on) { show.SetTrace(on); });
    actions.Add(Show, "Effacer traces", Qt::Key_E, [&show] { show.ClearTraces(); });
}

// The values keep their own limits: a step past the end changes nothing.
void AddSpinners(TShowActions& actions, TShow& show) {
    QAction& faster =
        actions.Add(Show, "Faster", Qt::Key_Plus, [&show] { show.SetSpeed(show.Speed() + 1); });
    // Where "+" needs Shift, the key that carries it works unshifted too.
    faster.setShortcuts({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    actions.Add(Show, "Slower", Qt::Key_Minus, [&show] { show.SetSpeed(show.Speed() - 1); });
    actions.Add(Show, "More rockets", Qt::Key_BracketRight,
                [&show] { show.SetRockets(show.Rockets() + 1); });
    actions.Add(Show, "Fewer rockets", Qt::Key_BracketLeft,
                [&show] { show.SetRockets(show.Rockets() - 1); });
}

// With no views (a recording) their keys are still known, and do nothing.
void AddFullScreen(TShowActions& actions, TViewModes* views) {
    AddToggle(
        actions, View, "Full screen", Qt::Key_F11, [views] { return views && views->FullScreen(); },
        [views](bool on) {
            if (views) views->SetFullScreen(on);
        });
    actions.Add(View, "Back to the window", Qt::Key_Escape, [views] {
        if (views) views->SetFullScreen(false);
    });
    AddToggle(
        actions, View, "Smooth fit (else whole pixels)", Qt::Key_W,
        [views] { return views && views->ScaleMode() == TScaleMode::Fit; },
        [views](bool fit) {
            if (views) views->SetScaleMode(fit ? TScaleMode::Fit : TScaleMode::Whole);
        });
    if (!views) return;
    views->OnNewView.Add([&actions](QWidget& view, bool ownWindow) {
        if (ownWindow) actions.AttachTo(view);
        actions.OpenMenuOnRightClick(view);
    });
}

void AddZoom(TShowActions& actions, TViewModes* views) {
    const auto zoomTo = [views](auto zoom) {
        return [views, zoom] {
            if (views) views->SetZoom(zoom(views->Zoom()));
        };
    };
    QAction& larger = actions.Add(View, "Zoom in", QKeySequence(Qt::CTRL | Qt::Key_Equal),
                                  zoomTo([](int32_t zoom) { return zoom + 1; }));
    // Where "=" and "+" share a key, with or without Shift.
    larger.setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    actions.Add(View, "Zoom out", QKeySequence(Qt::CTRL | Qt::Key_Minus),
                zoomTo([](int32_t zoom) { return zoom - 1; }));
    actions.Add(View, "Actual size", QKeySequence(Qt::CTRL | Qt::Key_0),
                zoomTo([](int32_t) { return 1; }));
}

void AddExtras(TShowActions& actions, TShowSound& sound, TCountdownShow& countdown) {
    AddToggle(
        actions, Extras, "Sound", Qt::Key_M, [&sound] { return sound.IsOn(); },
        [&sound](bool on) { sound.SetOn(on); });
    AddToggle(
        actions, Extras, "Countdown to midnight", Qt::Key_C,
        [&countdown] { return countdown.IsOn(); }, [&countdown](bool) { countdown.Toggle(); });
}

} // namespace

void AddKeysAndMenu(TShowActions& actions, const TSteered& steered) {
    AddButtons(actions, steered.Show);
    AddSpinners(actions, steered.Show);
    AddFullScreen(actions, steered.Views);
    AddZoom(actions, steered.Views);
    AddExtras(actions, steered.Sound, steered.Countdown);
    actions.Add(Quit, "Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q), steered.Quit);
}

} // namespace Uoskeva
