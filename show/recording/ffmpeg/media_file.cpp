#include "media_file.h"

namespace Uoskeva::Record {

namespace {

const char* MuxerName(TContainer container) {
    switch (container) {
    case TContainer::Mp4:
        return "mp4";
    case TContainer::Webm:
        return "webm";
    case TContainer::Gif:
        return "gif";
    }
    return "";
}

// An MP4 with its index (the moov atom) first, so a browser plays it while it downloads: the
// muxer moves the index to the front when it finishes the file.
int WriteHeader(AVFormatContext& file, TContainer container) {
    AVDictionary* options = nullptr;
    if (container == TContainer::Mp4) av_dict_set(&options, "movflags", "+faststart", 0);
    const int result = avformat_write_header(&file, &options);
    av_dict_free(&options);
    return result;
}

} // namespace

std::unique_ptr<TMediaFile> TMediaFile::Open(const TVideoSettings& settings, std::string& error) {
    auto file = std::make_unique<TMediaFile>();
    if (!file->Create(settings, error)) return nullptr;
    return file;
}

TMediaFile::~TMediaFile() {
    AudioWorker.reset();
    Close();
}

bool TMediaFile::Create(const TVideoSettings& settings, std::string& error) {
    Name = settings.Name;
    // What goes wrong is said in one line of ours; the libraries' own chatter stays out.
    av_log_set_level(AV_LOG_QUIET);
    // The muxer is named, not guessed: the file is written under a temporary name.
    int result = avformat_alloc_output_context2(&File, nullptr, MuxerName(settings.Container),
                                                settings.Path.c_str());
    if (result < 0 || !File) {
        error = "cannot make a " + std::string(MuxerName(settings.Container)) + " file";
        return false;
    }
    Video = TVideoStream::Open(*File, settings, error);
    if (!Video) return false;
    if (settings.Audio && settings.Container != TContainer::Gif) {
        Audio = TAudioStream::Open(*File, settings, error);
        if (!Audio) return false;
    }
    result = avio_open(&File->pb, settings.Path.c_str(), AVIO_FLAG_WRITE);
    if (result < 0) {
        error = "cannot write " + Name + ": " + AvError(result);
        return false;
    }
    result = WriteHeader(*File, settings.Container);
    if (result < 0) {
        error = "cannot write " + Name + ": " + AvError(result);
        return false;
    }
    if (Audio) AudioWorker = std::make_unique<TAudioWorker>(*Audio);
    return true;
}

bool TMediaFile::AddFrame(const uint32_t* pixels, int32_t stride, const TPictureArea& changed) {
    const int result = Video->Add(pixels, stride, changed, *this);
    return result >= 0 || Failed("cannot encode a picture of " + Name, result);
}

bool TMediaFile::AddAudio(std::span<const float> stereo) {
    if (!AudioWorker) return true;
    AudioWorker->Add(stereo);
    const int result = AudioWorker->Deliver(*this);
    return result >= 0 || Failed("cannot encode the sound of " + Name, result);
}

bool TMediaFile::Finish() {
    if (Finished) return LastError.empty();
    Finished = true;
    if (int result = Video->Flush(*this); result < 0)
        return Failed("cannot encode " + Name, result);
    if (AudioWorker) {
        if (int result = AudioWorker->Finish(); result < 0)
            return Failed("cannot encode " + Name, result);
        if (int result = AudioWorker->Deliver(*this); result < 0)
            return Failed("cannot encode " + Name, result);
    }
    if (int result = av_write_trailer(File); result < 0)
        return Failed("cannot write " + Name, result);
    if (int result = avio_closep(&File->pb); result < 0)
        return Failed("cannot write " + Name, result);
    return LastError.empty();
}

bool TMediaFile::Write(AVPacket& packet, const AVCodecContext& codec, int streamIndex) {
    packet.stream_index = streamIndex;
    // Without a duration the last picture has none, and players (and the MP4 edit list) cut
    // it off; a picture lasts one tick of the video's time base.
    if (packet.duration == 0 && codec.codec_type == AVMEDIA_TYPE_VIDEO) packet.duration = 1;
    av_packet_rescale_ts(&packet, codec.time_base, File->streams[streamIndex]->time_base);
    const int result = av_interleaved_write_frame(File, &packet);
    // A full disk shows first in the byte stream's error, before any call fails.
    const int streamError = File->pb ? File->pb->error : 0;
    if (result < 0) return Failed("cannot write " + Name, result);
    if (streamError < 0) return Failed("cannot write " + Name, streamError);
    return true;
}

bool TMediaFile::Failed(const std::string& what, int code) {
    if (LastError.empty()) LastError = what + ": " + AvError(code);
    return false;
}

void TMediaFile::Close() {
    if (!File) return;
    if (File->pb) avio_closep(&File->pb);
    avformat_free_context(File);
    File = nullptr;
}

} // namespace Uoskeva::Record

// The module's one entry point, looked up by name when a recording starts.
extern "C" __attribute__((visibility("default"))) Uoskeva::Record::TVideoWriter*
OskevaOpenVideoWriter(const Uoskeva::Record::TVideoSettings& settings, std::string& error) {
    return Uoskeva::Record::TMediaFile::Open(settings, error).release();
}
