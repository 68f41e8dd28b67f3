#include "fullscreen_keys.h"

#include "form.h"

namespace Uoskeva {

namespace {

using enum TMenuSection;

void AddFullScreen(TForm1& form) {
    TViewModes& views = form.Views;
    form.Actions.AddToggle(
        View, "Full screen", Qt::Key_F11, [&views] { return views.FullScreen(); },
        [&views] { views.SetFullScreen(!views.FullScreen()); });
    form.Actions.Add(View, "Back to the window", Qt::Key_Escape,
                     [&views] { views.SetFullScreen(false); });
    form.Actions.AddToggle(
        View, "Smooth fit (else whole pixels)", Qt::Key_W,
        [&views] { return views.ScaleMode() == TScaleMode::Fit; },
        [&views] {
            views.SetScaleMode(views.ScaleMode() == TScaleMode::Fit ? TScaleMode::Whole
                                                                    : TScaleMode::Fit);
        });
    views.OnNewView = [&form](QWidget& view, bool ownWindow) {
        if (ownWindow) form.Actions.AttachTo(view);
        form.Actions.OpenMenuOnRightClick(view);
    };
}

void AddZoom(TForm1& form) {
    TViewModes& views = form.Views;
    QAction& larger = form.Actions.Add(View, "Zoom in", QKeySequence(Qt::CTRL | Qt::Key_Equal),
                                       [&views] { views.SetZoom(views.Zoom() + 1); });
    // Where "=" and "+" share a key, with or without Shift.
    larger.setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    form.Actions.Add(View, "Zoom out", QKeySequence(Qt::CTRL | Qt::Key_Minus),
                     [&views] { views.SetZoom(views.Zoom() - 1); });
    form.Actions.Add(View, "Actual size", QKeySequence(Qt::CTRL | Qt::Key_0),
                     [&views] { views.SetZoom(1); });
}

} // namespace

void AddViewControls(TForm1& form) {
    AddFullScreen(form);
    AddZoom(form);
}

} // namespace Uoskeva
