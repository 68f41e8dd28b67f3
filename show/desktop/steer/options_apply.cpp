#include "options_apply.h"

#include "key_press.h"
#include "live_presses.h"

namespace Uoskeva {

void ApplyOptions(const TSteered& steered, const TShowOptions& options) {
    if (steered.Views) steered.Views->SetScaleMode(options.Scale);
    ApplyOptions({steered.Show, steered.Sound, steered.Countdown}, options);
}

void ApplyOptions(TShowSession& session, TViewModes* views, const TShowOptions& options) {
    if (views) views->SetScaleMode(options.Scale);
    TShowOptions spelled = options;
    spelled.Presses = TablePresses(KeyPresses(options.Presses));
    session.ApplyOptions(spelled);
}

} // namespace Uoskeva
