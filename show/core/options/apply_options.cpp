#include "core/options/apply_options.h"

#include "core/newyear/countdown_zone.h"
#include "core/parts/launcher.h"

#include <sprites/tables.h>

namespace Uoskeva {

void ApplyOptions(const TSteeredShow& targets, const TShowOptions& options) {
    TShow& show = targets.Show;
    show.SetSpeed(options.Speed);
    show.SetRockets(options.Rockets);
    show.SetTrace(options.Trace);
    show.SetFlashes(options.Flashes);
    targets.Sound.SetVolume(options.Volume);
    targets.Sound.SetOn(options.Sound);
    targets.Countdown.SetZone(options.Zone);
    if (options.Countdown) targets.Countdown.Start(options.CountdownTime);
    ApplyYearOption(show, options, targets.Countdown.Now());
    if (!options.Greeting.empty()) show.OwnGreeting().SetWords(options.Greeting);
}

void ApplyYearOption(TShow& show, const TShowOptions& options, int64_t nowMs) {
    if (options.Year) {
        show.ShowYear(*options.Year);
        return;
    }
    if (!options.Countdown) return;
    // The tower carries only the years --year takes: past 9999 it keeps the year it has.
    const int32_t coming = ComingYear(nowMs, options.Zone);
    if (coming >= YearRange.Min && coming <= YearRange.Max) show.ShowYear(coming);
}

// Both sources of chance, or two runs with one seed would still differ once fountains rise.
void SeedBeforeWindow(const TShowOptions& options) {
    if (!options.Seed) return;
    Sprites::SeedStream(*options.Seed);
    SeedStartAngles(*options.Seed);
}

} // namespace Uoskeva
