#pragma once
// The command line's settings, given to the window once it exists.

#include "options.h"
#include "steered.h"

namespace Uoskeva {

// Sets the values each option names on the show, whose bar shows them; a setting equal to
// the default changes nothing and runs no handler.
void ApplyOptions(const TSteered& steered, const TShowOptions& options);

// --year N on the tower, or with --countdown alone the year that the countdown's New Year
// begins at NowMs (on the zone's clock when --zone is given), when --year would take it.
void ApplyYearOption(TShow& show, const TShowOptions& options, int64_t nowMs);

// Before the window is built: its rocket pools take their sizes from the random stream.
void SeedBeforeWindow(const TShowOptions& options);

} // namespace Uoskeva
