#include "window_screen.h"

namespace Uoskeva {

TWindowScreen::TWindowScreen(TShowActions& actions, TViewModes& views, TGreetingDialog& dialog,
                             std::function<void()> quit)
    : Actions(actions), Views(views) {
    const auto zoomTo = [&views](auto zoom) {
        return [&views, zoom] { views.SetZoom(zoom(views.Zoom())); };
    };
    Rows = {
        {"full-screen", [&views] { views.SetFullScreen(!views.FullScreen()); }},
        {"back-to-window", [&views] { views.SetFullScreen(false); }},
        {"fit",
         [&views] {
             const bool fit = views.ScaleMode() == TScaleMode::Fit;
             views.SetScaleMode(fit ? TScaleMode::Whole : TScaleMode::Fit);
         }},
        {"zoom-in", zoomTo([](int32_t zoom) { return zoom + 1; })},
        {"zoom-out", zoomTo([](int32_t zoom) { return zoom - 1; })},
        {"actual-size", zoomTo([](int32_t) { return 1; })},
        {"greeting", [&dialog] { dialog.Ask(); }},
        {"quit", std::move(quit)},
    };
    Actions.SetScreen(this);
}

TWindowScreen::~TWindowScreen() {
    Actions.SetScreen(nullptr);
}

bool TWindowScreen::CarriesOut(std::string_view id) const {
    return Rows.contains(id);
}

void TWindowScreen::CarryOut(std::string_view id) {
    if (const auto row = Rows.find(id); row != Rows.end()) row->second();
}

bool TWindowScreen::IsOn(std::string_view id) const {
    if (id == "full-screen") return Views.FullScreen();
    if (id == "fit") return Views.ScaleMode() == TScaleMode::Fit;
    return false;
}

} // namespace Uoskeva
