#pragma once
// The command line's settings, given to the window once it exists.

#include "options.h"

namespace Uoskeva {

class TForm1;

// Sets the controls each option names, so the bar shows what the show does; a setting equal
// to the default changes nothing and runs no handler.
void ApplyOptions(TForm1& form, const TShowOptions& options);

// Before the window is built: its rocket pools take their sizes from the random stream.
void SeedBeforeWindow(const TShowOptions& options);

} // namespace Uoskeva
