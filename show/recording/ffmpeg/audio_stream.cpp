#include "audio_stream.h"

#include <algorithm>
#include <vector>

namespace Uoskeva::Record {

namespace {

const char* EncoderName(TContainer container) {
    return container == TContainer::Webm ? "libopus" : "aac";
}

// Opus knows 48 kHz and its fractions only.
int CodecRate(TContainer container, int32_t mixerRate) {
    return container == TContainer::Webm ? 48000 : mixerRate;
}

AVSampleFormat FirstFormat(const AVCodec& encoder) {
    return encoder.sample_fmts ? encoder.sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
}

} // namespace

std::unique_ptr<TAudioStream>
TAudioStream::Open(AVFormatContext& file, const TVideoSettings& settings, std::string& error) {
    auto stream = std::make_unique<TAudioStream>();
    if (!stream->Configure(file, settings, error)) return nullptr;
    return stream;
}

bool TAudioStream::Configure(AVFormatContext& file, const TVideoSettings& settings,
                             std::string& error) {
    TNewStream added;
    if (!AddStream(file, EncoderName(settings.Container), added, error)) return false;
    Block.reset(av_frame_alloc());
    if (!Block) {
        error = "out of memory";
        return false;
    }
    Codec = std::move(added.Codec);
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    av_channel_layout_copy(&Codec->ch_layout, &stereo);
    Codec->sample_rate = CodecRate(settings.Container, settings.SampleRate);
    Codec->sample_fmt = FirstFormat(*added.Encoder);
    Codec->bit_rate = 160000;
    Codec->time_base = {1, Codec->sample_rate};
    if (!OpenEncoder(*Codec, added, "audio", error)) return false;
    StreamIndex = added.Stream->index;

    SwrContext* resampler = nullptr;
    swr_alloc_set_opts2(&resampler, &Codec->ch_layout, Codec->sample_fmt, Codec->sample_rate,
                        &stereo, AV_SAMPLE_FMT_FLT, settings.SampleRate, 0, nullptr);
    Resampler.reset(resampler);
    Queue.reset(av_audio_fifo_alloc(Codec->sample_fmt, 2, std::max(Codec->frame_size, 1024)));
    if (!Resampler || swr_init(Resampler.get()) < 0 || !Queue) {
        error = "cannot resample the sound for the encoder";
        return false;
    }
    return true;
}

int TAudioStream::Add(std::span<const float> stereo, TEncoderOutput& output) {
    const int result = Resample(stereo.data(), static_cast<int>(stereo.size() / 2));
    return result < 0 ? result : EncodeQueued(output, false);
}

int TAudioStream::Flush(TEncoderOutput& output) {
    if (const int result = Resample(nullptr, 0); result < 0) return result;
    if (const int result = EncodeQueued(output, true); result < 0) return result;
    return EncodeAndWrite(*Codec, nullptr, StreamIndex, output);
}

// A null `stereo` drains what the resampler holds back.
int TAudioStream::Resample(const float* stereo, int frames) {
    const int room = swr_get_out_samples(Resampler.get(), frames);
    if (room < 0) return room;
    if (room == 0) return 0;
    std::vector<uint8_t*> planes(2, nullptr);
    int lineSize = 0;
    uint8_t** out = planes.data();
    int result = av_samples_alloc(out, &lineSize, 2, room, Codec->sample_fmt, 0);
    if (result < 0) return result;
    const auto* in = reinterpret_cast<const uint8_t*>(stereo);
    result = swr_convert(Resampler.get(), out, room, stereo ? &in : nullptr, frames);
    if (result > 0)
        result = av_audio_fifo_write(Queue.get(), reinterpret_cast<void**>(out), result);
    av_freep(&planes[0]);
    return result < 0 ? result : 0;
}

int TAudioStream::EncodeQueued(TEncoderOutput& output, bool last) {
    const int size = Codec->frame_size > 0 ? Codec->frame_size : 1024;
    while (av_audio_fifo_size(Queue.get()) >= size ||
           (last && av_audio_fifo_size(Queue.get()) > 0)) {
        const int frames = std::min(size, av_audio_fifo_size(Queue.get()));
        av_frame_unref(Block.get());
        Block->nb_samples = frames;
        Block->format = Codec->sample_fmt;
        Block->sample_rate = Codec->sample_rate;
        av_channel_layout_copy(&Block->ch_layout, &Codec->ch_layout);
        if (const int result = av_frame_get_buffer(Block.get(), 0); result < 0) return result;
        av_audio_fifo_read(Queue.get(), reinterpret_cast<void**>(Block->data), frames);
        Block->pts = NextPts;
        NextPts += frames;
        if (const int result = EncodeAndWrite(*Codec, Block.get(), StreamIndex, output); result < 0)
            return result;
    }
    return 0;
}

} // namespace Uoskeva::Record
