#include "yuv_picture.h"

#include <algorithm>
#include <cstddef>

namespace Uoskeva::Record {

namespace {

// Limited-range matrices in 8-bit fixed point: BT.601's for standard definition, BT.709's for
// HD, which is what players expect of each (and what the files are tagged with). Each row of
// chroma weights sums to zero, so a grey has no colour. Every sum fits 16 bits (luma at most
// 56 228, chroma within +-28 688), so the loops below may use 16-bit lanes.
struct TBt601 {
    static constexpr uint16_t YR = 66, YG = 129, YB = 25;
    static constexpr int16_t UR = -38, UG = -74, UB = 112;
    static constexpr int16_t VR = 112, VG = -94, VB = -18;
};
struct TBt709 {
    static constexpr uint16_t YR = 47, YG = 157, YB = 16;
    static constexpr int16_t UR = -26, UG = -86, UB = 112;
    static constexpr int16_t VR = 112, VG = -102, VB = -10;
};

template <typename TMatrix> uint8_t Luma(uint32_t p) {
    const auto r = static_cast<uint16_t>((p >> 16) & 0xff);
    const auto g = static_cast<uint16_t>((p >> 8) & 0xff);
    const auto b = static_cast<uint16_t>(p & 0xff);
    const auto sum =
        static_cast<uint16_t>(TMatrix::YR * r + TMatrix::YG * g + TMatrix::YB * b + 128);
    return static_cast<uint8_t>((sum >> 8) + 16);
}
template <typename TMatrix> uint8_t BlueDifference(int16_t r, int16_t g, int16_t b) {
    const auto sum =
        static_cast<int16_t>(TMatrix::UR * r + TMatrix::UG * g + TMatrix::UB * b + 128);
    return static_cast<uint8_t>((sum >> 8) + 128);
}
template <typename TMatrix> uint8_t RedDifference(int16_t r, int16_t g, int16_t b) {
    const auto sum =
        static_cast<int16_t>(TMatrix::VR * r + TMatrix::VG * g + TMatrix::VB * b + 128);
    return static_cast<uint8_t>((sum >> 8) + 128);
}

// The rounded means of red, green and blue over four pixels. Red and blue are summed in the
// two halves of one word, green in another: each sum is at most 1 020, so the halves never
// carry into each other.
struct TMean {
    int16_t R, G, B;
};
TMean MeanOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    constexpr uint32_t Halves = 0x00ff00ff;
    const uint32_t redBlue = (a & Halves) + (b & Halves) + (c & Halves) + (d & Halves);
    const uint32_t green =
        ((a >> 8) & 0xff) + ((b >> 8) & 0xff) + ((c >> 8) & 0xff) + ((d >> 8) & 0xff);
    return {static_cast<int16_t>(((redBlue >> 16) + 2) >> 2),
            static_cast<int16_t>((green + 2) >> 2),
            static_cast<int16_t>(((redBlue & 0xffff) + 2) >> 2)};
}

const uint32_t* Row(const uint32_t* pixels, int32_t stride, int32_t y) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             static_cast<std::ptrdiff_t>(y) * stride);
}

template <typename TMatrix> void LumaRow(const uint32_t* pixels, uint8_t* luma, int32_t count) {
    for (int32_t x = 0; x < count; ++x)
        luma[x] = Luma<TMatrix>(pixels[x]);
}

// `blocks` blocks of 2 x 2 pixels from two rows, starting at column 0 of each.
template <typename TMatrix>
void ChromaRow(const uint32_t* top, const uint32_t* bottom, uint8_t* u, uint8_t* v,
               int32_t blocks) {
    for (int32_t i = 0; i < blocks; ++i) {
        const TMean mean = MeanOf(top[2 * i], top[2 * i + 1], bottom[2 * i], bottom[2 * i + 1]);
        u[i] = BlueDifference<TMatrix>(mean.R, mean.G, mean.B);
        v[i] = RedDifference<TMatrix>(mean.R, mean.G, mean.B);
    }
}

// Rounds [begin, end) out to even bounds, within [0, size).
void ToEvenBounds(int32_t& begin, int32_t& end, int32_t size) {
    begin = std::clamp(begin, 0, size) & ~1;
    end = std::clamp(end, 0, size);
    end = std::min(size, end + (end & 1));
}

} // namespace

bool IsHd(int32_t height) {
    return height >= SmallestHdHeight;
}

TYuvPicture::TYuvPicture(int32_t width, int32_t height) : Width(width), Height(height) {}

void TYuvPicture::Convert(const uint32_t* pixels, int32_t stride, const TPictureArea& changed,
                          const TYuvPlanes& planes) {
    const TPictureArea area = Blocks(First ? TPictureArea{0, 0, Width, Height} : changed);
    First = false;
    if (area.Width <= 0) return;
    const bool hd = IsHd(Height);
    for (int32_t y = area.Y; y < area.Y + area.Height; y += 2) {
        if (hd)
            ConvertRows<TBt709>(pixels, stride, y, area.X, area.X + area.Width, planes);
        else
            ConvertRows<TBt601>(pixels, stride, y, area.X, area.X + area.Width, planes);
    }
}

TPictureArea TYuvPicture::Blocks(const TPictureArea& changed) const {
    if (changed.Width <= 0 || changed.Height <= 0) return {};
    int32_t left = changed.X, right = changed.X + changed.Width;
    int32_t top = changed.Y, bottom = changed.Y + changed.Height;
    ToEvenBounds(left, right, Width);
    ToEvenBounds(top, bottom, Height);
    if (left >= right || top >= bottom) return {};
    return {left, top, right - left, bottom - top};
}

// Two rows of luma and one of each chroma from columns [left, right), left even; the chroma
// is the mean of each 2 x 2 block, and an odd last column or row repeats its edge pixel.
template <typename TMatrix>
void TYuvPicture::ConvertRows(const uint32_t* pixels, int32_t stride, int32_t y, int32_t left,
                              int32_t right, const TYuvPlanes& planes) const {
    const uint32_t* top = Row(pixels, stride, y) + left;
    const uint32_t* bottom = Row(pixels, stride, std::min(y + 1, Height - 1)) + left;
    uint8_t* lumaTop = planes.Data[0] + static_cast<std::ptrdiff_t>(y) * planes.Stride[0] + left;
    uint8_t* u = planes.Data[1] + static_cast<std::ptrdiff_t>(y / 2) * planes.Stride[1] + left / 2;
    uint8_t* v = planes.Data[2] + static_cast<std::ptrdiff_t>(y / 2) * planes.Stride[2] + left / 2;
    const int32_t count = right - left;
    LumaRow<TMatrix>(top, lumaTop, count);
    if (y + 1 < Height) LumaRow<TMatrix>(bottom, lumaTop + planes.Stride[0], count);
    const int32_t pairs = count / 2;
    ChromaRow<TMatrix>(top, bottom, u, v, pairs);
    if (count % 2 == 0) return;
    const int32_t last = count - 1;
    const TMean mean = MeanOf(top[last], top[last], bottom[last], bottom[last]);
    u[pairs] = BlueDifference<TMatrix>(mean.R, mean.G, mean.B);
    v[pairs] = RedDifference<TMatrix>(mean.R, mean.G, mean.B);
}

} // namespace Uoskeva::Record
