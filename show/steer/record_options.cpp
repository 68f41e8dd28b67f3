#include "record_options.h"

#include "option_values.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace Uoskeva {

namespace {

std::optional<TRecordFormat> FormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "mp4") return TRecordFormat::Mp4;
    if (suffix == "webm") return TRecordFormat::Webm;
    if (suffix == "gif") return TRecordFormat::Gif;
    if (suffix == "png") return TRecordFormat::Png;
    return std::nullopt;
}

} // namespace

bool ReadRecordPath(const QString& text, TRecordOptions& record) {
    const auto format = FormatOf(text);
    if (!format || QFileInfo(text).fileName().startsWith('.')) return false;
    record.Path = text;
    record.Format = *format;
    return true;
}

bool ReadRecordSize(const QString& text, TRecordOptions& record) {
    if (text == "scene") {
        record.BareScene = true;
        return true;
    }
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("([0-9]+)x([0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return false;
    const auto width = ReadWholeNumber(match.captured(1), SmallestSide, LargestSide);
    const auto height = ReadWholeNumber(match.captured(2), SmallestSide, LargestSide);
    if (!width || !height) return false;
    record.Size = QSize(static_cast<int>(*width), static_cast<int>(*height));
    record.BareScene = false;
    return true;
}

// Seconds with up to three decimals: a recording is cut at a millisecond.
bool ReadRecordSeconds(const QString& text, TRecordOptions& record) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("[0-9]{1,6}(\\.[0-9]{1,3})?"));
    if (!pattern.match(text).hasMatch()) return false;
    const double seconds = text.toDouble();
    if (seconds > LongestRecording) return false;
    record.Seconds = seconds;
    return true;
}

bool ReadRecordFps(const QString& text, TRecordOptions& record) {
    const auto fps = ReadWholeNumber(text, 1, 120);
    if (fps) record.Fps = static_cast<int32_t>(*fps);
    return fps.has_value();
}

bool ReadStartTime(const QString& text, TRecordOptions& record) {
    record.StartTime = ReadTimeOfDay(text);
    return record.StartTime.has_value();
}

std::optional<QString> RefuseForFormat(const TRecordOptions& record) {
    if (record.Format != TRecordFormat::Gif || record.Fps <= HighestGifFps) return std::nullopt;
    return QString("--fps takes 1 to %1 for a .gif (its delays are hundredths of a second, "
                   "and players slow down shorter ones), not %2")
        .arg(HighestGifFps)
        .arg(record.Fps);
}

} // namespace Uoskeva
