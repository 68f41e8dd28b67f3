#pragma once
// The options' settings, given to the window's session once the window exists.

#include "core/session/session.h"
#include "desktop/present/fullscreen.h"

namespace Uoskeva {

// What every screen sets, the presses scheduled, and the window's scale; full screen and the
// screen saver decide how the window first shows, in main.
void ApplyOptions(TShowSession& session, TViewModes& views, const TShowOptions& options);

} // namespace Uoskeva
