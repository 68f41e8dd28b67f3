#pragma once
// A video file being written: the container, its picture track and, when asked for, its
// sound track; packets go to the muxer as the encoders give them.

#include "../video_writer.h"
#include "audio_stream.h"
#include "audio_worker.h"
#include "av_handles.h"
#include "encoder_output.h"
#include "video_stream.h"

#include <memory>
#include <string>

namespace Uoskeva::Record {

class TMediaFile final : public TVideoWriter, private TEncoderOutput {
  public:
    // Nullptr with `error` set when the file cannot be made.
    static std::unique_ptr<TMediaFile> Open(const TVideoSettings& settings, std::string& error);
    ~TMediaFile() override;

    bool AddFrame(const uint32_t* pixels, int32_t stride, const TPictureArea& changed) override;
    bool AddAudio(std::span<const float> stereo) override;
    bool Finish() override;
    std::string Error() const override { return LastError; }

    TMediaFile() = default;

  private:
    bool Create(const TVideoSettings& settings, std::string& error);
    bool Write(AVPacket& packet, const AVCodecContext& codec, int streamIndex) override;
    bool Failed(const std::string& what, int code);
    void Close();

    AVFormatContext* File = nullptr; // owned; freed by Close
    std::unique_ptr<TVideoStream> Video;
    std::unique_ptr<TAudioStream> Audio;
    std::unique_ptr<TAudioWorker> AudioWorker; // encodes Audio; ends before it

    std::string Name;
    std::string LastError;
    bool Finished = false;
};

} // namespace Uoskeva::Record
