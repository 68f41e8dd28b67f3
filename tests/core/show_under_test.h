#pragma once
// A show with no window, as the tests of its parts drive it: the show's driver on its
// simulated clock, which only moves when a test steps it, and the show and clock it holds.

#include "core/show_driver.h"
#include "test_support.h"

#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

struct TShowUnderTest {
    Uoskeva::TShowDriver Driver;
    Uoskeva::TShow& Show = Driver.Show();
    const Uoskeva::TSimulatedClock& Clock = *Driver.SimulatedClock();
};

// A fixture's show made on the stream seeded with Seed, so that every test of the fixture
// sees the same draws; other tests of the binary find the shared stream as it was.
class TSeededShowTest : public testing::Test {
  protected:
    explicit TSeededShowTest(uint32_t seed) : Run(MadeOnSeed(seed)), Show(&Run->Show) {}

    // Declared first: saved before the seed is sown, given back after the show is gone.
    TestSupport::TSavedStream SavedStream;
    std::unique_ptr<TShowUnderTest> Run;
    Uoskeva::TShow* const Show; // Run's show

  private:
    static std::unique_ptr<TShowUnderTest> MadeOnSeed(uint32_t seed) {
        Sprites::SeedStream(seed);
        return std::make_unique<TShowUnderTest>();
    }
};
