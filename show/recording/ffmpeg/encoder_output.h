#pragma once
// Where an encoder's packets go: the file's muxer, each packet stamped for its stream.

#include "av_handles.h"

#include <string>

namespace Uoskeva::Record {

class TEncoderOutput {
  public:
    virtual ~TEncoderOutput() = default;
    // Takes the packet's payload; false after a write error (Error() says which).
    virtual bool Write(AVPacket& packet, const AVCodecContext& codec, int streamIndex) = 0;
};

// A new stream of `file` and a context for the encoder named; false with `error` set when
// FFmpeg lacks the encoder.
struct TNewStream {
    AVStream* Stream = nullptr;
    const AVCodec* Encoder = nullptr;
    TCodecContext Codec;
};
bool AddStream(AVFormatContext& file, const char* encoderName, TNewStream& added,
               std::string& error);

// Opens the configured encoder and gives its stream the parameters and time base to match.
bool OpenEncoder(AVCodecContext& codec, const TNewStream& added, const char* what,
                 std::string& error);

// Sends `frame` (nullptr: the end of the stream) and writes every packet that comes out.
// Returns 0 or a negative FFmpeg error.
int EncodeAndWrite(AVCodecContext& codec, const AVFrame* frame, int streamIndex,
                   TEncoderOutput& output);

} // namespace Uoskeva::Record
