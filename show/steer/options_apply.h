#pragma once
// The command line's settings, given to the window once it exists.

#include "options.h"
#include "steered.h"

namespace Uoskeva {

// Sets the values each option names on the show, whose bar shows them; a setting equal to
// the default changes nothing and runs no handler.
void ApplyOptions(const TSteered& steered, const TShowOptions& options);

// Before the window is built: its rocket pools take their sizes from the random stream.
void SeedBeforeWindow(const TShowOptions& options);

} // namespace Uoskeva
