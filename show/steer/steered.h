#pragma once
// What the keys, the context menu and the command line steer: the show, the views that
// present it, the countdown, and the window's way out. The window hands it over.

#include "newyear/countdown_show.h"
#include "present/fullscreen.h"
#include "show.h"

#include <functional>

namespace Uoskeva {

struct TSteered {
    TShow& Show;
    TViewModes& Views;
    TCountdownShow& Countdown;
    std::function<void()> Quit;
};

} // namespace Uoskeva
