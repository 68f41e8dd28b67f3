#pragma once
// What the user asks of the show, by the command line or by a link. Every default is the show
// as it starts with no option, so a program started plainly behaves exactly as one without.

#include "core/newyear/wall_time.h"
#include "core/scale_mode.h"
#include "core/show_values.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Uoskeva {

// A key pressed at a chosen moment of the show, as the keys table writes it (V, +, F11, Ctrl+Q).
struct TPress {
    int64_t AtMs = 0; // from the start of the show
    std::string Key;
    bool operator==(const TPress&) const = default;
};

enum class TRecordFormat { Mp4, Webm, Gif, Png };

struct TPictureSize {
    int32_t Width = 0;
    int32_t Height = 0;
    bool operator==(const TPictureSize&) const = default;
};

inline constexpr int32_t SmallestSide = 16;
inline constexpr int32_t LargestSide = 7680;
inline constexpr int64_t LongestRecordingMs = 24 * 3600 * 1000LL;
inline constexpr int32_t HighestFps = 120;
// A GIF stores each picture's delay in hundredths of a second, and browsers and most players
// show a delay of 0 or 1 as 10: above 50 pictures a second some delays would be 1, and the
// file would play several times too slowly (above 100, two pictures would share a moment).
inline constexpr int32_t HighestGifFps = 50;

struct TRecordOptions {
    std::string Path; // --record FILE; empty: the show plays in its window
    TRecordFormat Format = TRecordFormat::Mp4;
    double Seconds = 10.0;               // --duration SECONDS; a link's still picture too
    TPictureSize Size{1920, 1080};       // --size WxH
    bool BareScene = false;              // --size scene: the scene's own pixels, unscaled
    int32_t Fps = 30;                    // --fps N
    std::optional<TTimeOfDay> StartTime; // --start-time HH:MM:SS: the simulated clock's start
};

struct TShowOptions {
    // The bar's controls.
    int32_t Speed = SpeedRange.Default;
    int32_t Rockets = RocketsRange.Default;
    bool Trace = TraceDefault;
    bool Flashes = FlashesDefault;

    // How the scene reaches the screen.
    bool FullScreen = false;
    TScaleMode Scale = TScaleMode::Whole;

    // Screen saver: draw into a window that someone else owns.
    bool Root = false;                // the window in XSCREENSAVER_WINDOW when set
    std::optional<uint64_t> WindowId; // or XSCREENSAVER_WINDOW with Root

    // Sound.
    bool Sound = false;
    int32_t Volume = VolumeRange.Default;

    // The New Year.
    bool Countdown = false;
    std::optional<TTimeOfDay> CountdownTime; // none: the next New Year, local midnight
    std::optional<std::string> Zone;         // count on that zone's clock

    // The user's own words and year.
    std::vector<std::string> Greeting; // one entry a character; none: the bar's words
    std::optional<int32_t> Year;       // on the tower in place of its own

    // For repeatable captures and bug reports.
    std::optional<uint32_t> Seed;

    // Keys pressed at chosen moments, in the window, in a recording and on the page.
    std::vector<TPress> Presses;

    // A file instead of a window: the show filmed on a simulated clock.
    TRecordOptions Record;
    bool Recording() const { return !Record.Path.empty(); }

    // A page's still picture: the end of Record.Seconds of the show on a simulated clock.
    bool Still = false;
};

} // namespace Uoskeva
