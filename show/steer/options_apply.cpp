#include "options_apply.h"

namespace Uoskeva {

void ApplyOptions(const TSteered& steered, const TShowOptions& options) {
    if (steered.Views) steered.Views->SetScaleMode(options.Scale);
    ApplyOptions({steered.Show, steered.Sound, steered.Countdown}, options);
}

} // namespace Uoskeva
