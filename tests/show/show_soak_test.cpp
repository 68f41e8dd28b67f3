// A long show with a restless user: every control pressed or changed at random moments while
// the launcher keeps the rocket pools busy. Nothing may crash (the sanitizer build checks the
// memory), and once the user stops, every part of the show comes back to rest by itself.

#include "form.h"

#include <sprites/sprite.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

namespace {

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
constexpr uint64_t StepsPerLaunch = 20;

// The user's moments and choices come from a generator of the test's own, so that the show's
// shared random stream is read only by the show.
class TRestlessUser {
  public:
    explicit TRestlessUser(uint32_t seed) : Generator(seed) {}

    // About once every 150 timer events, some 1200 show steps at the mean speed.
    void MaybeAct(TForm1& form) {
        if (Pick(0, 149) != 0) return;
        const int32_t control = Pick(0, 6);
        ++Presses[static_cast<size_t>(control)];
        switch (control) {
        case 0:
            form.Button3.click();
            break; // "Voeux"
        case 1:
            form.Button4.click();
            break; // "Surprise"
        case 2:
            form.CheckBox2.click();
            break; // "Flashes"
        case 3:
            form.CheckBox1.click();
            break; // "Trace"
        case 4:
            form.Button2.click();
            break; // "Effacer traces"
        case 5:
            form.UpDown1.setValue(Pick(0, 16));
            break;
        default:
            form.UpDown2.setValue(Pick(3, 8));
            break;
        }
    }

    std::array<int32_t, 7> Presses{};

  private:
    int32_t Pick(int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(Generator);
    }
    std::mt19937 Generator;
};

class TSoak {
  public:
    explicit TSoak(TForm1& form) : Form(form) {}

    // One event of Timer1, and the launcher about every 20 show steps.
    void TimerEvent() {
        Form.Timer1Timer();
        while (Form.Show.StepsRun >= NextLaunch) {
            Form.Timer2Timer();
            NextLaunch += StepsPerLaunch;
        }
    }

  private:
    TForm1& Form;
    uint64_t NextLaunch = StepsPerLaunch;
};

// What the show did during the soak, so that a soak in which nothing happened cannot pass.
struct TShowLog {
    int32_t Flights = 0;
    int32_t GreetingsStood = 0;
    int32_t BusyRocketPools = 0;
    int32_t LastTowerState = 0;
    int32_t LastLetterState = 0;

    void Watch(const TForm1& form) {
        if (LastTowerState == 0 && form.Show.TowerPool->State == 1) ++Flights;
        if (LastLetterState != 3 && form.Show.LetterPool->State == 3) ++GreetingsStood;
        LastTowerState = form.Show.TowerPool->State;
        LastLetterState = form.Show.LetterPool->State;
        for (size_t k = 1; k < form.Show.RocketPools.size(); ++k)
            if (form.Show.RocketPools[k]->State != 0) ++BusyRocketPools;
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
    EXPECT_EQ(form.Show.LetterPool->State, 0);
    for (int32_t j = 1; j <= form.Show.LetterPool->Count; ++j)
        EXPECT_FALSE(form.Show.LetterPool->IsActive(j)) << "letter " << j;
    EXPECT_EQ(form.Show.TowerPool->State, 0);
    EXPECT_EQ(TowerDecors(*form.Show.Album, form.Show.TowerX, form.Show.TowerY), 1);
    for (int32_t j = 1; j <= form.Show.StarPool->Count; ++j)
        EXPECT_TRUE(Shown(*form.Show.StarPool->GetSprite(j))) << "star " << j;
    EXPECT_TRUE(form.Timer1.Enabled());
}

TEST(ShowSoak, RestlessUserForALongShowThenEverythingComesToRest) {
    Sprites::SeedStream(31);
    TForm1 form;
    TSoak soak(form);
    TRestlessUser user(20240101);
    TShowLog log;

    // Speed 0 runs no step; the bound on events keeps a long stretch of it from hanging.
    for (uint64_t events = 0; form.Show.StepsRun < SoakSteps && events < 4 * SoakSteps; ++events) {
        user.MaybeAct(form);
        soak.TimerEvent();
        log.Watch(form);
    }
    ASSERT_GE(form.Show.StepsRun, SoakSteps);
    for (const int32_t presses : user.Presses)
        EXPECT_GE(presses, 5);
    EXPECT_GE(log.Flights, 5);
    EXPECT_GE(log.GreetingsStood, 5);
    EXPECT_GT(log.BusyRocketPools, 0);

    form.UpDown1.setValue(6);
    const uint64_t settled = form.Show.StepsRun + SettleSteps;
    while (form.Show.StepsRun < settled)
        soak.TimerEvent();
    ExpectShowAtRest(form);
}

} // namespace
