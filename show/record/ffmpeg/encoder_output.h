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

// Sends `frame` (nullptr: the end of the stream) and writes every packet that comes out.
// Returns 0 or a negative FFmpeg error.
int EncodeAndWrite(AVCodecContext& codec, const AVFrame* frame, int streamIndex,
                   TEncoderOutput& output);

} // namespace Uoskeva::Record
