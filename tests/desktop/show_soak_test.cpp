// A long show with a restless user (restless_user.h): every control pressed, changed or typed
// into at random moments, the window resized, while the launcher keeps the rocket pools busy.
// Nothing may crash (the sanitizer build checks the memory), and once the user stops, every
// part of the show comes back to rest by itself.

#include "core/parts/greeting.h"
#include "core/parts/launcher.h"
#include "core/parts/tower.h"
#include "desktop/form.h"
#include "restless_user.h"

#include <sprites/sprite.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

namespace {

using RestlessUser::TRestlessUser;
using Uoskeva::TForm1;

// Under the sanitizers, or unoptimised, the show runs several times slower; half the soak
// there still presses every control some twenty times.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr uint64_t SoakSteps = 150'000;
#else
constexpr uint64_t SoakSteps = 300'000;
#endif
// Longer than a greeting (about 2200 ticks) and a flight of the tower (about 3000).
constexpr uint64_t SettleSteps = 6'000;
// About every 2.5 s of show time, so that every act comes round some twenty times.
constexpr int32_t MeanEventsPerAct = 150;

// What the show did during the soak, so that a soak in which nothing happened cannot pass.
struct TShowLog {
    int32_t Flights = 0;
    int32_t GreetingsStood = 0;
    int32_t BusyRocketPools = 0;
    int32_t LastTowerState = 0;
    int32_t LastLetterState = 0;

    void Watch(const TForm1& form) {
        if (LastTowerState == 0 && form.Show.Tower().Pool().State == 1) ++Flights;
        if (LastLetterState != 3 && form.Show.Greeting().Letters().State == 3) ++GreetingsStood;
        LastTowerState = form.Show.Tower().Pool().State;
        LastLetterState = form.Show.Greeting().Letters().State;
        for (int32_t k = 1; k <= Uoskeva::RocketPoolCount; ++k)
            if (form.Show.RocketPools().Pool(k)->State != 0) ++BusyRocketPools;
    }
};

bool Shown(const Sprites::TSprite& s) {
    return Sprites::TestBit(Sprites::SpriteFlag::Shown, s.Flags);
}

int32_t TowerDecors(const Sprites::TAlbum& album, int32_t left, int32_t top) {
    int32_t found = 0;
    for (const auto& [name, decor] : album.Decors)
        if (name == "DEIFFEL" && decor->Place.Left == left && decor->Place.Top == top) ++found;
    return found;
}

void ExpectShowAtRest(const TForm1& form) {
    EXPECT_EQ(form.Show.Greeting().Letters().State, 0);
    for (int32_t j = 1; j <= form.Show.Greeting().Letters().Count; ++j)
        EXPECT_FALSE(form.Show.Greeting().Letters().IsActive(j)) << "letter " << j;
    EXPECT_EQ(form.Show.Tower().Pool().State, 0);
    EXPECT_EQ(TowerDecors(*form.Show.Album(), form.Show.Tower().X(), form.Show.Tower().Y()), 1);
    for (int32_t j = 1; j <= form.Show.Stars().Pool().Count; ++j)
        EXPECT_TRUE(Shown(*form.Show.Stars().Pool().GetSprite(j))) << "star " << j;
    EXPECT_GT(form.Session.SimulatedClock()->LaunchIntervalMs(), 0)
        << "the launcher still has its next turn";
}

TEST(ShowSoak, RestlessUserForALongShowThenEverythingComesToRest) {
    Sprites::SeedStream(31);
    TForm1 form(TForm1::TClock::Simulated);
    Uoskeva::TShowDriver& driver = form.Session;
    TRestlessUser user(20240101, form.size(), MeanEventsPerAct);
    TShowLog log;

    // Speed 0 runs no step; the bound on events keeps a long stretch of it from hanging.
    for (uint64_t events = 0; form.Show.StepsRun() < SoakSteps && events < 4 * SoakSteps;
         ++events) {
        user.MaybeAct(form);
        driver.Advance();
        log.Watch(form);
    }
    ASSERT_GE(form.Show.StepsRun(), SoakSteps);
    for (size_t act = 0; act < user.Acts.size(); ++act)
        EXPECT_GE(user.Acts[act], 5u) << TRestlessUser::ActNames[act];
    EXPECT_GE(log.Flights, 5);
    EXPECT_GE(log.GreetingsStood, 5);
    EXPECT_GT(log.BusyRocketPools, 0);

    form.UpDown1.setValue(6);
    const uint64_t settled = form.Show.StepsRun() + SettleSteps;
    while (form.Show.StepsRun() < settled)
        driver.Advance();
    ExpectShowAtRest(form);
}

} // namespace
