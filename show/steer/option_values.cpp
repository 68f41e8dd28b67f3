#include "option_values.h"

#include <QRegularExpression>

namespace Uoskeva {

namespace {

// Qt's number parsing forgives blanks and signs; a value on the command line is only digits.
// The patterns hold for the whole value: "$" alone would let a final newline through.
bool OnlyDigits(const QString& text, int base) {
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern("[0-9]+"));
    static const QRegularExpression hexadecimal(
        QRegularExpression::anchoredPattern("[0-9A-Fa-f]+"));
    return (base == 16 ? hexadecimal : decimal).match(text).hasMatch();
}

std::optional<uint64_t> ReadUnsigned(const QString& digits, int base) {
    // More digits than any 64-bit value has would overflow the conversion below.
    if (!OnlyDigits(digits, base) || digits.size() > 18) return std::nullopt;
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, base);
    if (!ok) return std::nullopt;
    return value;
}

} // namespace

std::optional<int64_t> ReadWholeNumber(const QString& text, int64_t minimum, int64_t maximum) {
    const auto value = ReadUnsigned(text, 10);
    if (!value || *value > static_cast<uint64_t>(maximum)) return std::nullopt;
    const auto number = static_cast<int64_t>(*value);
    if (number < minimum) return std::nullopt;
    return number;
}

std::optional<uint64_t> ReadWindowId(const QString& text) {
    const bool hex = text.startsWith("0x") || text.startsWith("0X");
    const auto value = hex ? ReadUnsigned(text.mid(2), 16) : ReadUnsigned(text, 10);
    if (!value || *value == 0 || *value > 0xFFFFFFFFu) return std::nullopt;
    return value;
}

std::optional<QTime> ReadTimeOfDay(const QString& text) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int seconds = match.hasCaptured(3) ? match.captured(3).toInt() : 0;
    if (!QTime::isValid(hours, minutes, seconds)) return std::nullopt;
    return QTime(hours, minutes, seconds);
}

std::optional<TTimeOfDay> TimeOfDayOf(const std::optional<QTime>& time) {
    if (!time) return std::nullopt;
    return TTimeOfDay{time->hour(), time->minute(), time->second()};
}

} // namespace Uoskeva
