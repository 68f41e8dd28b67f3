#pragma once
// Qt's own lines on standard error that say nothing to a user of the show.

namespace Uoskeva {

// Without a desktop session (as root, over ssh, in every recording of a script) Qt warns
// that XDG_RUNTIME_DIR is not set, on every start, and goes on with a private directory of
// its own. That one line is kept out; every other message of Qt still reaches the terminal.
// Before the application object is made.
void KeepOutUnsetRuntimeDirWarning();

} // namespace Uoskeva
