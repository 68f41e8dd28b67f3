#pragma once
// What the command line asks of the show. Every default is the show as it starts with no
// option, so a program started plainly behaves exactly as one without a command line.

#include "key_press.h"
#include "present/scale_mode.h"
#include "record_options.h"
#include "show_values.h"

#include <QStringList>
#include <QTime>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Uoskeva {

struct TShowOptions {
    // The bar's controls.
    int32_t Speed = SpeedRange.Default;     // --speed N
    int32_t Rockets = RocketsRange.Default; // --rockets N
    bool Trace = TraceDefault;              // --trace
    bool Flashes = FlashesDefault;          // --no-flashes

    // How the scene reaches the screen.
    bool FullScreen = false;              // --fullscreen
    TScaleMode Scale = TScaleMode::Whole; // --scale whole|fit

    // Screen saver: draw into a window that someone else owns.
    bool Root = false;                // --root (the window in XSCREENSAVER_WINDOW when set)
    std::optional<uint64_t> WindowId; // --window-id ID, or XSCREENSAVER_WINDOW with --root

    // Sound.
    bool Sound = false;                   // --sound
    int32_t Volume = VolumeRange.Default; // --volume N

    // The New Year.
    bool Countdown = false;             // --countdown [HH:MM[:SS]]
    std::optional<QTime> CountdownTime; // none: the next New Year, local midnight
    std::optional<std::string> Zone;    // --zone Area/City: count on that zone's clock

    // The user's own words and year.
    std::vector<std::string> Greeting; // --greeting TEXT, one entry a character; none: the bar's
    std::optional<int32_t> Year;       // --year N, on the tower in place of its own

    // For repeatable captures and bug reports.
    std::optional<uint32_t> Seed; // --seed N

    // Keys pressed at chosen moments, in the window and in a recording.
    std::vector<TKeyPress> Presses; // --press SECONDS:KEY,...

    // A file instead of a window: the show filmed on a simulated clock.
    TRecordOptions Record; // --record FILE, --duration, --size, --fps, --start-time
    bool Recording() const { return !Record.Path.isEmpty(); }
};

// What to do instead of starting the show: print Text to stdout (--help, --version) and exit
// 0, or print it to stderr (a bad option or value, one line naming it) and exit 2.
struct TOptionsExit {
    std::string Text;
    int ExitCode = 0;
};

// Arguments as the program got them, program name first.
std::variant<TShowOptions, TOptionsExit> ParseOptions(const QStringList& arguments);

} // namespace Uoskeva
