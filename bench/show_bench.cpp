// What one event of Timer1 costs at the show's peak: the real window offscreen, its timers
// driven by hand on a virtual clock to the moment with the most sparks alive, then one event
// at a time: the ticks of every part and the repaint they cause.

#include "form.h"
#include "parts/launcher.h"

#include <sprites/pool.h>
#include <sprites/tables.h>

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using Uoskeva::TForm1;

constexpr int32_t Timer1PeriodMs = 16;
constexpr int32_t SearchEvents = 7200; // the first two minutes of the show
constexpr int32_t Window = 16;         // events measured around the peak per replay

// The show from a fixed random stream, its timers driven by hand.
class TDrivenShow {
  public:
    TDrivenShow() {
        Sprites::SeedStream(20251231);
        Uoskeva::SeedStartAngles(20260101);
        Form = std::make_unique<TForm1>();
        Form->Timer1.SetEnabled(false);
        Form->Timer2.SetEnabled(false);
        Form->show();
        QCoreApplication::processEvents();
        Timer2Due = Form->Timer2.Interval();
    }

    // One display frame: the launcher when its wait is over, the parts' ticks, the repaint.
    void Event() {
        NowMs += Timer1PeriodMs;
        if (Form->Timer2.Interval() > 0 && NowMs >= Timer2Due) {
            Form->Timer2Timer();
            Timer2Due = NowMs + Form->Timer2.Interval();
        }
        Form->Timer1Timer();
        QCoreApplication::sendPostedEvents();
        ++Events;
    }

    int64_t LiveSprites() const {
        int64_t n = 0;
        for (const auto& pool : Form->Show.Album->Pools)
            n += pool->CountSprites();
        return n;
    }

    std::unique_ptr<TForm1> Form;
    int64_t NowMs = 0;
    int64_t Timer2Due = 0;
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
