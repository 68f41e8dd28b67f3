#include "yuv_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Uoskeva::Record {

namespace {

int32_t Red(uint32_t p) {
    return static_cast<int32_t>((p >> 16) & 0xff);
}
int32_t Green(uint32_t p) {
    return static_cast<int32_t>((p >> 8) & 0xff);
}
int32_t Blue(uint32_t p) {
    return static_cast<int32_t>(p & 0xff);
}

// BT.601, limited range, in 8-bit fixed point.
uint8_t Luma(uint32_t p) {
    return static_cast<uint8_t>(((66 * Red(p) + 129 * Green(p) + 25 * Blue(p) + 128) >> 8) + 16);
}
uint8_t BlueDifference(int32_t r, int32_t g, int32_t b) {
    return static_cast<uint8_t>(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
}
uint8_t RedDifference(int32_t r, int32_t g, int32_t b) {
    return static_cast<uint8_t>(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
}

const uint32_t* Row(const uint32_t* pixels, int32_t stride, int32_t y) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             static_cast<std::ptrdiff_t>(y) * stride);
}

} // namespace

TYuvPicture::TYuvPicture(int32_t width, int32_t height)
    : Width(width), Height(height), Last(static_cast<size_t>(width) * height) {}

void TYuvPicture::Convert(const uint32_t* pixels, int32_t stride, const TYuvPlanes& planes) {
    for (int32_t y = 0; y < Height; y += 2) {
        if (!First && RowsUnchanged(pixels, stride, y)) continue;
        ConvertRows(pixels, stride, y, planes);
        Remember(pixels, stride, y);
    }
    First = false;
}

bool TYuvPicture::RowsUnchanged(const uint32_t* pixels, int32_t stride, int32_t y) const {
    const size_t bytes = static_cast<size_t>(Width) * 4;
    for (int32_t row = y; row < std::min(y + 2, Height); ++row)
        if (std::memcmp(Row(pixels, stride, row), &Last[static_cast<size_t>(row) * Width], bytes))
            return false;
    return true;
}

void TYuvPicture::Remember(const uint32_t* pixels, int32_t stride, int32_t y) {
    for (int32_t row = y; row < std::min(y + 2, Height); ++row)
        std::memcpy(&Last[static_cast<size_t>(row) * Width], Row(pixels, stride, row),
                    static_cast<size_t>(Width) * 4);
}

// Two rows of luma and one of each chroma, the chroma the mean of each 2 x 2 block; an odd
// last column or row repeats its edge pixel.
void TYuvPicture::ConvertRows(const uint32_t* pixels, int32_t stride, int32_t y,
                              const TYuvPlanes& planes) {
    const uint32_t* top = Row(pixels, stride, y);
    const uint32_t* bottom = Row(pixels, stride, std::min(y + 1, Height - 1));
    uint8_t* lumaTop = planes.Data[0] + static_cast<std::ptrdiff_t>(y) * planes.Stride[0];
    uint8_t* lumaBottom = lumaTop + planes.Stride[0];
    uint8_t* u = planes.Data[1] + static_cast<std::ptrdiff_t>(y / 2) * planes.Stride[1];
    uint8_t* v = planes.Data[2] + static_cast<std::ptrdiff_t>(y / 2) * planes.Stride[2];
    const bool hasBottom = y + 1 < Height;
    for (int32_t x = 0; x < Width; ++x) {
        lumaTop[x] = Luma(top[x]);
        if (hasBottom) lumaBottom[x] = Luma(bottom[x]);
    }
    for (int32_t x = 0; x < Width; x += 2) {
        const int32_t right = std::min(x + 1, Width - 1);
        const uint32_t block[4] = {top[x], top[right], bottom[x], bottom[right]};
        int32_t r = 0, g = 0, b = 0;
        for (const uint32_t p : block) {
            r += Red(p);
            g += Green(p);
            b += Blue(p);
        }
        u[x / 2] = BlueDifference((r + 2) / 4, (g + 2) / 4, (b + 2) / 4);
        v[x / 2] = RedDifference((r + 2) / 4, (g + 2) / 4, (b + 2) / 4);
    }
}

} // namespace Uoskeva::Record
