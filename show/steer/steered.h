#pragma once
// What the keys, the context menu and the command line steer: the show, the views that
// present it, the countdown, and the way out. The window hands it over; a recording makes
// its own, with no views.

#include "newyear/countdown_show.h"
#include "present/fullscreen.h"
#include "show.h"

#include <functional>

namespace Uoskeva {

struct TSteered {
    TShow& Show;
    // None in a recording: the keys of the views do nothing there.
    TViewModes* Views;
    TCountdownShow& Countdown;
    std::function<void()> Quit;
};

} // namespace Uoskeva
