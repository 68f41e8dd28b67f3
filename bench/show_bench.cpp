// What one event of Timer1 costs at the show's peak: the real window offscreen, on the show's
// simulated clock, run to the moment with the most sparks alive, then one display frame at a
// time: the ticks of every part and the repaint they cause.

#include "core/parts/launcher.h"
#include "desktop/form.h"

#include <sprites/pool.h>
#include <sprites/tables.h>

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using Uoskeva::TForm1;

constexpr int32_t SearchEvents = 7200; // the first two minutes of the show
constexpr int32_t Window = 16;         // events measured around the peak per replay

// The show from a fixed random stream, on its simulated clock.
class TDrivenShow {
  public:
    TDrivenShow() {
        Sprites::SeedStream(20251231);
        Uoskeva::SeedStartAngles(20260101);
        Form = std::make_unique<TForm1>(TForm1::TClock::Simulated);
        Form->show();
        QCoreApplication::processEvents();
    }

    // One display frame: the launcher when its wait is over, the parts' ticks, the repaint,
    // taken by the paint box as the event loop has it do before it waits.
    void Event() {
        Form->Session.Advance();
        Form->PaintBox1.Flush();
        QCoreApplication::sendPostedEvents();
        ++Events;
    }

    int64_t LiveSprites() const {
        int64_t n = 0;
        for (const auto& pool : Form->Show.Album()->Pools)
            n += pool->CountSprites();
        return n;
    }

    std::unique_ptr<TForm1> Form;
    int32_t Events = 0;
};

// The event after which the most sprites are alive, found once.
int32_t PeakEvent() {
    static const int32_t peak = [] {
        TDrivenShow show;
        int32_t best = 0;
        int64_t most = -1;
        for (int32_t e = 1; e <= SearchEvents; ++e) {
            show.Event();
            if (show.LiveSprites() > most) most = show.LiveSprites(), best = e;
        }
        return best;
    }();
    return peak;
}

std::unique_ptr<TDrivenShow> ShowBeforePeak() {
    auto show = std::make_unique<TDrivenShow>();
    while (show->Events < PeakEvent() - Window / 2)
        show->Event();
    return show;
}

void BM_TimerEventShowPeak(benchmark::State& state) {
    std::unique_ptr<TDrivenShow> show = ShowBeforePeak();
    int64_t sprites = 0;
    for (auto _ : state) {
        if (show->Events >= PeakEvent() + Window / 2) {
            state.PauseTiming();
            show = ShowBeforePeak();
            state.ResumeTiming();
        }
        show->Event();
        sprites += show->LiveSprites();
    }
    state.counters["peak_event"] = PeakEvent();
    state.counters["live_sprites"] =
        benchmark::Counter(double(sprites), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TimerEventShowPeak)->Iterations(160)->Unit(benchmark::kMicrosecond);

} // namespace
