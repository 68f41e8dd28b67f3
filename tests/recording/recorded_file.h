#pragma once
// What the program recorded, read back by the ffmpeg tool, so the tests see a recording as a
// player sees it; the program itself run as a user runs it (program_run.h).

#include "program_run.h"

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace RecordedFile {

using ProgramRun::ProgramEnvironment;
using ProgramRun::RunProgram;
using ProgramRun::RunProgramAt;
using ProgramRun::TRun;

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
