// The guard of every pixel: the whole show replayed from a fixed random stream, on the
// simulated clock of its driver, every control pressed on a schedule, and what the user
// sees hashed after every event. The references were recorded from the show as it was
// before its present path and copy loops were rebuilt; such work must keep them. This is the
// window's replay, through its bar; core/replay_test.cpp replays the same show with no window.

#include "core/pixel_hash.h"
#include "form.h"
#include "parts/launcher.h"
#include "replay_driver.h"

#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace PixelGuard;
using ReplayDriver::ShowAndPaintFirst;
using ReplayDriver::TReplay;
using Uoskeva::TForm1;

// The bar's widgets, as the user works them.
void Press(TForm1& form, const TPress& press) {
    switch (press.Control) {
    case TControl::Voeux:
        form.Button3.click();
        break;
    case TControl::Surprise:
        form.Button4.click();
        break;
    case TControl::EffacerTraces:
        form.Button2.click();
        break;
    case TControl::Flashes:
        form.CheckBox2.click();
        break;
    case TControl::Trace:
        form.CheckBox1.click();
        break;
    case TControl::Speed:
        form.UpDown1.setValue(press.Value);
        break;
    case TControl::Rockets:
        form.UpDown2.setValue(press.Value);
        break;
    }
}

TEST(Replay, EveryPixelOfAFixedShowMatchesTheReference) {
    Sprites::SeedStream(StreamSeed);
    Uoskeva::SeedStartAngles(AnglesSeed);
    TForm1 form(TForm1::TClock::Simulated);
    ASSERT_TRUE(ShowAndPaintFirst(form)) << "the scene was never painted";
    const int64_t repaintsBefore = form.Show.Scene().WholeRepaints();

    THash hash;
    TReplay replay(form, [&] {
        hash.Add(form.PaintBox1.FrontBuffer());
        hash.Add(*form.Show.Album()->Work);
    });
    auto nextPress = Schedule.begin();
    auto checkpoint = Checkpoints.begin();
    for (int32_t event = 1; event <= ReplayEvents; ++event) {
        for (; nextPress != Schedule.end() && nextPress->AtEvent == event; ++nextPress)
            replay.Press([&](TForm1& f) { Press(f, *nextPress); });
        replay.Frame();
        if (checkpoint != Checkpoints.end() && checkpoint->AfterEvent == event) {
            EXPECT_EQ(hash.Value(), checkpoint->Expected)
                << "after event " << event << " (0x" << std::hex << hash.Value() << ")\n"
                << WhatTheHashGuards;
            ++checkpoint;
        }
    }
    // Two surprises (take-off and landing) and two "Effacer traces" each ask for one.
    EXPECT_EQ(form.Show.Scene().WholeRepaints() - repaintsBefore, 6)
        << "the whole scene was not repainted after each Invalidate; if the present path now "
           "delivers its repaints another way, DeliverPaints must follow it";
}

} // namespace
