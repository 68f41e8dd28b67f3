// The bitmap: its pixels in storage of its own, sizes, monochrome, loading.

#include <sprites/services.h>
#include <sprites/surface.h>

#include "internal/pixels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace Sprites {

using Raster::Black;
using Raster::Opaque;
using Raster::White;

namespace {

// Rows without gaps, as a window system's own 32-bit images lay them out, so that it can wrap
// them; operator new aligns the first row for any vector copy.
ptrdiff_t StrideFor(int32_t width) {
    return width;
}

bool Allocatable(int32_t width, int32_t height) {
    return int64_t(width) * height <= TBitmap::MaxBytes / 4; // the product fits: both are int32
}

// No exception: a WebAssembly build may have none to catch, and a size that cannot be had must
// leave the bitmap empty, never end the program.
std::unique_ptr<uint32_t[]> AllocateWords(size_t count) {
    return std::unique_ptr<uint32_t[]>(new (std::nothrow) uint32_t[count]);
}

} // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int32_t width, int32_t height) : TBitmap() {
    SetSize(width, height);
}

TBitmap::~TBitmap() = default;

void TBitmap::Reallocate(int32_t width, int32_t height) {
    Pixels.reset();
    if (width > 0 && height > 0 && Allocatable(width, height))
        Pixels = AllocateWords(size_t(StrideFor(width)) * size_t(height));
    if (!Pixels) width = height = 0;
    Bits = Pixels.get();
    StrideWords = Pixels ? StrideFor(width) : 0;
    PixelsWide = width;
    PixelsHigh = height;
}

void TBitmap::SetSize(int32_t width, int32_t height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == Width() && height == Height()) return;
    // The old pixels live on in their own storage until the kept part is copied.
    const std::unique_ptr<uint32_t[]> old = std::move(Pixels);
    const uint32_t* oldBits = Bits;
    const ptrdiff_t oldStride = StrideWords;
    const int32_t keptWidth = std::min(width, Width());
    const int32_t keptHeight = std::min(height, Height());
    Reallocate(width, height);
    for (int32_t y = 0; y < Height(); ++y) {
        uint32_t* row = Row(y);
        const int32_t kept = y < keptHeight ? std::min(keptWidth, Width()) : 0;
        if (kept > 0) std::memcpy(row, oldBits + y * oldStride, size_t(kept) * 4);
        std::fill(row + kept, row + Width(), Black);
    }
}

void TBitmap::SetMonochrome(bool on) {
    IsMonochrome = on;
    if (!on) return;
    for (int32_t y = 0; y < Height(); ++y) {
        uint32_t* row = Row(y);
        for (int32_t x = 0; x < Width(); ++x)
            row[x] = (row[x] | Opaque) == White ? White : Black;
    }
}

TColor TBitmap::TransparentColor() const {
    return Height() > 0 && Width() > 0 ? Pixel(0, Height() - 1) : clBlack;
}

TColor TBitmap::Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clBlack;
    return Raster::FromPixel(Row(y)[x]);
}

void TBitmap::SetPixel(int32_t x, int32_t y, TColor c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    Row(y)[x] = Raster::SurfacePixel(*this, c);
}

// A picture that is missing or broken is worth one line on stderr: the caller sees only
// false, and a show without its pictures is hard to explain otherwise. Once per process, so
// that a loop over bad files does not flood the terminal.
bool TBitmap::LoadFromFile(const std::string& path) {
    const TPlatformServices* services = PlatformServices();
    const std::optional<TPicture> picture = services ? services->DecodePicture(path) : std::nullopt;
    if (!picture || picture->Width <= 0 || picture->Height <= 0 ||
        picture->Pixels.size() < size_t(picture->Width) * size_t(picture->Height)) {
        static bool warned = false;
        if (!warned)
            std::fprintf(stderr, "sprites: cannot load the picture %s%s\n", path.c_str(),
                         services ? "" : " (no picture decoder installed)");
        warned = true;
        return false;
    }
    AssignPixels(picture->Pixels.data(), picture->Width, picture->Height, picture->Width);
    return true;
}

void TBitmap::AssignPixels(const uint32_t* pixels, int32_t width, int32_t height,
                           ptrdiff_t strideWords) {
    IsMonochrome = false;
    Reallocate(pixels ? std::max(0, width) : 0, pixels ? std::max(0, height) : 0);
    for (int32_t y = 0; y < Height(); ++y) {
        const uint32_t* from = pixels + y * strideWords;
        // Alpha stays opaque whatever the source held: the copies rely on it.
        std::transform(from, from + Width(), Row(y), [](uint32_t p) { return p | Opaque; });
    }
}

} // namespace Sprites
