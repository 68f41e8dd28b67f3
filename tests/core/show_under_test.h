#pragma once
// A show with no window, as the tests of its parts drive it: the show's driver on its
// simulated clock, which only moves when a test steps it, and the show and clock it holds.

#include "core/show_driver.h"

struct TShowUnderTest {
    Uoskeva::TShowDriver Driver;
    Uoskeva::TShow& Show = Driver.Show();
    const Uoskeva::TSimulatedClock& Clock = *Driver.SimulatedClock();
};
