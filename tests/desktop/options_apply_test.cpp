// The command line's settings on a real window: the bar shows what the show does, and a
// seed makes the rocket pools the same from one start to the next.

#include "core/options/apply_options.h"
#include "core/parts/launcher.h"
#include "core/parts/tower.h"
#include "desktop/form.h"
#include "desktop/steer/options_apply.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Uoskeva::ApplyOptions;
using Uoskeva::TForm1;
using Uoskeva::TShowOptions;

// What the controls show, side by side with what the options ask of them.
struct TControls {
    int32_t Speed;
    int32_t Rockets;
    bool Trace;
    bool Flashes;
    Uoskeva::TScaleMode Scale;
    bool Sound;
    int32_t Volume;
    bool Countdown;
    bool operator==(const TControls&) const = default;
};

void PrintTo(const TControls& c, std::ostream* out) {
    *out << "speed " << c.Speed << ", rockets " << c.Rockets << ", trace " << c.Trace
         << ", flashes " << c.Flashes << ", scale " << static_cast<int>(c.Scale) << ", sound "
         << c.Sound << ", volume " << c.Volume << ", countdown " << c.Countdown;
}

TControls Shown(const TForm1& form) {
    return {form.UpDown1.value(),          form.UpDown2.value(),     form.CheckBox1.isChecked(),
            form.CheckBox2.isChecked(),    form.Views.ScaleMode(),   form.Session.Sound().IsOn(),
            form.Session.Sound().Volume(), form.CountdownShow.IsOn()};
}

TControls Asked(const TShowOptions& options) {
    return {options.Speed, options.Rockets, options.Trace,  options.Flashes,
            options.Scale, options.Sound,   options.Volume, options.Countdown};
}

// A window as it first comes up and the options' defaults must agree, or a start with no
// option would differ from the show the bar describes; applying them then changes nothing.
TEST(OptionsApply, DefaultsChangeNothing) {
    TForm1 form;
    const TShowOptions defaults;
    EXPECT_EQ(Shown(form), Asked(defaults)) << "a fresh window and the defaults disagree";
    ApplyOptions(form.Session, form.Views, defaults);
    EXPECT_EQ(Shown(form), Asked(defaults));
    EXPECT_FALSE(form.Show.Trace());
    EXPECT_EQ(form.Show.Stars().Pool().State, 1) << "the stars twinkle";
}

// The options go through the controls, so their handlers run as for a click.
TEST(OptionsApply, ControlsShowTheOptionsAndTheirHandlersRun) {
    TForm1 form;
    TShowOptions options;
    options.Speed = 0;
    options.Rockets = 8;
    options.Trace = true;
    options.Flashes = false;
    ApplyOptions(form.Session, form.Views, options);
    EXPECT_EQ(form.UpDown1.value(), 0);
    EXPECT_EQ(form.UpDown2.value(), 8);
    EXPECT_TRUE(form.CheckBox1.isChecked());
    EXPECT_TRUE(form.Show.Trace());
    EXPECT_FALSE(form.CheckBox2.isChecked());
    EXPECT_EQ(form.Show.Stars().Pool().State, 0);

    const uint64_t before = form.Show.StepsRun();
    form.Timer1Timer();
    EXPECT_EQ(form.Show.StepsRun(), before) << "speed 0 runs no step";
}

TEST(OptionsApply, CountdownStartsWithTheTimeGiven) {
    TForm1 form;
    ApplyOptions(form.Session, form.Views, TShowOptions{});
    EXPECT_FALSE(form.CountdownShow.IsOn());
    TShowOptions options;
    options.Countdown = true;
    options.CountdownTime = Uoskeva::TTimeOfDay{23, 59, 30};
    ApplyOptions(form.Session, form.Views, options);
    EXPECT_TRUE(form.CountdownShow.IsOn());
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(form.CountdownShow.Target()).time(),
              QTime(23, 59, 30));
}

std::vector<int32_t> RocketPoolSizes(const TForm1& form) {
    std::vector<int32_t> sizes;
    for (int32_t k = 1; k <= Uoskeva::RocketPoolCount; ++k)
        sizes.push_back(form.Show.RocketPools().Pool(k)->Count);
    return sizes;
}

TEST(OptionsApply, OneSeedBuildsTheSameRocketPools) {
    TShowOptions options;
    options.Seed = 2027;
    std::vector<std::vector<int32_t>> runs;
    for (const uint32_t seed : {2027u, 2027u, 1u}) {
        options.Seed = seed;
        Uoskeva::SeedBeforeWindow(options);
        const TForm1 form;
        runs.push_back(RocketPoolSizes(form));
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], runs[2]);
}

} // namespace
