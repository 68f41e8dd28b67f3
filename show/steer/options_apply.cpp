#include "options_apply.h"

#include "newyear/countdown_zone.h"
#include "parts/launcher.h"

#include <sprites/tables.h>

namespace Uoskeva {

void ApplyOptions(const TSteered& steered, const TShowOptions& options) {
    TShow& show = steered.Show;
    show.SetSpeed(options.Speed);
    show.SetRockets(options.Rockets);
    show.SetTrace(options.Trace);
    show.SetFlashes(options.Flashes);
    if (steered.Views) steered.Views->SetScaleMode(options.Scale);
    steered.Sound.SetVolume(options.Volume);
    steered.Sound.SetOn(options.Sound);
    steered.Countdown.SetZone(options.Zone);
    if (options.Countdown) steered.Countdown.Start(options.CountdownTime);
    ApplyYearOption(show, options, steered.Countdown.Now());
    if (!options.Greeting.empty()) show.OwnGreeting().SetWords(options.Greeting);
    // Each further setting joins here as one call. Full screen and the screen saver decide
    // how the window first shows, in main.
}

void ApplyYearOption(TShow& show, const TShowOptions& options, int64_t nowMs) {
    if (options.Year)
        show.ShowYear(*options.Year);
    else if (options.Countdown)
        show.ShowYear(ComingYear(nowMs, options.Zone));
}

// Both sources of chance, or two runs with one seed would still differ once fountains rise.
void SeedBeforeWindow(const TShowOptions& options) {
    if (!options.Seed) return;
    Sprites::SeedStream(*options.Seed);
    SeedStartAngles(*options.Seed);
}

} // namespace Uoskeva
