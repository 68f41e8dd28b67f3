#include "video_stream.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <cstring>
#include <string>

namespace Uoskeva::Record {

namespace {

// 4:2:0 needs even sides (the H.264 encoder refuses odd ones): an odd side gets one black
// line, which players show as a sliver of the border.
int32_t EvenUp(int32_t side) {
    return side + (side & 1);
}

const char* EncoderName(TContainer container) {
    switch (container) {
    case TContainer::Mp4:
        return "libx264";
    case TContainer::Webm:
        return "libvpx-vp9";
    case TContainer::Gif:
        return "gif";
    }
    return "";
}

// Chosen by measuring speed, memory and size on recordings of the show (docs/recording.md).
// Without look-ahead and B-frames x264 keeps a handful of pictures instead of dozens
// (1920 x 1080: about 110 MB instead of 500) for files larger by half, which stay small: the
// scene is mostly still. Each size gets the smallest file that keeps its speed goal: veryfast
// below 1920 x 1080; from there ultrafast with arithmetic coding (Main profile instead of
// Constrained Baseline: files 14 % smaller for about 15 % more CPU; superfast, a third
// smaller, took 28 % more, which 3 x real time cannot spare); plain ultrafast from
// 3840 x 2160.
struct TX264Choice {
    const char* Preset;
    bool Cabac; // on top of the preset
};

constexpr int64_t SmallestUltraFastArea = 1920 * 1080;
constexpr int64_t SmallestPlainUltraFastArea = 3840 * 2160;

TX264Choice X264ChoiceFor(const AVCodecContext& codec) {
    const int64_t area = static_cast<int64_t>(codec.width) * codec.height;
    if (area < SmallestUltraFastArea) return {"veryfast", false};
    if (area < SmallestPlainUltraFastArea) return {"ultrafast", true};
    return {"ultrafast", false};
}

void TuneEncoder(AVCodecContext& codec, TContainer container) {
    if (container == TContainer::Mp4) {
        const TX264Choice choice = X264ChoiceFor(codec);
        av_opt_set(codec.priv_data, "preset", choice.Preset, 0);
        av_opt_set(codec.priv_data, "tune", "zerolatency", 0);
        av_opt_set(codec.priv_data, "crf", "20", 0);
        // The number of threads stays x264's (one and a half per core), but each encodes a
        // picture of its own instead of a slice of the same one, as zerolatency would have
        // it: the call that hands over a picture returns while the last ones are encoded, so
        // the show, the conversion and the sound go on beside x264 rather than wait for it.
        // Measured at the scene's size: 16 x real time instead of 12, files 2 % smaller.
        std::string params = "sliced-threads=0";
        if (choice.Cabac) params += ":cabac=1";
        av_opt_set(codec.priv_data, "x264-params", params.c_str(), 0);
    } else if (container == TContainer::Webm) {
        av_opt_set(codec.priv_data, "deadline", "realtime", 0);
        av_opt_set_int(codec.priv_data, "cpu-used", 8, 0);
        av_opt_set_int(codec.priv_data, "row-mt", 1, 0);
        // As for x264: no pictures held back for look-ahead (350 MB at 1920 x 1080 with them).
        av_opt_set_int(codec.priv_data, "lag-in-frames", 0, 0);
        av_opt_set_int(codec.priv_data, "crf", 30, 0);
        codec.bit_rate = 0;
    }
}

// What the pictures are, for players that convert them back: the show's colours are sRGB (the
// primaries of BT.709, and a transfer players treat as BT.709's), converted to limited-range
// YUV with BT.709's matrix for HD and BT.601's below (yuv_picture.h). Untagged, players guess
// the matrix from the size, and some guess otherwise.
void TagColours(AVCodecContext& codec, int32_t sourceHeight) {
    codec.colorspace = IsHd(sourceHeight) ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
    codec.color_range = AVCOL_RANGE_MPEG;
    codec.color_primaries = AVCOL_PRI_BT709;
    codec.color_trc = AVCOL_TRC_BT709;
}

} // namespace

std::unique_ptr<TVideoStream>
TVideoStream::Open(AVFormatContext& file, const TVideoSettings& settings, std::string& error) {
    auto stream = std::make_unique<TVideoStream>();
    if (!stream->Configure(file, settings, error)) return nullptr;
    return stream;
}

bool TVideoStream::Configure(AVFormatContext& file, const TVideoSettings& settings,
                             std::string& error) {
    TNewStream added;
    if (!AddStream(file, EncoderName(settings.Container), added, error)) return false;
    Picture.reset(av_frame_alloc());
    if (!Picture) {
        error = "out of memory";
        return false;
    }
    Codec = std::move(added.Codec);
    const bool paletted = settings.Container == TContainer::Gif;
    Width = settings.Width;
    Height = settings.Height;
    Codec->width = paletted ? Width : EvenUp(Width);
    Codec->height = paletted ? Height : EvenUp(Height);
    Codec->pix_fmt = paletted ? AV_PIX_FMT_PAL8 : AV_PIX_FMT_YUV420P;
    Codec->time_base = {1, settings.Fps};
    Codec->framerate = {settings.Fps, 1};
    Codec->gop_size = 2 * settings.Fps;
    TagColours(*Codec, Height);
    TuneEncoder(*Codec, settings.Container);
    if (!OpenEncoder(*Codec, added, "video", error)) return false;
    StreamIndex = added.Stream->index;
    // Read by the WebM muxer as each picture's duration: without it, players that take the
    // rate from the file (GStreamer) find none.
    added.Stream->avg_frame_rate = Codec->framerate;

    Picture->format = Codec->pix_fmt;
    Picture->width = Codec->width;
    Picture->height = Codec->height;
    if (av_frame_get_buffer(Picture.get(), 0) < 0) {
        error = "out of memory";
        return false;
    }
    if (!paletted) Yuv = std::make_unique<TYuvPicture>(Width, Height);
    return true;
}

int TVideoStream::Add(const uint32_t* pixels, int32_t stride, const TPictureArea& changed,
                      TEncoderOutput& output) {
    // The encoder may still hold the last frame's buffer.
    if (const int result = av_frame_make_writable(Picture.get()); result < 0) return result;
    if (const int result = Convert(pixels, stride, changed); result < 0) return result;
    Picture->pts = NextPts++;
    return EncodeAndWrite(*Codec, Picture.get(), StreamIndex, output);
}

int TVideoStream::Flush(TEncoderOutput& output) {
    return EncodeAndWrite(*Codec, nullptr, StreamIndex, output);
}

int TVideoStream::Convert(const uint32_t* pixels, int32_t stride, const TPictureArea& changed) {
    if (!Yuv) {
        Quantise(pixels, stride);
        return 0;
    }
    Yuv->Convert(pixels, stride, changed,
                 {{Picture->data[0], Picture->data[1], Picture->data[2]},
                  {Picture->linesize[0], Picture->linesize[1], Picture->linesize[2]}});
    PadEdges();
    return 0;
}

void TVideoStream::Quantise(const uint32_t* pixels, int32_t stride) {
    Palette.Quantise({pixels, stride / 4, Width, Height}, Picture->data[0], Picture->linesize[0]);
    std::memcpy(Picture->data[1], Palette.Colours().data(), sizeof(TPalette));
}

// Black in limited-range YUV: luma 16, both chroma 128.
void TVideoStream::PadEdges() {
    if (Codec->width != Width)
        for (int y = 0; y < Codec->height; ++y)
            Picture->data[0][y * Picture->linesize[0] + Width] = 16;
    if (Codec->height != Height)
        std::memset(Picture->data[0] + Height * Picture->linesize[0], 16,
                    static_cast<size_t>(Codec->width));
}

} // namespace Uoskeva::Record
