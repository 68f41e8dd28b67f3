// What players and browsers read from a recording before its pictures: an MP4's index comes
// first, so it plays while it downloads; the colours are tagged as they were converted; a
// WebM file says how long a picture lasts; a GIF's pictures last what they should.

#include "recorded_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using namespace RecordedFile;

QString Record(const QTemporaryDir& dir, const QString& name, const QStringList& more = {}) {
    const QString path = dir.filePath(name);
    const TRun run = RunProgram(
        QStringList{"--record", path, "--size", "320x200", "--duration", "1", "--sound"} + more);
    EXPECT_EQ(run.Status, 0) << run.Errors.toStdString();
    return path;
}

// The names of an MP4 file's top-level boxes, in order.
QStringList TopLevelBoxes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    QStringList boxes;
    for (qsizetype at = 0; at + 8 <= bytes.size();) {
        const auto size = qFromBigEndian<quint32>(bytes.constData() + at);
        boxes << QString::fromLatin1(bytes.mid(at + 4, 4));
        if (size < 8) break;
        at += size;
    }
    return boxes;
}

QString Probed(const QString& path, const QString& entries) {
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                            "stream=" + entries, "-of", "default=noprint_wrappers=1", path});
    probe.waitForFinished(60000);
    return QString::fromLocal8Bit(probe.readAllStandardOutput());
}

TEST(RecordedFormats, AnMp4FileHasItsIndexBeforeItsPictures) {
    const QTemporaryDir dir;
    const QStringList boxes = TopLevelBoxes(Record(dir, "show.mp4"));
    ASSERT_TRUE(boxes.contains("moov") && boxes.contains("mdat")) << boxes.join(' ').toStdString();
    EXPECT_LT(boxes.indexOf("moov"), boxes.indexOf("mdat")) << boxes.join(' ').toStdString();
}

// The pictures are converted with BT.601's matrix to limited range; the show's colours are
// sRGB, whose primaries are BT.709's.
TEST(RecordedFormats, VideosTagTheirColoursAsConverted) {
    const QTemporaryDir dir;
    for (const char* name : {"show.mp4", "show.webm"}) {
        const QString tags =
            Probed(Record(dir, name), "color_space,color_range,color_primaries,color_transfer");
        for (const char* tag : {"color_space=smpte170m", "color_range=tv", "color_primaries=bt709",
                                "color_transfer=bt709"})
            EXPECT_TRUE(tags.contains(tag)) << name << ": " << tags.toStdString();
    }
}

// The track's DefaultDuration element (ID 0x23E383, a 4-byte size-coded unsigned integer of
// nanoseconds): without it GStreamer reports no frame rate at all.
TEST(RecordedFormats, AWebmFileSaysHowLongAPictureLasts) {
    const QTemporaryDir dir;
    QFile file(Record(dir, "show.webm", {"--fps", "25"}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(4096);
    const qsizetype at = head.indexOf(QByteArray("\x23\xE3\x83", 3));
    ASSERT_GE(at, 0) << "no DefaultDuration";
    const auto length = static_cast<unsigned char>(head[at + 3]) & 0x7f;
    quint64 nanoseconds = 0;
    for (int i = 0; i < length; ++i)
        nanoseconds = nanoseconds << 8 | static_cast<unsigned char>(head[at + 4 + i]);
    EXPECT_EQ(nanoseconds, 40000000u);
}

// One second of show plays for one second: every delay is at least 2 hundredths (players
// show shorter ones as 10), and they add up.
TEST(RecordedFormats, AGifPlaysAsLongAsTheShowRan) {
    const QTemporaryDir dir;
    for (const char* fps : {"30", "50"}) {
        const QString path = Record(dir, QString("show%1.gif").arg(fps), {"--fps", fps});
        QProcess probe;
        probe.start("ffprobe",
                    {"-v", "error", "-show_entries", "packet=duration", "-of", "csv=p=0", path});
        probe.waitForFinished(60000);
        int total = 0;
        for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
            if (line.trimmed().isEmpty()) continue;
            EXPECT_GE(line.trimmed().toInt(), 2) << fps;
            total += line.trimmed().toInt();
        }
        EXPECT_NEAR(total, 100, 1) << fps; // the last delay rounds up
    }
}

} // namespace
