#pragma once
// Every key and context-menu entry of the show, registered in one place: the bar's buttons,
// check boxes and spinners, the views (full screen, scale mode, zoom), sound, the countdown,
// and quitting.

#include "keys_menu.h"
#include "steered.h"

namespace Uoskeva {

void AddKeysAndMenu(TShowActions& actions, const TSteered& steered);

} // namespace Uoskeva
