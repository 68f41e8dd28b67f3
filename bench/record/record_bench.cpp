// What a recording's own conversions cost: a whole picture to YUV with each matrix (HD takes
// BT.709's, smaller pictures BT.601's; both should run at the same vector speed), and a GIF's
// first picture, whose palette is chosen from its colours.

#include "recording/ffmpeg/gif_palette.h"
#include "recording/ffmpeg/yuv_picture.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using Uoskeva::Record::TGifPalette;
using Uoskeva::Record::TYuvPicture;
using Uoskeva::Record::TYuvPlanes;

// A sky's gradient with sparks: mostly runs of one colour, as the show's pictures are.
std::vector<uint32_t> SkyPicture(int32_t width, int32_t height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const auto shade = static_cast<uint32_t>((x / 8 + y / 4) & 0xff);
            const bool spark = (x * 7 + y * 13) % 997 == 0;
            pixels[static_cast<size_t>(y) * width + x] =
                spark ? 0xffffe060U : 0xff000000U | shade / 4 << 16 | shade / 6 << 8 | shade / 2;
        }
    return pixels;
}

// Args: width, height. 1280 x 718 is the tallest BT.601 picture but one, 1280 x 720 the
// smallest HD one.
void BM_ConvertWholePicture(benchmark::State& state) {
    const auto width = static_cast<int32_t>(state.range(0));
    const auto height = static_cast<int32_t>(state.range(1));
    const std::vector<uint32_t> pixels = SkyPicture(width, height);
    std::vector<uint8_t> luma(static_cast<size_t>(width) * height);
    std::vector<uint8_t> u(luma.size() / 4 + static_cast<size_t>(width)), v(u.size());
    const TYuvPlanes planes{{luma.data(), u.data(), v.data()}, {width, width / 2, width / 2}};
    for (auto _ : state) {
        TYuvPicture picture(width, height); // a first picture is converted whole
        picture.Convert(pixels.data(), width * 4, {}, planes);
        benchmark::DoNotOptimize(luma.data());
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_ConvertWholePicture)
    ->Args({1280, 718})
    ->Args({1280, 720})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

// The scene's own size, and 1920 x 1080.
void BM_GifFirstPicture(benchmark::State& state) {
    const auto width = static_cast<int32_t>(state.range(0));
    const auto height = static_cast<int32_t>(state.range(1));
    const std::vector<uint32_t> pixels = SkyPicture(width, height);
    std::vector<uint8_t> indices(pixels.size());
    for (auto _ : state) {
        TGifPalette palette;
        palette.Quantise({pixels.data(), width, width, height}, indices.data(), width);
        benchmark::DoNotOptimize(indices.data());
    }
}
BENCHMARK(BM_GifFirstPicture)->Args({605, 386})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

} // namespace
