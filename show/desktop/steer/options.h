#pragma once
// The command line's spelling of the show's options: read by the rows of the table of
// options, with what only a command line has (--help, --version, the screen saver's window
// from the environment, the recording's companions).

#include "core/options/show_options.h"

#include <QStringList>

#include <string>
#include <variant>

namespace Uoskeva {

// What to do instead of starting the show: print Text to stdout (--help, --version) and exit
// 0, or print it to stderr (a bad option or value, one line naming it) and exit 2.
struct TOptionsExit {
    std::string Text;
    int ExitCode = 0;
};

// Arguments as the program got them, program name first.
std::variant<TShowOptions, TOptionsExit> ParseOptions(const QStringList& arguments);

} // namespace Uoskeva
