#pragma once
// The sound track: the mixer's interleaved float stereo, resampled to what the codec takes
// (AAC at the mixer's rate, Opus at 48 kHz) and encoded in the codec's frame size.

#include "../video_writer.h"
#include "av_handles.h"
#include "encoder_output.h"

#include <memory>
#include <span>
#include <string>

namespace Uoskeva::Record {

class TAudioStream {
  public:
    static std::unique_ptr<TAudioStream> Open(AVFormatContext& file, const TVideoSettings& settings,
                                              std::string& error);
    int Add(std::span<const float> stereo, TEncoderOutput& output);
    // What the resampler still holds, the last short frame, then the encoder's delay.
    int Flush(TEncoderOutput& output);

    TAudioStream() = default;

  private:
    bool Configure(AVFormatContext& file, const TVideoSettings& settings, std::string& error);
    int Resample(const float* stereo, int frames);
    int EncodeQueued(TEncoderOutput& output, bool last);

    TCodecContext Codec;
    TSwr Resampler;
    TFifo Queue;
    TFrame Block;
    int StreamIndex = 0;
    int64_t NextPts = 0;
};

} // namespace Uoskeva::Record
