#pragma once
// Qt's own lines on standard error that say nothing to a user of the show.

namespace Uoskeva {

// Without a desktop session (as root, over ssh, in every recording of a script) Qt warns
// that XDG_RUNTIME_DIR is not set, on every start, and goes on with a private directory of
// its own. That one line is kept out; every other message of Qt still reaches the terminal.
// Before the application object is made.
void KeepOutUnsetRuntimeDirWarning();

// Held while the application object is made. Where no window can open (no display, or one
// that turns the program away), Qt aborts after five lines that advise reinstalling; the
// show ends instead with one line that names the display, and status 1, as it does for
// any other screen it cannot use. Qt's warnings of that moment are held back until the
// application stands, so a start that succeeds prints what it always printed.
class TApplicationStart {
  public:
    TApplicationStart();
    ~TApplicationStart();
    TApplicationStart(const TApplicationStart&) = delete;
    TApplicationStart& operator=(const TApplicationStart&) = delete;
};

} // namespace Uoskeva
