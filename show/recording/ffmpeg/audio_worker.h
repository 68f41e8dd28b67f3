#pragma once
// The sound track encoded on a thread of its own. The AAC encoder took a quarter of a
// recording at the scene's size, all of it on the thread that also runs the show and hands
// x264 its pictures; beside them it costs the recording no time while a core is free. The
// packets it makes wait until the recording's thread writes them: only that thread touches
// the file.

#include "audio_stream.h"
#include "av_handles.h"
#include "encoder_output.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace Uoskeva::Record {

class TAudioWorker final : private TEncoderOutput {
  public:
    explicit TAudioWorker(TAudioStream& stream);
    // Stops the thread; what is still queued is dropped.
    ~TAudioWorker() override;
    TAudioWorker(const TAudioWorker&) = delete;
    TAudioWorker& operator=(const TAudioWorker&) = delete;

    // Queues interleaved stereo for the encoder.
    void Add(std::span<const float> stereo);
    // Encodes what is queued and the encoder's end, and stops the thread. Returns 0 or the
    // first negative FFmpeg error of the encoder.
    int Finish();
    // Writes the packets made so far to `output`, in the order the encoder made them. Returns
    // 0, the encoder's first error, or AVERROR(EIO) when `output` refused one.
    int Deliver(TEncoderOutput& output);

  private:
    struct TMade {
        TPacket Packet;
        const AVCodecContext* Codec;
        int StreamIndex;
    };

    void Run();
    // From the encoder: keeps the packet for Deliver.
    bool Write(AVPacket& packet, const AVCodecContext& codec, int streamIndex) override;
    void Stop();

    TAudioStream& Stream;
    std::mutex Lock;
    std::condition_variable Wake;
    std::deque<std::vector<float>> Queued; // under Lock
    std::vector<TMade> Made;               // under Lock
    int EncoderError = 0;                  // under Lock
    bool Stopping = false;                 // under Lock
    std::thread Thread;                    // last: starts once the rest is ready
};

} // namespace Uoskeva::Record
