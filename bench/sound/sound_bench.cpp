// What the sound costs: one display frame of the show at the default speed (six ticks, the
// launcher when due) with the sound off and on. With the sound on, the frame includes mixing
// its 735 samples, the work the sound thread does per display frame, so the difference is
// the whole cost of the sound. A frame's CPU time times 60 is the share of a core it takes:
// 10 us a frame is 0.06 % of a core.

#include "desktop/form.h"

#include "core/sound/mixer.h"
#include "core/sound/pcm.h"
#include <sprites/tables.h>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

using namespace Uoskeva::Sound;

constexpr int32_t FramesPerSecond = 60;
constexpr size_t SamplesPerFrame = SampleRate / FramesPerSecond;

const TSoundBank& Bank() {
    static const TSoundBank bank = MakeSoundBank();
    return bank;
}

// Mixes on the caller's thread what the sound thread would mix.
class TInlineSink final : public TSoundSink {
  public:
    void Post(const TSoundCommand& command) override { Mixer.Apply(command); }
    void SetVolume(float gain) override { Mixer.SetVolume(gain); }
    void RenderFrame() {
        Mixer.Render(Mixed);
        ToPcm16(Mixed, Pcm);
        benchmark::DoNotOptimize(Pcm.data());
    }

  private:
    TMixer Mixer{Bank()};
    std::array<float, 2 * SamplesPerFrame> Mixed{};
    std::array<int16_t, 2 * SamplesPerFrame> Pcm{};
};

void BM_ShowFrame(benchmark::State& state) {
    const bool sound = state.range(0) != 0;
    Sprites::SeedStream(11);
    Uoskeva::TForm1 form(Uoskeva::TForm1::TClock::Simulated);
    TInlineSink* sink = nullptr;
    form.Session.Sound().UseSinkMaker([&sink] {
        auto made = std::make_unique<TInlineSink>();
        sink = made.get();
        return made;
    });
    form.Session.Sound().SetOn(sound);
    for (auto _ : state) {
        form.Session.Advance();
        form.PaintBox1.Flush(); // as the event loop does after each frame
        if (sink != nullptr) sink->RenderFrame();
    }
}
// A minute of show, the same frames for both; repeated, as other work on the machine moves
// single runs more than the sound does.
BENCHMARK(BM_ShowFrame)
    ->ArgName("sound")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The worst the mixer meets: every voice busy.
void BM_MixFrameAllVoices(benchmark::State& state) {
    TMixer mixer(Bank());
    std::array<float, 2 * SamplesPerFrame> mixed{};
    for (auto _ : state) {
        if (mixer.ActiveVoices() < TMixer::MaxVoices)
            for (int32_t v = 0; v < TMixer::MaxVoices; ++v)
                mixer.Apply({.Sound = TSoundId::Burst, .Pan = 0.3f, .Seconds = 2.0f});
        mixer.Render(mixed);
        benchmark::DoNotOptimize(mixed.data());
    }
}
BENCHMARK(BM_MixFrameAllVoices)->Unit(benchmark::kMicrosecond);

} // namespace
