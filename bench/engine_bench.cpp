// What a frame of the show costs: the masked draw of one frame against a plain copy of the
// same bytes, and the pools' frame cycle against redrawing the whole scene, at the show's
// size, on a large screen and for growing numbers of sprites.

#include <sprites/album.h>
#include <sprites/pool.h>
#include <sprites/surface.h>
#include <sprites/tables.h>
#include <sprites/toon.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using namespace Sprites;

namespace {

constexpr int32_t ShowWidth = 605;
constexpr int32_t ShowHeight = 386;
constexpr int32_t SparkSize = 8;

// A round-ish picture: its corners are black and key out, so the mask matters.
void PaintSpark(TBitmap& bitmap, TColor colour) {
    const int32_t w = bitmap.Width(), h = bitmap.Height();
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            bitmap.SetPixel(x, y, corner ? clBlack : colour);
        }
}

// Stripes, so that the background is not one colour a copy could shortcut.
void PaintBackdrop(TBitmap& bitmap) {
    for (int32_t y = 0; y < bitmap.Height(); y += 4) {
        bitmap.Canvas().Brush.Color = RGB(uint8_t(y), 20, uint8_t(255 - (y & 0xFF)));
        bitmap.Canvas().FillRect(Rect(0, y, bitmap.Width(), y + 4));
    }
}

// An album on a plain bitmap as screen, with Pools pools of PerPool sparks scattered over
// the top-left Area of the scene and drifting in it. By default they wrap at its edges, so
// they stay in it for ever; the show's sparks never wrap (a wrap copies a band the width of
// the scene), and its peak is modelled with sparks that bounce instead.
struct TScene {
    TScene(int32_t width, int32_t height, int32_t pools, int32_t perPool, int32_t edge = EdgeWrap)
        : TScene(width, height, Rect(0, 0, width, height), pools, perPool, edge) {}
    TScene(int32_t width, int32_t height, const TRect& area, int32_t pools, int32_t perPool,
           int32_t edge = EdgeWrap)
        : Graphic(width, height), Screen(width, height) {
        PaintBackdrop(Graphic);
        Album = std::make_unique<TAlbum>(Screen.Canvas(), Graphic);
        TBitmap spark(SparkSize, SparkSize);
        PaintSpark(spark, clYellow);
        Album->AddToon("spark", spark, 1, 1, 1, SparkSize, SparkSize, 0, clBlack);
        Album->Paint(Album->GetRect());
        SeedStream(2027);
        for (int32_t p = 0; p < pools; ++p) {
            TPool& pool = *Album->NewPool(perPool - 1);
            for (int32_t i = 0; i < perPool; ++i) {
                pool.Load(i, "spark");
                pool.SetLimits(i, area);
                pool.SetEdges(i, edge, edge, edge, edge);
                // One draw a statement: compilers order a call's arguments differently, and
                // this scene is built by GCC and by Emscripten's clang alike.
                const auto x = float(RandomInt(0, area.Right - SparkSize));
                const auto y = float(RandomInt(0, area.Bottom - SparkSize));
                pool.MoveTo(i, x, y);
                const float speedX = RandomFloat(-2, 2);
                const float speedY = RandomFloat(-2, 2);
                pool.SetSpeed(i, speedX, speedY);
            }
            Pools.push_back(&pool);
        }
        Cycle(); // every sprite drawn once: the steady state
    }

    void Cycle() {
        for (TPool* pool : Pools)
            pool->Animate();
    }

    // The same frame without dirty rectangles: the whole scene restored, every sprite moved
    // and drawn, the whole scene shown.
    void NaiveCycle() {
        TCanvas& work = Album->Work->Canvas();
        work.CopyRect(Album->GetRect(), Album->Background->Canvas(), Album->GetRect());
        for (TPool* pool : Pools) {
            pool->MoveAll();
            pool->DrawAll();
        }
        Screen.Canvas().CopyRect(Album->GetRect(), work, Album->GetRect());
    }

    int64_t SpriteCount() const {
        int64_t n = 0;
        for (const TPool* pool : Pools)
            n += pool->CountSprites();
        return n;
    }

    TBitmap Graphic;
    TBitmap Screen;
    std::unique_ptr<TAlbum> Album;
    std::vector<TPool*> Pools;
};

// ---------------------------------------------------------------- one frame

void BM_MaskedDraw(benchmark::State& state) {
    const auto size = static_cast<int32_t>(state.range(0));
    TBitmap picture(size, size);
    PaintSpark(picture, clYellow);
    TToon toon;
    CutFrames(toon, picture, 1, 1, 1, size, size, 0, clBlack);
    TBitmap work(64, 64);
    const TRect dest = Bounds(13, 17, size, size);
    const TRect source = Rect(0, 0, size, size);
    for (auto _ : state) {
        work.Canvas().CopyMode = SRCAND;
        work.Canvas().CopyRect(dest, toon.Masks[0]->Canvas(), source);
        work.Canvas().CopyMode = SRCPAINT;
        work.Canvas().CopyRect(dest, toon.Images[0]->Canvas(), source);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 2 * size * size * 4);
}
BENCHMARK(BM_MaskedDraw)->Arg(8)->Arg(32);

// The floor: the same rows of mask and image moved by memcpy between plain buffers, with
// no combining, no clipping and no image bookkeeping.
void BM_MemcpyOfTheSameBytes(benchmark::State& state) {
    const auto size = static_cast<size_t>(state.range(0));
    constexpr size_t stride = 64;
    const std::vector<uint32_t> mask(size * size, 0xFFFFFFFFu), image(size * size, 0xFF00FFFFu);
    std::vector<uint32_t> work(stride * stride, 0xFF000000u);
    for (auto _ : state) {
        for (const std::vector<uint32_t>* from : {&mask, &image})
            for (size_t y = 0; y < size; ++y)
                std::memcpy(&work[(17 + y) * stride + 13], &(*from)[y * size], size * 4);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(2 * size * size * 4));
}
BENCHMARK(BM_MemcpyOfTheSameBytes)->Arg(8)->Arg(32);

// ---------------------------------------------------------------- the show's peak

constexpr int32_t PeakPools = 8;
constexpr int32_t PeakSparks = 101;

// Eight rocket pools of 101 sparks each, all bursting at once, none of them at an edge.
void BM_FrameCycleShowPeak(benchmark::State& state) {
    TScene scene(ShowWidth, ShowHeight, PeakPools, PeakSparks, EdgeBounce);
    for (auto _ : state)
        scene.Cycle();
    state.SetItemsProcessed(state.iterations() * scene.SpriteCount());
}
BENCHMARK(BM_FrameCycleShowPeak);

// A display frame of the show at its peak: six ticks of every pool, every copy run (0) or
// inside a frame of the album, which leaves out what the screen would never show (1).
void BM_FrameEventShowPeak(benchmark::State& state) {
    TScene scene(ShowWidth, ShowHeight, PeakPools, PeakSparks, EdgeBounce);
    const bool pruned = state.range(0) != 0;
    for (auto _ : state) {
        const TAlbumFrame frame(pruned ? scene.Album.get() : nullptr);
        for (int32_t tick = 0; tick < 6; ++tick)
            scene.Cycle();
    }
    state.SetItemsProcessed(state.iterations() * scene.SpriteCount());
    const TFrameCounts& counts = scene.Album->FrameCounts();
    if (counts.PixelsGathered > 0)
        state.counters["pixels_run_share"] =
            double(counts.PixelsRun) / double(counts.PixelsGathered);
}
// A fixed count, so that an instruction count under callgrind divides by it.
BENCHMARK(BM_FrameEventShowPeak)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMicrosecond);

// The floor beside it: the bytes the peak's tick must move, each sprite's four copies
// (restore, mask, image, show) done as plain row copies between buffers of the scene's
// size, at the places the sprites hold after a tick. No combining, clipping or bookkeeping.
void BM_MemoryFloorShowPeak(benchmark::State& state) {
    TScene scene(ShowWidth, ShowHeight, PeakPools, PeakSparks, EdgeBounce);
    const auto stride = size_t(ShowWidth);
    const std::vector<uint32_t> background(stride * ShowHeight, 0xFF102030u);
    std::vector<uint32_t> work(stride * ShowHeight, 0xFF000000u);
    std::vector<uint32_t> screen(stride * ShowHeight, 0xFF000000u);
    const std::vector<uint32_t> mask(SparkSize * SparkSize, 0xFFFFFFFFu);
    const std::vector<uint32_t> image(SparkSize * SparkSize, 0xFF00FFFFu);
    struct TPlace {
        TRect Draw;
        TRect Shown;
    };
    scene.Cycle(); // the first tick shows each spark's way from where it was loaded
    std::vector<TPlace> places;
    for (const TPool* pool : scene.Pools)
        for (const TSprite* s = pool->Head; s != nullptr; s = s->Next)
            places.push_back({s->DrawRect, s->EraseRect});
    const auto copyRows = [stride](uint32_t* to, const uint32_t* from, size_t fromStride,
                                   const TRect& r) {
        for (int32_t y = r.Top; y < r.Bottom; ++y)
            std::memcpy(to + size_t(y) * stride + size_t(r.Left),
                        from + size_t(y - r.Top) * fromStride, size_t(r.Width()) * 4);
    };
    for (auto _ : state) {
        for (const TPlace& p : places) {
            const uint32_t* under = background.data() + size_t(p.Draw.Top) * stride;
            copyRows(work.data(), under + p.Draw.Left, stride, p.Draw);
            copyRows(work.data(), mask.data(), SparkSize, p.Draw);
            copyRows(work.data(), image.data(), SparkSize, p.Draw);
            const uint32_t* shown = work.data() + size_t(p.Shown.Top) * stride;
            copyRows(screen.data(), shown + p.Shown.Left, stride, p.Shown);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(places.size()));
}
BENCHMARK(BM_MemoryFloorShowPeak);

void BM_NaiveRedrawShowPeak(benchmark::State& state) {
    TScene scene(ShowWidth, ShowHeight, PeakPools, PeakSparks, EdgeBounce);
    for (auto _ : state)
        scene.NaiveCycle();
    state.SetItemsProcessed(state.iterations() * scene.SpriteCount());
}
BENCHMARK(BM_NaiveRedrawShowPeak);

constexpr int32_t Width4K = 3840;
constexpr int32_t Height4K = 2160;

// A quiet moment of the show: eight rockets, one sprite each. Here the dirty rectangles
// save nearly all the work of a full redraw.
void BM_FrameCycleEightRockets(benchmark::State& state) {
    TScene scene(ShowWidth, ShowHeight, 8, 1);
    for (auto _ : state)
        scene.Cycle();
    state.SetItemsProcessed(state.iterations() * scene.SpriteCount());
}
BENCHMARK(BM_FrameCycleEightRockets);

void BM_NaiveRedrawEightRockets(benchmark::State& state) {
    TScene scene(ShowWidth, ShowHeight, 8, 1);
    for (auto _ : state)
        scene.NaiveCycle();
    state.SetItemsProcessed(state.iterations() * scene.SpriteCount());
}
BENCHMARK(BM_NaiveRedrawEightRockets);

// The same sparks in the same places on a 4K scene: the cycle's cost must not follow the
// scene's size.
void BM_FrameCycleShowPeak4K(benchmark::State& state) {
    TScene scene(Width4K, Height4K, Rect(0, 0, ShowWidth, ShowHeight), 8, 101);
    for (auto _ : state)
        scene.Cycle();
    state.SetItemsProcessed(state.iterations() * scene.SpriteCount());
}
BENCHMARK(BM_FrameCycleShowPeak4K);

// The same number of sparks spread over the whole 4K scene: every sprite's rows lie on
// pages of their own, which costs the memory system more.
void BM_FrameCycleShowPeak4KSpread(benchmark::State& state) {
    TScene scene(Width4K, Height4K, 8, 101);
    for (auto _ : state)
        scene.Cycle();
    state.SetItemsProcessed(state.iterations() * scene.SpriteCount());
}
BENCHMARK(BM_FrameCycleShowPeak4KSpread);

void BM_NaiveRedrawShowPeak4KSpread(benchmark::State& state) {
    TScene scene(Width4K, Height4K, 8, 101);
    for (auto _ : state)
        scene.NaiveCycle();
    state.SetItemsProcessed(state.iterations() * scene.SpriteCount());
}
BENCHMARK(BM_NaiveRedrawShowPeak4KSpread);

// ---------------------------------------------------------------- scaling

// One pool of N sparks: the cost per sprite should stay about the same.
void BM_FrameCycleSprites(benchmark::State& state) {
    TScene scene(ShowWidth, ShowHeight, 1, static_cast<int32_t>(state.range(0)));
    for (auto _ : state)
        scene.Cycle();
    state.SetItemsProcessed(state.iterations() * scene.SpriteCount());
}
BENCHMARK(BM_FrameCycleSprites)->Arg(100)->Arg(1000)->Arg(10000);

// ---------------------------------------------------------------- shapes

// A diagonal across the show's scene: a thick pen's cost should grow with its width, not
// with its width squared.
void BM_LineAcrossTheScene(benchmark::State& state) {
    TBitmap scene(ShowWidth, ShowHeight);
    TCanvas& canvas = scene.Canvas();
    canvas.Pen = TPen{clYellow, static_cast<int32_t>(state.range(0))};
    for (auto _ : state) {
        canvas.MoveTo(0, 0);
        canvas.LineTo(ShowWidth, ShowHeight);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LineAcrossTheScene)->Arg(1)->Arg(8)->Arg(16)->Arg(32)->Arg(64);

} // namespace

BENCHMARK_MAIN();
