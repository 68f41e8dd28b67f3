#pragma once
// The options' settings, given to the window once it exists.

#include "core/options/apply_options.h"
#include "core/session/session.h"
#include "steered.h"

namespace Uoskeva {

// What every screen sets, and the window's scale; full screen and the screen saver decide
// how the window first shows, in main.
void ApplyOptions(const TSteered& steered, const TShowOptions& options);

// The same for a whole session, with its presses in the spelling of the table of actions
// however the command line spelled them; `views` none in a recording.
void ApplyOptions(TShowSession& session, TViewModes* views, const TShowOptions& options);

} // namespace Uoskeva
