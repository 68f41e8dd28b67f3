#pragma once
// The picture track: the scene's 0xffRRGGBB frames converted for the codec (YUV 4:2:0 for
// H.264 and VP9, a palette for GIF) and encoded, one frame per 1/Fps second.

#include "../video_writer.h"
#include "av_handles.h"
#include "encoder_output.h"
#include "gif_palette.h"
#include "yuv_picture.h"

#include <memory>
#include <string>

namespace Uoskeva::Record {

class TVideoStream {
  public:
    // Adds the stream to `file`; nullptr with `error` set when the codec is missing.
    static std::unique_ptr<TVideoStream> Open(AVFormatContext& file, const TVideoSettings& settings,
                                              std::string& error);
    int Add(const uint32_t* pixels, int32_t stride, const TPictureArea& changed,
            TEncoderOutput& output);
    int Flush(TEncoderOutput& output);

    TVideoStream() = default;

  private:
    bool Configure(AVFormatContext& file, const TVideoSettings& settings, std::string& error);
    int Convert(const uint32_t* pixels, int32_t stride, const TPictureArea& changed);
    void Quantise(const uint32_t* pixels, int32_t stride);
    void PadEdges();

    TCodecContext Codec;
    TFrame Picture;
    std::unique_ptr<TYuvPicture> Yuv; // none for a paletted picture
    TGifPalette Palette;
    int32_t Width = 0; // of the source; the codec's may be one larger to be even
    int32_t Height = 0;
    int StreamIndex = 0;
    int64_t NextPts = 0;
};

} // namespace Uoskeva::Record
