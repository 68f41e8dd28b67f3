#pragma once
// What the options set, the same on every screen: the bar's values, the sound, the countdown,
// the user's words and year. What only a screen has (its scale, full screen, the screen
// saver's window) its host sets.

#include "core/newyear/countdown_show.h"
#include "core/options/show_options.h"
#include "core/options/steered_show.h"
#include "core/show.h"
#include "core/sound/show_sound.h"

#include <cstdint>

namespace Uoskeva {

// Sets the values each option names; a setting equal to the default changes nothing and
// runs no handler.
void ApplyOptions(const TSteeredShow& targets, const TShowOptions& options);

// The year given on the tower, or with a countdown alone the year that the countdown's New
// Year begins at NowMs (on the zone's clock when a zone is given), when a year given would
// be taken.
void ApplyYearOption(TShow& show, const TShowOptions& options, int64_t nowMs);

// Before the show is made: its rocket pools take their sizes from the random stream.
void SeedBeforeWindow(const TShowOptions& options);

} // namespace Uoskeva
