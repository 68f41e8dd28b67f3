// The guard of every pixel, with no window: the default show replayed from a fixed random
// stream on its driver's simulated clock, the bar's controls pressed as the show's own calls,
// and the scene hashed after every event as a view that takes its changes sees it. It runs on
// both compilers, so the page's build of the show is held to the same pixels as the desktop's.

#include "pixel_hash.h"

#include "core/parts/launcher.h"
#include "core/session/session.h"

#include <sprites/tables.h>

#include <gtest/gtest.h>

namespace {

using namespace PixelGuard;
using Uoskeva::TShow;

void Press(TShow& show, const TPress& press) {
    switch (press.Control) {
    case TControl::Voeux:
        show.StartGreeting();
        break;
    case TControl::Surprise:
        show.StartSurprise();
        break;
    case TControl::EffacerTraces:
        show.ClearTraces();
        break;
    case TControl::Flashes:
        show.SetFlashes(!show.Flashes());
        break;
    case TControl::Trace:
        show.SetTrace(!show.Trace());
        break;
    case TControl::Speed:
        show.SetSpeed(press.Value);
        break;
    case TControl::Rockets:
        show.SetRockets(press.Value);
        break;
    }
}

TEST(CoreReplay, EveryPixelOfAFixedShowMatchesTheReference) {
    Sprites::SeedStream(StreamSeed);
    Uoskeva::SeedStartAngles(AnglesSeed);
    // The session every screen holds, hosted here by nothing but the test.
    Uoskeva::TShowSession session;
    Uoskeva::TShowDriver& driver = session;
    TShow& show = session.Show();
    show.Scene().TakeChanges(); // the first showing paints the whole scene
    const int64_t repaintsBefore = show.Scene().WholeRepaints();

    THash hash;
    // A view takes the scene's changes after every event, which runs a whole repaint owed.
    const auto observe = [&] {
        show.Scene().TakeChanges();
        hash.Add(show.Scene().FrontBuffer());
        hash.Add(*show.Album()->Work);
    };
    const auto listener = driver.AfterEvent().Add([&](Uoskeva::TShowDriver::TEvent) { observe(); });

    auto nextPress = Schedule.begin();
    auto checkpoint = Checkpoints.begin();
    for (int32_t event = 1; event <= ReplayEvents; ++event) {
        for (; nextPress != Schedule.end() && nextPress->AtEvent == event; ++nextPress) {
            Press(show, *nextPress);
            observe();
        }
        driver.Advance();
        if (checkpoint != Checkpoints.end() && checkpoint->AfterEvent == event) {
            EXPECT_EQ(hash.Value(), checkpoint->Expected)
                << "after event " << event << " (0x" << std::hex << hash.Value() << ")\n"
                << WhatTheHashGuards;
            ++checkpoint;
        }
    }
    driver.AfterEvent().Remove(listener);
    // Two surprises (take-off and landing) and two "Effacer traces" each ask for one.
    EXPECT_EQ(show.Scene().WholeRepaints() - repaintsBefore, 6);
}

} // namespace
