#include "recording.h"

#include "core/options/apply_options.h"
#include "desktop/present/quit_on_signals.h"
#include "destination.h"
#include "filming.h"
#include "frame_picture.h"
#include "interruption.h"
#include "progress_line.h"
#include "writer_module.h"

#include "core/sound/sound_bank.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace Uoskeva::Record {

namespace {

int Fail(const std::string& line) {
    std::fprintf(stderr, "oskeva: %s\n", line.c_str());
    return 1;
}

int64_t FrameCount(const TRecordOptions& record) {
    return std::max<int64_t>(1, std::llround(record.Seconds * record.Fps));
}

int64_t MomentOf(int64_t frame, int32_t fps) {
    return frame * 1000 / fps;
}

TContainer ContainerOf(TRecordFormat format) {
    switch (format) {
    case TRecordFormat::Webm:
        return TContainer::Webm;
    case TRecordFormat::Gif:
        return TContainer::Gif;
    default:
        return TContainer::Mp4;
    }
}

QSize FrameSize(const TRecordOptions& record) {
    return record.BareScene ? QSize() : QSize(record.Size.Width, record.Size.Height);
}

std::unique_ptr<TVideoWriter> OpenWriter(const TShowOptions& options, QSize size,
                                         const TDestination& destination, std::string& error) {
    TVideoSettings settings;
    settings.Path = destination.TemporaryPath();
    settings.Name = destination.Name();
    settings.Container = ContainerOf(options.Record.Format);
    settings.Width = size.width();
    settings.Height = size.height();
    settings.Fps = options.Record.Fps;
    settings.Audio = options.Sound;
    settings.SampleRate = Sound::SampleRate;
    return OpenVideoWriter(settings, error);
}

bool AddFrame(TVideoWriter& writer, const TFramePicture::TFrame& frame) {
    const QRect& changed = frame.Changed;
    return writer.AddFrame(reinterpret_cast<const uint32_t*>(frame.Image.constBits()),
                           static_cast<int32_t>(frame.Image.bytesPerLine()),
                           {changed.x(), changed.y(), changed.width(), changed.height()});
}

// Runs the show to the moment of each frame in turn and hands it to `take`, until the last
// frame, an interruption, or `take` fails. Returns the frames taken. The first frame is taken
// even when interrupted before it: a video with no picture is a file no player opens.
template <typename TTake>
int64_t FilmFrames(TFilming& filming, const TRecordOptions& record,
                   const TInterruption& interruption, TTake&& take) {
    const int64_t frames = FrameCount(record);
    TProgressLine progress(frames, record.Fps);
    int64_t frame = 0;
    for (; frame < frames && (frame == 0 || !interruption.Requested()); ++frame) {
        filming.RunUntil(MomentOf(frame, record.Fps));
        if (!take()) break;
        progress.Show(frame + 1);
    }
    progress.End();
    return frame;
}

// Said only once the file stands under its name: before that, a failure could still lose it.
void SayStopped(int64_t frames, int32_t fps, const TDestination& destination) {
    std::fprintf(stderr, "oskeva: stopped after %.1f s of show; %s holds what was filmed\n",
                 static_cast<double>(frames) / fps, destination.Name().c_str());
}

// H.264 and VP9 take even sides only, and the module adds a black line to an odd one: the
// file is then not the size that was asked for, which the user should hear of.
void SayEvenedSize(const TRecordOptions& record, QSize size, const TDestination& destination) {
    if (record.BareScene || record.Format == TRecordFormat::Gif) return;
    if (size.width() % 2 == 0 && size.height() % 2 == 0) return;
    std::fprintf(stderr,
                 "oskeva: %s is %d x %d: MP4 and WebM need even sides, so a black line is added "
                 "to --size %dx%d\n",
                 destination.Name().c_str(), size.width() + size.width() % 2,
                 size.height() + size.height() % 2, size.width(), size.height());
}

struct TFilmed {
    int Status = 0;
    int64_t Frames = 0;
};

TFilmed RecordVideo(TFilming& filming, const TShowOptions& options, TDestination& destination,
                    const TInterruption& interruption) {
    const TRecordOptions& record = options.Record;
    TFramePicture picture(filming.Scene().size(), FrameSize(record), options.Scale);
    const QSize size = record.BareScene ? filming.Scene().size() : picture.Size();
    std::string error;
    const auto writer = OpenWriter(options, size, destination, error);
    if (!writer) return {Fail(error)};
    SayEvenedSize(record, size, destination);

    bool failed = false;
    const int64_t frames = FilmFrames(filming, record, interruption, [&] {
        failed = !AddFrame(*writer, picture.Of(filming.Scene())) ||
                 !writer->AddAudio(filming.TakeSound());
        return !failed;
    });
    if (failed) return {Fail(writer->Error())};
    // The sound runs to the end of the last picture.
    filming.RunUntil(MomentOf(frames, record.Fps));
    if (!writer->AddAudio(filming.TakeSound()) || !writer->Finish()) return {Fail(writer->Error())};
    return {0, frames};
}

// The scene at the end of the duration; cut short, the scene at the moment reached.
TFilmed RecordPicture(TFilming& filming, const TShowOptions& options, TDestination& destination,
                      const TInterruption& interruption) {
    const TRecordOptions& record = options.Record;
    TFramePicture picture(filming.Scene().size(), FrameSize(record), options.Scale);
    const int64_t frames = FilmFrames(filming, record, interruption, [] { return true; });
    if (!interruption.Requested()) filming.RunUntil(std::llround(record.Seconds * 1000.0));
    // Encoded in memory and written by us: a failed write is ours to report, in one line.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    picture.Of(filming.Scene()).Image.save(&buffer, "PNG");
    if (!destination.Write({encoded.constData(), static_cast<size_t>(encoded.size())}))
        return {Fail(destination.Error())};
    return {0, frames};
}

} // namespace

int RecordShow(const TShowOptions& options) {
    ReportFileLimitsAsErrors();
    SeedBeforeWindow(options);
    if (options.Record.Format != TRecordFormat::Png) LoadWriterModuleAhead();
    TFilming filming(options);
    // Listening before the hidden file exists, so that no signal can leave it behind.
    const TInterruption interruption;
    TDestination destination(options.Record.Path);
    if (!destination.Ready()) return Fail(destination.Error());
    const TFilmed filmed = options.Record.Format == TRecordFormat::Png
                               ? RecordPicture(filming, options, destination, interruption)
                               : RecordVideo(filming, options, destination, interruption);
    if (filmed.Status != 0) return filmed.Status;
    if (!destination.Commit()) return Fail(destination.Error());
    if (!interruption.Requested()) return 0;
    SayStopped(filmed.Frames, options.Record.Fps, destination);
    // The file is whole, and shorter than asked: a script learns it from how the program ends.
    EndBySignalOnceCleanedUp(interruption.Signal());
    return 0;
}

} // namespace Uoskeva::Record
