#include "options_apply.h"

#include "form.h"

#include "tables.h"

namespace Uoskeva {

void ApplyOptions(TForm1& form, const TShowOptions& options) {
    form.UpDown1.setValue(options.Speed);
    form.UpDown2.setValue(options.Rockets);
    form.CheckBox1.setChecked(options.Trace);
    form.CheckBox2.setChecked(options.Flashes);
    ApplyCountdownOption(form, options);
    // Each further setting (full screen and scale, sound) joins here as one call.
}

void SeedBeforeWindow(const TShowOptions& options) {
    if (options.Seed) Sprites::SeedStream(*options.Seed);
}

} // namespace Uoskeva
