#pragma once
// The scene's 0xffRRGGBB pixels as limited-range YUV 4:2:0, the form H.264 and VP9 take:
// BT.709's matrix for HD pictures, BT.601's below, as players assume of untagged ones. Only the 2 x
// 2 blocks that hold a changed pixel are converted again: a frame of the show changes a few sparks,
// and at 3840 x 2160 converting every pixel cost a third of the recording's time. The rows are
// plain loops over 16-bit lanes, which the compiler turns into vector code for whatever it targets.

#include "../video_writer.h"

#include <cstdint>

namespace Uoskeva::Record {

struct TYuvPlanes {
    uint8_t* Data[3]; // Y, U, V
    int Stride[3];
};

// Pictures this tall and taller are HD.
inline constexpr int32_t SmallestHdHeight = 720;
bool IsHd(int32_t height);

class TYuvPicture {
  public:
    TYuvPicture(int32_t width, int32_t height);
    // Writes the blocks of `planes` that `changed` touches (all of them the first time); the
    // planes must hold what the last call wrote (the encoder's frame, kept between calls).
    void Convert(const uint32_t* pixels, int32_t stride, const TPictureArea& changed,
                 const TYuvPlanes& planes);

  private:
    // `changed` clipped to the picture and grown to whole 2 x 2 blocks.
    TPictureArea Blocks(const TPictureArea& changed) const;
    template <typename TMatrix>
    void ConvertRows(const uint32_t* pixels, int32_t stride, int32_t y, int32_t left, int32_t right,
                     const TYuvPlanes& planes) const;

    int32_t Width;
    int32_t Height;
    bool First = true;
};

} // namespace Uoskeva::Record
