// The guard of every pixel: the whole show replayed from a fixed random stream, its timers
// driven by hand on a virtual clock, every control pressed on a schedule, and what the user
// sees hashed after every event. The references were recorded from the show as it was
// before its present path and copy loops were rebuilt; such work must keep them.

#include "form.h"
#include "parts/launcher.h"

#include "tables.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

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

// Counts the paint events the scene receives, so the replay knows the first one happened.
class TPaintCounter : public QObject {
  public:
    explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Count;
        return false;
    }
};

// The repaints a real event loop would run next: Invalidate and the damage of a tick post
// their update requests, and delivering them paints the scene (the whole album first after
// an Invalidate). Only posted events: the form's own timers must never fire in a replay.
void DeliverPaints() {
    QCoreApplication::sendPostedEvents();
}

constexpr int32_t Timer1PeriodMs = 16; // one event per display frame
constexpr int32_t ReplayEvents = 3000; // 48 s of show at the default speed

// What the user does, and when (in Timer1 events).
struct TPress {
    int32_t AtEvent;
    const char* What;
    std::function<void(TForm1&)> Act;
    bool RestartsLauncher = false; // switches Timer2 off and on, which restarts its wait
};

std::vector<TPress> Schedule() {
    return {
        {150, "Voeux", [](TForm1& f) { f.Button3.click(); }},
        {420, "Flashes off", [](TForm1& f) { f.CheckBox2.click(); }},
        {600, "Trace on", [](TForm1& f) { f.CheckBox1.click(); }},
        {780, "speed 11", [](TForm1& f) { f.UpDown1.setValue(11); }},
        {900, "Effacer traces", [](TForm1& f) { f.Button2.click(); }, true},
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
        {2800, "Effacer traces", [](TForm1& f) { f.Button2.click(); }, true},
    };
}

// The replay's clock: Timer1 every display frame while enabled, Timer2 whenever its own
// interval, restarted by each of its events, has run out.
class TReplay {
  public:
    explicit TReplay(TForm1& form) : Form(form), Timer2Due(form.Timer2.Interval()) {}

    // One display frame; returns after the repaints it caused.
    void Frame(THash& hash) {
        NowMs += Timer1PeriodMs;
        if (Form.Timer2.Enabled() && Form.Timer2.Interval() > 0 && NowMs >= Timer2Due) {
            Form.Timer2Timer();
            Timer2Due = NowMs + Form.Timer2.Interval();
            Observe(hash);
        }
        if (Form.Timer1.Enabled()) {
            Form.Timer1Timer();
            Observe(hash);
        }
    }
    // A control pressed between two frames.
    void Press(const TPress& press, THash& hash) {
        press.Act(Form);
        if (press.RestartsLauncher) Timer2Due = NowMs + Form.Timer2.Interval();
        Observe(hash);
    }

  private:
    void Observe(THash& hash) {
        DeliverPaints();
        hash.Add(Form.PaintBox1.FrontBuffer().Image());
        hash.Add(Form.Show.Album->Work->Image());
    }

    TForm1& Form;
    int64_t NowMs = 0;
    int64_t Timer2Due;
};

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
    TForm1 form;
    TPaintCounter paints(form.PaintBox1);
    // The first paint (the whole album) needs the window system's events, which could also
    // fire the timers: they rest while the window opens.
    form.Timer1.SetEnabled(false);
    form.Timer2.SetEnabled(false);
    form.show();
    for (int pass = 0; pass < 200 && paints.Count == 0; ++pass)
        QCoreApplication::processEvents();
    ASSERT_GT(paints.Count, 0) << "the scene was never painted";
    int32_t wholeRepaints = 0;
    form.Show.Scene.OnRepaint = [&] {
        ++wholeRepaints;
        form.PaintBox1Paint();
    };
    form.Timer1.SetEnabled(true);
    form.Timer2.SetEnabled(true);

    TReplay replay(form);
    THash hash;
    const std::vector<TPress> schedule = Schedule();
    auto nextPress = schedule.begin();
    auto checkpoint = Checkpoints.begin();
    for (int32_t event = 1; event <= ReplayEvents; ++event) {
        for (; nextPress != schedule.end() && nextPress->AtEvent == event; ++nextPress)
            replay.Press(*nextPress, hash);
        replay.Frame(hash);
        if (checkpoint != Checkpoints.end() && checkpoint->AfterEvent == event) {
            EXPECT_EQ(hash.Value(), checkpoint->Expected)
                << "after event " << event << " (0x" << std::hex << hash.Value() << ")\n"
                << WhatTheHashGuards;
            ++checkpoint;
        }
    }
    // Two surprises (take-off and landing) and two "Effacer traces" each ask for one.
    EXPECT_EQ(wholeRepaints, 6)
        << "the whole scene was not repainted after each Invalidate; if the present path now "
           "delivers its repaints another way, DeliverPaints must follow it";
}

} // namespace
