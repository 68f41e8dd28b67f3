#pragma once
// --record: the show filmed into a file on a simulated clock, as fast as it can be drawn and
// encoded, instead of played in a window.

#include "core/options/show_options.h"

namespace Uoskeva::Record {

// Needs the application object (any platform: nothing is shown). Returns the exit status:
// 0, or 1 when the file cannot be written.
int RecordShow(const TShowOptions& options);

} // namespace Uoskeva::Record
