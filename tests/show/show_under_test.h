#pragma once
// A show with no window, as the tests of its parts drive it: a simulated clock that only
// moves when a test steps it, and the show on it.

#include "sim_clock.h"

#include <memory>

struct TShowUnderTest {
    Uoskeva::TSimulatedClock Clock;
    Uoskeva::TShow Show{Clock};
};
