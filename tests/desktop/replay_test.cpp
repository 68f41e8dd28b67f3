// The guard of every pixel: the whole show replayed from a fixed random stream, on the
// simulated clock of its driver, every control pressed on a schedule, and what the user
// sees hashed after every event. The references were recorded from the show as it was
// before its present path and copy loops were rebuilt; such work must keep them.

#include "core/parts/launcher.h"
#include "desktop/form.h"
#include "replay_driver.h"

#include <sprites/qt/image.h>
#include <sprites/tables.h>

#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using ReplayDriver::ShowAndPaintFirst;
using ReplayDriver::TReplay;
using Uoskeva::TForm1;

// FNV-1a over pairs of pixels in four lanes: the lanes' multiplications overlap where one
// chain would wait on each in turn, and the whole replay hashes some three billion pixels.
// A change of any colour bit still changes the hash; the alpha byte, which never reaches the
// screen, is left out.
class THash {
  public:
    void Add(uint64_t word) { Mix(Lanes[0], word); }
    void Add(const QImage& image) {
        Add(static_cast<uint64_t>(image.width()) << 32 | static_cast<uint32_t>(image.height()));
        for (int y = 0; y < image.height(); ++y)
            AddRow(reinterpret_cast<const uint32_t*>(image.constScanLine(y)), image.width());
    }
    uint64_t Value() const {
        uint64_t value = Lanes[0];
        for (size_t lane = 1; lane < Lanes.size(); ++lane)
            Mix(value, Lanes[lane]);
        return value;
    }

  private:
    static constexpr uint64_t Prime = 0x100000001b3ULL;
    static constexpr uint64_t ColourBits = 0x00ffffff00ffffffULL;
    static void Mix(uint64_t& lane, uint64_t word) { lane = (lane ^ word) * Prime; }

    void AddRow(const uint32_t* row, int width) {
        int x = 0;
        for (; x + 8 <= width; x += 8)
            for (size_t lane = 0; lane < Lanes.size(); ++lane) {
                uint64_t pair = 0;
                std::memcpy(&pair, row + x + 2 * lane, sizeof pair);
                Mix(Lanes[lane], pair & ColourBits);
            }
        for (; x < width; ++x)
            Mix(Lanes[0], row[x] & 0x00ffffffU);
    }

    std::array<uint64_t, 4> Lanes{0xcbf29ce484222325ULL, 0xcbf29ce484222325ULL ^ 1,
                                  0xcbf29ce484222325ULL ^ 2, 0xcbf29ce484222325ULL ^ 3};
};

constexpr int32_t ReplayEvents = 3000; // 48 s of show at the default speed

// What the user does, and when (in Timer1 events).
struct TPress {
    int32_t AtEvent;
    const char* What;
    std::function<void(TForm1&)> Act;
};

std::vector<TPress> Schedule() {
    return {
        {150, "Voeux", [](TForm1& f) { f.Button3.click(); }},
        {420, "Flashes off", [](TForm1& f) { f.CheckBox2.click(); }},
        {600, "Trace on", [](TForm1& f) { f.CheckBox1.click(); }},
        {780, "speed 11", [](TForm1& f) { f.UpDown1.setValue(11); }},
        {900, "Effacer traces", [](TForm1& f) { f.Button2.click(); }},
        {1000, "Surprise", [](TForm1& f) { f.Button4.click(); }},
        {1150, "rockets 3", [](TForm1& f) { f.UpDown2.setValue(3); }},
        {1300, "Flashes on", [](TForm1& f) { f.CheckBox2.click(); }},
        {1500, "speed 0", [](TForm1& f) { f.UpDown1.setValue(0); }},
        {1540, "speed 16", [](TForm1& f) { f.UpDown1.setValue(16); }},
        {1700, "rockets 8", [](TForm1& f) { f.UpDown2.setValue(8); }},
        {1850, "Trace on", [](TForm1& f) { f.CheckBox1.click(); }},
        {2100, "Trace off", [](TForm1& f) { f.CheckBox1.click(); }},
        {2200, "Voeux", [](TForm1& f) { f.Button3.click(); }},
        {2350, "speed 6", [](TForm1& f) { f.UpDown1.setValue(6); }},
        {2400, "Surprise", [](TForm1& f) { f.Button4.click(); }},
        {2650, "Trace on", [](TForm1& f) { f.CheckBox1.click(); }},
        {2800, "Effacer traces", [](TForm1& f) { f.Button2.click(); }},
    };
}

struct TCheckpoint {
    int32_t AfterEvent;
    uint64_t Expected;
};

// Recorded from the show before the present path and the copy loops were rebuilt. Whatever
// changes a reference must say why in its commit.
constexpr std::array<TCheckpoint, 4> Checkpoints{{
    {500, 0x6a4e133b672ebda6ULL},
    {1200, 0xac1a574fc7c16dbaULL},
    {2000, 0xa6d52d614b54b260ULL},
    {ReplayEvents, 0x7bb767a8879749f7ULL},
}};

constexpr const char* WhatTheHashGuards =
    "The replay hashes every pixel the show draws (the scene on screen and the album's Work) "
    "after every event of a fixed replay. A different hash means some pixel changed. If your "
    "change was meant to keep every pixel (a faster path, a new present path, a refactoring), "
    "it is a mistake: find the first checkpoint that differs and compare the scene there with "
    "main's. Only a change the show is meant to make (a fix of a visible fault, agreed with "
    "the team) may record new references, and its commit says why. The hashes also depend on "
    "Qt's text rendering and the Liberation fonts: on a machine with other versions, check "
    "main first.";

TEST(Replay, EveryPixelOfAFixedShowMatchesTheReference) {
    Sprites::SeedStream(20251231);
    Uoskeva::SeedStartAngles(20260101);
    TForm1 form(TForm1::TClock::Simulated);
    ASSERT_TRUE(ShowAndPaintFirst(form)) << "the scene was never painted";
    // The scene counts the whole repaints it runs when its views take what it owes.
    const int64_t repaintsBefore = form.Show.Scene().WholeRepaints();

    THash hash;
    TReplay replay(form, [&] {
        hash.Add(Sprites::QtPlatform::ImageOf(form.PaintBox1.FrontBuffer()));
        hash.Add(Sprites::QtPlatform::ImageOf(*form.Show.Album()->Work));
    });
    const std::vector<TPress> schedule = Schedule();
    auto nextPress = schedule.begin();
    auto checkpoint = Checkpoints.begin();
    for (int32_t event = 1; event <= ReplayEvents; ++event) {
        for (; nextPress != schedule.end() && nextPress->AtEvent == event; ++nextPress)
            replay.Press(nextPress->Act);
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
