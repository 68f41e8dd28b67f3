#include "recording.h"

#include "destination.h"
#include "filming.h"
#include "frame_picture.h"
#include "interruption.h"
#include "progress_line.h"
#include "steer/options_apply.h"
#include "writer_module.h"

#include "sound/sound_bank.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace Uoskeva::Record {

namespace {

int Fail(const std::string& line, int status = 1) {
    std::fprintf(stderr, "oskeva: %s\n", line.c_str());
    return status;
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
    return record.BareScene ? QSize() : record.Size;
}

std::unique_ptr<TVideoWriter> OpenWriter(const TShowOptions& options, QSize size,
                                         const std::string& path, std::string& error) {
    TVideoSettings settings;
    settings.Path = path;
    settings.Container = ContainerOf(options.Record.Format);
    settings.Width = size.width();
    settings.Height = size.height();
    settings.Fps = options.Record.Fps;
    settings.Audio = options.Sound;
    settings.SampleRate = Sound::SampleRate;
    return OpenVideoWriter(settings, error);
}

bool AddFrame(TVideoWriter& writer, const QImage& image) {
    return writer.AddFrame(reinterpret_cast<const uint32_t*>(image.constBits()),
                           static_cast<int32_t>(image.bytesPerLine()));
}

void SayStopped(int64_t frames, int32_t fps, const std::string& path) {
    std::fprintf(stderr, "oskeva: stopped after %.1f s of show; %s holds them\n",
                 static_cast<double>(frames) / fps, path.c_str());
}

int RecordVideo(TFilming& filming, const TShowOptions& options, TDestination& destination) {
    const TRecordOptions& record = options.Record;
    TFramePicture picture(filming.Scene().size(), FrameSize(record), options.Scale);
    const QSize size = record.BareScene ? filming.Scene().size() : picture.Size();
    std::string error;
    const auto writer = OpenWriter(options, size, destination.TemporaryPath(), error);
    if (!writer) return Fail(error);

    const TInterruption interruption;
    const int64_t frames = FrameCount(record);
    TProgressLine progress(frames, record.Fps);
    int64_t frame = 0;
    for (; frame < frames && !interruption.Requested(); ++frame) {
        filming.RunUntil(MomentOf(frame, record.Fps));
        const bool written =
            AddFrame(*writer, picture.Of(filming.Scene())) && writer->AddAudio(filming.TakeSound());
        if (!written) return Fail(writer->Error());
        progress.Show(frame + 1);
    }
    progress.End();
    // The sound runs to the end of the last picture.
    filming.RunUntil(MomentOf(frame, record.Fps));
    if (!writer->AddAudio(filming.TakeSound()) || !writer->Finish()) return Fail(writer->Error());
    if (frame < frames) SayStopped(frame, record.Fps, destination.FinalPath());
    return 0;
}

int RecordPicture(TFilming& filming, const TShowOptions& options, TDestination& destination) {
    TFramePicture picture(filming.Scene().size(), FrameSize(options.Record), options.Scale);
    filming.RunUntil(std::llround(options.Record.Seconds * 1000.0));
    // Encoded in memory and written by us: a failed write is ours to report, in one line.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    picture.Of(filming.Scene()).save(&buffer, "PNG");
    QFile file(QString::fromStdString(destination.TemporaryPath()));
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(encoded) == encoded.size() && file.flush();
    if (!written)
        return Fail("cannot write " + destination.FinalPath() + ": " +
                    file.errorString().toStdString());
    return 0;
}

} // namespace

int RecordShow(const TShowOptions& options) {
    ReportFileLimitsAsErrors();
    SeedBeforeWindow(options);
    TFilming filming(options);
    if (const auto key = filming.UnknownKey()) return Fail(UnknownKeyLine(*key).toStdString(), 2);
    TDestination destination(options.Record.Path.toStdString());
    if (!destination.Ready()) return Fail(destination.Error());
    const int status = options.Record.Format == TRecordFormat::Png
                           ? RecordPicture(filming, options, destination)
                           : RecordVideo(filming, options, destination);
    if (status != 0) return status;
    if (!destination.Commit()) return Fail(destination.Error());
    return 0;
}

} // namespace Uoskeva::Record
