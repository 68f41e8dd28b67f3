// The bitmap: its pixels in a QImage of Format_RGB32, sizes, monochrome, loading.

#include <sprites/surface.h>

#include "internal/pixels.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Sprites {

using Raster::Black;
using Raster::Opaque;
using Raster::White;

TBitmap::TBitmap() : Pixels(std::make_unique<QImage>()) {}

TBitmap::TBitmap(int32_t width, int32_t height) : TBitmap() {
    SetSize(width, height);
}

TBitmap::~TBitmap() = default;

void TBitmap::CacheLayout() {
    Bits = Pixels->isNull() ? nullptr : reinterpret_cast<uint32_t*>(Pixels->bits());
    StrideWords = Pixels->isNull() ? 0 : Pixels->bytesPerLine() / 4;
    CachedWidth = Pixels->width();
    CachedHeight = Pixels->height();
}

void TBitmap::SetSize(int32_t width, int32_t height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == Width() && height == Height()) return;
    QImage resized(width, height, QImage::Format_RGB32);
    // A size Qt cannot allocate gives a null image: the bitmap becomes empty, as one
    // constructed with that size is.
    if (resized.isNull()) width = height = 0;
    resized.fill(Black);
    const int32_t w = std::min(width, Width());
    // An image without columns has no scan lines to copy (its line pointers are null).
    for (int32_t y = 0; w > 0 && y < std::min(height, Height()); ++y)
        std::memcpy(resized.scanLine(y), Row(y), size_t(w) * 4);
    *Pixels = std::move(resized);
    CacheLayout();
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
    QImage loaded(QString::fromStdString(path));
    if (loaded.isNull()) {
        static bool warned = false;
        if (!warned) std::fprintf(stderr, "sprites: cannot load the picture %s\n", path.c_str());
        warned = true;
        return false;
    }
    Assign(loaded);
    return true;
}

void TBitmap::Assign(const QImage& image) {
    *Pixels = image.convertToFormat(QImage::Format_RGB32);
    // A converted image may share its data with the caller's; ours must be our own.
    Pixels->detach();
    IsMonochrome = false;
    CacheLayout();
}

} // namespace Sprites
