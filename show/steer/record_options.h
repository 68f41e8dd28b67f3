#pragma once
// What --record and its companions ask for: a file instead of a window, and how the show is
// filmed into it.

#include <QSize>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

namespace Uoskeva {

enum class TRecordFormat { Mp4, Webm, Gif, Png };

struct TRecordOptions {
    QString Path; // --record FILE; empty: the show plays in its window
    TRecordFormat Format = TRecordFormat::Mp4;
    double Seconds = 10.0;          // --duration SECONDS
    QSize Size{1920, 1080};         // --size WxH
    bool BareScene = false;         // --size scene: the scene's own pixels, unscaled
    int32_t Fps = 30;               // --fps N
    std::optional<QTime> StartTime; // --start-time HH:MM:SS: the simulated clock's start
};

inline constexpr int32_t SmallestSide = 16;
inline constexpr int32_t LargestSide = 7680;
inline constexpr double LongestRecording = 24 * 3600.0;
// A GIF stores each picture's delay in hundredths of a second, and browsers and most players
// show a delay of 0 or 1 as 10: above 50 pictures a second some delays would be 1, and the
// file would play several times too slowly (above 100, two pictures would share a moment).
inline constexpr int32_t HighestGifFps = 50;

// Each reader takes the value as typed and returns false when it is not one it knows.
bool ReadRecordPath(const QString& text, TRecordOptions& record);
bool ReadRecordSize(const QString& text, TRecordOptions& record);
bool ReadRecordSeconds(const QString& text, TRecordOptions& record);
bool ReadRecordFps(const QString& text, TRecordOptions& record);
bool ReadStartTime(const QString& text, TRecordOptions& record);

// The line that refuses the options together, or nothing when the file can hold them.
std::optional<QString> RefuseForFormat(const TRecordOptions& record);

} // namespace Uoskeva
