#pragma once
// FFmpeg's objects owned the RAII way, and its error codes as text.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
}

#include <memory>
#include <string>

namespace Uoskeva::Record {

struct TCodecFree {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct TFrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct TPacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct TSwrFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct TFifoFree {
    void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); }
};

using TCodecContext = std::unique_ptr<AVCodecContext, TCodecFree>;
using TFrame = std::unique_ptr<AVFrame, TFrameFree>;
using TPacket = std::unique_ptr<AVPacket, TPacketFree>;
using TSwr = std::unique_ptr<SwrContext, TSwrFree>;
using TFifo = std::unique_ptr<AVAudioFifo, TFifoFree>;

inline std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace Uoskeva::Record
