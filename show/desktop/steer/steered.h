#pragma once
// What the keys, the context menu and the command line steer: the show, its sound, the views
// that present it, the countdown, and the way out. The window's session hands it over; in a
// recording it has no views.

#include "core/newyear/countdown_show.h"
#include "core/show.h"
#include "core/sound/show_sound.h"
#include "desktop/present/fullscreen.h"

#include <functional>

namespace Uoskeva {

struct TSteered {
    TShow& Show;
    TShowSound& Sound;
    // None in a recording: the keys of the views do nothing there.
    TViewModes* Views;
    TCountdownShow& Countdown;
    std::function<void()> Quit;
};

} // namespace Uoskeva
