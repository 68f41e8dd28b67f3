#pragma once
// --record: the show filmed into a file on a simulated clock, as fast as it can be drawn and
// encoded, instead of played in a window.

#include "desktop/steer/options.h"

namespace Uoskeva::Record {

// Needs the application object (any platform: nothing is shown). Returns the exit status:
// 0, 1 when the file cannot be written, 2 for a key of --press that the show does not have.
int RecordShow(const TShowOptions& options);

} // namespace Uoskeva::Record
