#include "encoder_output.h"

namespace Uoskeva::Record {

int EncodeAndWrite(AVCodecContext& codec, const AVFrame* frame, int streamIndex,
                   TEncoderOutput& output) {
    int result = avcodec_send_frame(&codec, frame);
    if (result < 0) return result;
    const TPacket packet(av_packet_alloc());
    if (!packet) return AVERROR(ENOMEM);
    for (;;) {
        result = avcodec_receive_packet(&codec, packet.get());
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return 0;
        if (result < 0) return result;
        if (!output.Write(*packet, codec, streamIndex)) return AVERROR(EIO);
    }
}

} // namespace Uoskeva::Record
