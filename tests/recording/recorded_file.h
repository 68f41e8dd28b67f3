#pragma once
// The program run as a user runs it, and what it recorded read back by the ffmpeg tool, so
// the tests see a recording as a player sees it.

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace RecordedFile {

struct TRun {
    int Status = -1;
    QString Errors;
};

// As a user's session has it: Qt warns on standard error when it has none.
inline QProcessEnvironment ProgramEnvironment() {
    static const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    return environment;
}

// `program` with `arguments`, through `bash -c PREFIX "$0" "$@"` when a prefix is given
// (a ulimit, say); waits for it to end.
inline TRun RunProgramAt(const QString& program, const QStringList& arguments,
                         const QString& shellPrefix = {},
                         const QProcessEnvironment& environment = ProgramEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (shellPrefix.isEmpty())
        process.start(program, arguments);
    else
        process.start("bash",
                      QStringList{"-c", shellPrefix + " \"$0\" \"$@\"", program} + arguments);
    process.waitForFinished(600000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

inline TRun RunProgram(const QStringList& arguments, const QString& shellPrefix = {}) {
    return RunProgramAt(OSKEVA_PROGRAM, arguments, shellPrefix);
}

inline QByteArray Ffmpeg(const QStringList& arguments) {
    QProcess process;
    process.start("ffmpeg", QStringList{"-v", "error", "-nostdin"} + arguments);
    process.waitForFinished(600000);
    return process.readAllStandardOutput();
}

// Every picture of the file, as the scene's own pixel format.
inline std::vector<QImage> Frames(const QString& path, QSize size) {
    // Every decoded picture, none dropped or repeated to fit a frame rate.
    const QByteArray raw = Ffmpeg({"-i", path, "-map", "0:v", "-fps_mode", "passthrough", "-f",
                                   "rawvideo", "-pix_fmt", "bgra", "-"});
    const qsizetype bytes = static_cast<qsizetype>(size.width()) * size.height() * 4;
    std::vector<QImage> frames;
    for (qsizetype at = 0; at + bytes <= raw.size(); at += bytes) {
        QImage frame(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(frame.scanLine(y), raw.constData() + at + y * size.width() * 4,
                        static_cast<size_t>(size.width()) * 4);
        frames.push_back(frame);
    }
    return frames;
}

// One digest per decoded picture.
inline QByteArray FrameDigests(const QString& path) {
    QByteArray digests;
    for (const QByteArray& line :
         Ffmpeg({"-i", path, "-map", "0:v", "-fps_mode", "passthrough", "-f", "framemd5", "-"})
             .split('\n'))
        if (!line.startsWith('#') && !line.isEmpty())
            digests += line.split(',').last().trimmed() + '\n';
    return digests;
}

// The sound track as 16-bit stereo at 44.1 kHz, interleaved.
inline std::vector<int16_t> Sound(const QString& path) {
    const QByteArray raw =
        Ffmpeg({"-i", path, "-map", "0:a", "-f", "s16le", "-ac", "2", "-ar", "44100", "-"});
    std::vector<int16_t> samples(static_cast<size_t>(raw.size()) / 2);
    std::memcpy(samples.data(), raw.constData(), samples.size() * 2);
    return samples;
}

inline bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const uint32_t*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const uint32_t*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((rowA[x] ^ rowB[x]) & 0x00ffffffU) return false;
    }
    return true;
}

// Peak signal to noise of `decoded` against `exact`, in dB, over the colour channels.
inline double Psnr(const QImage& decoded, const QImage& exact) {
    double sum = 0;
    for (int y = 0; y < exact.height(); ++y)
        for (int x = 0; x < exact.width(); ++x) {
            const QRgb a = decoded.pixel(x, y);
            const QRgb b = exact.pixel(x, y);
            for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)})
                sum += d * d;
        }
    const double mean = sum / (3.0 * exact.width() * exact.height());
    return mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean);
}

} // namespace RecordedFile
