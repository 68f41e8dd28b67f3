// What the countdown costs the show: reading the wall clock, one timer event of the show
// with the countdown on against off, and making its glyphs when it is first switched on.

#include "core/newyear/countdown.h"
#include "core/newyear/wall_time.h"
#include "desktop/form.h"

#include <sprites/tables.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Uoskeva::TForm1;

std::unique_ptr<TForm1> QuietForm() {
    Sprites::SeedStream(2027);
    auto form = std::make_unique<TForm1>();
    form->Timer1.SetEnabled(false);
    form->Timer2.SetEnabled(false);
    return form;
}

void BM_ReadLocalClock(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Uoskeva::SystemClock());
}
BENCHMARK(BM_ReadLocalClock);

// One event of Timer1 at the default speed (six show steps), the launcher idle; Arg 1 has a
// countdown of hours in the sky, Arg 2 the last ten seconds' large digits.
void BM_TimerEvent(benchmark::State& state) {
    auto form = QuietForm();
    const Uoskeva::TWallClock local;
    int64_t now = local.WhenShowing({2026, 12, 31}, {21, 0, 0});
    if (state.range(0) == 2) now = local.WhenShowing({2026, 12, 31}, {23, 59, 51}) + 500;
    form->CountdownShow.SetClock([&now] { return now; });
    if (state.range(0) > 0) form->CountdownShow.Start(std::nullopt);
    for (auto _ : state) {
        form->Timer1Timer();
        form->PaintBox1.Flush(); // as the event loop does after each event
    }
}
BENCHMARK(BM_TimerEvent)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The first start makes the glyphs of every size; later starts reuse them.
void BM_FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = QuietForm();
        state.ResumeTiming();
        form->CountdownShow.Start(std::nullopt);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
