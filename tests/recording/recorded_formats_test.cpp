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

// The pictures are converted to limited range with BT.709's matrix from 720 rows on and
// BT.601's below; the show's colours are sRGB, whose primaries are BT.709's. Decoded by the
// tags, an HD picture has the colours of the scene.
TEST(RecordedFormats, VideosTagTheirColoursAsConverted) {
    const QTemporaryDir dir;
    struct Case {
        const char* Size;
        const char* Matrix;
    };
    for (const Case& c : {Case{"1280x719", "smpte170m"}, Case{"1280x720", "bt709"}}) {
        for (const char* extension : {"mp4", "webm"}) {
            const QString path = dir.filePath(QString("%1.%2").arg(c.Size, extension));
            const TRun run = RunProgram({"--record", path, "--size", c.Size, "--duration", "0"});
            ASSERT_EQ(run.Status, 0) << run.Errors.toStdString();
            const QString tags =
                Probed(path, "color_space,color_range,color_primaries,color_transfer");
            for (const QString& tag :
                 {QString("color_space=") + c.Matrix, QString("color_range=tv"),
                  QString("color_primaries=bt709"), QString("color_transfer=bt709")})
                EXPECT_TRUE(tags.contains(tag)) << path.toStdString() << ": " << tags.toStdString();
        }
    }
    const QString picture = dir.filePath("hd.png");
    ASSERT_EQ(RunProgram({"--record", picture, "--size", "1280x720", "--duration", "0"}).Status, 0);
    const std::vector<QImage> frames = Frames(dir.filePath("1280x720.mp4"), QSize(1280, 720));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_GT(Psnr(frames[0], QImage(picture).convertToFormat(QImage::Format_RGB32)), 38);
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
