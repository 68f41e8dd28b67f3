// A long run of the show with the launcher at its own rhythm, "Trace" switched on and off and
// the sky clicked at random: no crash (the sanitizer build checks the memory), no pool ever holds
// more sprites than it has slots, at most one cloud at a time takes the large stars, and once
// launching stops every rocket pool comes back to rest by itself.

#include "core/newyear/click_launch.h"
#include "core/parts/launcher.h"
#include "core/parts/rocket_states.h"
#include "desktop/form.h"
#include "test_support.h"

#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

namespace {

using Sprites::TPool;
using Uoskeva::TForm1;

// The sanitizers slow the show down several times over (200 000 steps took 83 s); half the
// run there still sees every state of every pool hundreds of times.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t SoakSteps = 100'000;
#else
constexpr uint64_t SoakSteps = 200'000;
#endif
// The longest piece is a slow fountain: some 600 ticks rising, 3 hidden, at most 250 fading.
constexpr uint64_t SettleSteps = 2'000;

bool AllRocketPoolsIdle(const TForm1& form) {
    for (int32_t k = 1; k <= 8; ++k) {
        const TPool& pool = *form.Show.RocketPools().Pool(k);
        if (pool.State != 0 || pool.CountSprites() != 0) return false;
    }
    return true;
}

using TStatesSeen = std::array<bool, Uoskeva::RocketState::Count>;

void ExpectSoundPools(const TForm1& form, TStatesSeen& statesSeen) {
    int32_t marks = 0;
    for (int32_t k = 1; k <= 8; ++k) {
        const TPool& pool = *form.Show.RocketPools().Pool(k);
        ASSERT_EQ(TestSupport::DrawListFault(pool), "") << "pool " << k;
        ASSERT_GE(pool.State, 0) << "pool " << k;
        ASSERT_LT(pool.State, Uoskeva::RocketState::Count) << "pool " << k;
        statesSeen[static_cast<size_t>(pool.State)] = true;
        marks += form.Show.RocketPools().BigStarMark(k);
    }
    ASSERT_LE(marks, 1) << "two clouds with the large stars";
}

// A click somewhere on the sky, as a restless user gives them; it fires when a pool is free.
void ClickTheSky(Uoskeva::TShow& show, std::mt19937& user) {
    const auto x = static_cast<int32_t>(user() % Uoskeva::TShow::SceneWidth);
    const auto y = static_cast<int32_t>(user() % (Uoskeva::TShow::SceneHeight / 2));
    Uoskeva::LaunchAt(show, x, y);
}

class RocketSoakTest : public testing::Test {
  protected:
    RocketSoakTest() { Sprites::SeedStream(31); }

  private:
    TestSupport::TSavedStream SavedStream;
};

// On the show's simulated clock: six show steps per 16 ms frame, and a launch whenever the
// launcher's interval has passed. "Trace" is flipped about every 2 s of show time, the sky
// clicked about every 4 s.
TEST_F(RocketSoakTest, LongShowWithRandomTraceThenEveryPoolComesToRest) {
    TForm1 form(TForm1::TClock::Simulated);
    Uoskeva::TShowDriver& driver = form.Session;
    std::mt19937 user(4711); // the test's own choices leave the show's stream alone
    uint64_t launches = 0;
    driver.AfterEvent().Add([&launches](Uoskeva::TShowDriver::TEvent event) {
        if (event == Uoskeva::TShowDriver::TEvent::Launch) ++launches;
    });
    TStatesSeen statesSeen{};

    while (form.Show.StepsRun() < SoakSteps) {
        driver.Advance();
        if (user() % 128 == 0) form.CheckBox1.setChecked(!form.CheckBox1.isChecked());
        if (user() % 256 == 0) ClickTheSky(form.Show, user);
        ExpectSoundPools(form, statesSeen);
        if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(launches, SoakSteps / 2000) << "the launcher kept its rhythm";
    for (size_t state = 0; state < statesSeen.size(); ++state)
        EXPECT_TRUE(statesSeen[state]) << "no pool was ever in state " << state;

    const uint64_t stoppedAt = form.Show.StepsRun();
    while (!AllRocketPoolsIdle(form) && form.Show.StepsRun() - stoppedAt < SettleSteps)
        driver.FrameEvent();
    EXPECT_TRUE(AllRocketPoolsIdle(form))
        << "still busy " << form.Show.StepsRun() - stoppedAt << " steps after the last launch";
}

} // namespace
