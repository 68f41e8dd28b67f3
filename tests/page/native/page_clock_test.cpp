// The page's clock after a hidden spell: a browser sends no display frames to a hidden tab,
// and when it is shown again the show goes on from where it stood, one frame event for the
// first frame back and at most one launch, as the desktop's timers coalesce what they missed.

#include "core/show_driver.h"
#include "page/page_clock.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sprites/tables.h>

#include <cstdint>

namespace {

using Uoskeva::TShowDriver;
using Uoskeva::Web::TPageClock;

struct TCounted {
    int64_t Launches = 0;
    int64_t Frames = 0;
};

TEST(PageClock, AfterAHiddenSpellTheShowDoesNotRushToCatchUp) {
    TestSupport::TSavedStream saved;
    Sprites::SeedStream(7);
    TPageClock clock;
    TShowDriver driver(clock);
    TCounted counted;
    driver.AfterEvent().Add([&counted](TShowDriver::TEvent event) {
        ++(event == TShowDriver::TEvent::Launch ? counted.Launches : counted.Frames);
    });
    double now = 1000;
    for (int frame = 0; frame < 120; ++frame, now += 16.7)
        clock.Frame(driver, now);
    EXPECT_EQ(counted.Frames, 120);
    EXPECT_GT(counted.Launches, 0) << "the launcher kept its rhythm while shown";

    const TCounted before = counted;
    const uint64_t steps = driver.Show().StepsRun();
    now += 10 * 60 * 1000; // ten minutes behind another tab
    EXPECT_TRUE(clock.Frame(driver, now));
    EXPECT_EQ(counted.Frames - before.Frames, 1);
    EXPECT_LE(counted.Launches - before.Launches, 1);
    EXPECT_EQ(driver.Show().StepsRun() - steps, uint64_t(driver.Show().Speed()));

    // And then the same pace as before.
    for (int frame = 0; frame < 60; ++frame)
        clock.Frame(driver, now += 16.7);
    EXPECT_EQ(counted.Frames - before.Frames, 61);
}

} // namespace
