// What whole-factor scaling costs at the factors full screen uses on common screens (x2 for
// 1920 x 1080, x3 and x5 for 3840 x 2160 and above): the whole scene, as after a repaint,
// and one 64 x 64 change, as most frames bring.

#include "desktop/present/scaler.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

namespace {

constexpr int32_t SceneWidth = 605;
constexpr int32_t SceneHeight = 386;

QImage NoisyScene() {
    QImage scene(SceneWidth, SceneHeight, QImage::Format_RGB32);
    std::mt19937 random(2026);
    for (int32_t y = 0; y < SceneHeight; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(scene.scanLine(y));
        for (int32_t x = 0; x < SceneWidth; ++x)
            row[x] = 0xff000000u | (random() & 0xffffffu);
    }
    return scene;
}

// Range 0: the factor; range 1: the side of the changed square (0: the whole scene). The
// square starts at an odd place, as a sprite's does.
void BM_ScaleWhole(benchmark::State& state) {
    const auto k = int32_t(state.range(0));
    const auto side = int32_t(state.range(1));
    const QImage scene = NoisyScene();
    const QSize size(SceneWidth * k, SceneHeight * k);
    QImage target(size, QImage::Format_RGB32);
    Uoskeva::TScaler scaler;
    scaler.Configure(scene.size(), QRect(QPoint(0, 0), size), Uoskeva::TScaleMode::Whole);
    const QRect changed = side == 0 ? scene.rect() : QRect(101, 77, side, side);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scaler.Scale(scene, changed, target));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(changed.width()) * changed.height() * k *
                            k * 4);
}
BENCHMARK(BM_ScaleWhole)
    ->ArgsProduct({{2, 3, 5}, {0, 64}})
    ->ArgNames({"factor", "side"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
