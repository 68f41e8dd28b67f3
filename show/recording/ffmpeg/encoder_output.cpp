/*
 * Sets up an encoder with its stream in a muxer's file, then turns frames into packets for the
 * output. The caller configures the context between AddStream and OpenEncoder, and writes the
 * file's header only after OpenEncoder has filled in the stream.
 */
#include "encoder_output.h"

namespace Uoskeva::Record {

bool AddStream(AVFormatContext& file, const char* encoderName, TNewStream& added,
               std::string& error) {
    added.Encoder = avcodec_find_encoder_by_name(encoderName);
    if (!added.Encoder) {
        error = std::string("FFmpeg has no encoder ") + encoderName;
        return false;
    }
    // The stream belongs to `file` and is freed with it, so a failure below leaves nothing to
    // undo.
    added.Stream = avformat_new_stream(&file, nullptr);
    added.Codec.reset(avcodec_alloc_context3(added.Encoder));
    if (!added.Stream || !added.Codec) {
        error = "out of memory";
        return false;
    }
    // Has to be set before avcodec_open2, which then puts the codec's headers in extradata for the
    // container's own header.
    if (file.oformat->flags & AVFMT_GLOBALHEADER) added.Codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return true;
}

bool OpenEncoder(AVCodecContext& codec, const TNewStream& added, const char* what,
                 std::string& error) {
    if (const int result = avcodec_open2(&codec, added.Encoder, nullptr); result < 0) {
        error = std::string("cannot open the ") + what + " encoder: " + AvError(result);
        return false;
    }
    avcodec_parameters_from_context(added.Stream->codecpar, &codec);
    // Only a hint: the muxer may choose another when it writes the header, so packets still need
    // rescaling.
    added.Stream->time_base = codec.time_base;
    return true;
}

int EncodeAndWrite(AVCodecContext& codec, const AVFrame* frame, int streamIndex,
                   TEncoderOutput& output) {
    int result = avcodec_send_frame(&codec, frame);
    if (result < 0) return result;
    const TPacket packet(av_packet_alloc());
    if (!packet) return AVERROR(ENOMEM);
    for (;;) {
        result = avcodec_receive_packet(&codec, packet.get());
        // EAGAIN means the encoder wants another frame, so a call may well write no packet; EOF
        // ends a flush.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return 0;
        if (result < 0) return result;
        if (!output.Write(*packet, codec, streamIndex)) return AVERROR(EIO);
    }
}

} // namespace Uoskeva::Record
