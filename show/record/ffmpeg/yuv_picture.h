#pragma once
// The scene's 0xffRRGGBB pixels as limited-range BT.601 YUV 4:2:0, the form H.264 and VP9
// take. Only the pairs of rows that changed since the last picture are converted again: a
// frame of the show changes a few sparks, and at 3840 x 2160 converting every pixel cost a
// third of the recording's time.

#include <cstdint>
#include <vector>

namespace Uoskeva::Record {

struct TYuvPlanes {
    uint8_t* Data[3]; // Y, U, V
    int Stride[3];
};

class TYuvPicture {
  public:
    TYuvPicture(int32_t width, int32_t height);
    // Writes the rows of `planes` that differ from the last picture given; the planes must
    // hold what the last call wrote (the encoder's frame, kept between calls).
    void Convert(const uint32_t* pixels, int32_t stride, const TYuvPlanes& planes);

  private:
    bool RowsUnchanged(const uint32_t* pixels, int32_t stride, int32_t y) const;
    void ConvertRows(const uint32_t* pixels, int32_t stride, int32_t y, const TYuvPlanes& planes);
    void Remember(const uint32_t* pixels, int32_t stride, int32_t y);

    int32_t Width;
    int32_t Height;
    std::vector<uint32_t> Last; // the last picture, Width x Height
    bool First = true;
};

} // namespace Uoskeva::Record
