#include "options_apply.h"

#include "form.h"
#include "own_greeting.h"
#include "start_angle.h"
#include "tower_year.h"

#include "tables.h"

namespace Uoskeva {

void ApplyOptions(TForm1& form, const TShowOptions& options) {
    form.UpDown1.setValue(options.Speed);
    form.UpDown2.setValue(options.Rockets);
    form.CheckBox1.setChecked(options.Trace);
    form.CheckBox2.setChecked(options.Flashes);
    form.Views.SetScaleMode(options.Scale);
    form.Sound.SetVolume(options.Volume);
    form.Sound.SetOn(options.Sound);
    ApplyCountdownOption(form, options);
    ApplyYearOption(form, options); // after the countdown, whose coming year it may show
    ApplyGreetingOption(form, options);
    // Each further setting joins here as one call. Full screen and the screen saver decide
    // how the window first shows, in main.
}

// Both sources of chance, or two runs with one seed would still differ once fountains rise.
void SeedBeforeWindow(const TShowOptions& options) {
    if (!options.Seed) return;
    Sprites::SeedStream(*options.Seed);
    SeedStartAngles(*options.Seed);
}

} // namespace Uoskeva
