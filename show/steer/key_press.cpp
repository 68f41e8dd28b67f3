#include "key_press.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Uoskeva {

namespace {

std::optional<TKeyPress> ReadPress(const QString& text) {
    // Anchored at the very end: "$" alone would also match before a last newline.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern("([0-9]{1,6}(?:\\.[0-9]{1,3})?):(.+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    // A letter names its key whatever its case, as the keys do without Shift.
    const QString keyText =
        match.captured(2).size() == 1 ? match.captured(2).toUpper() : match.captured(2);
    const QKeySequence key = QKeySequence::fromString(keyText, QKeySequence::PortableText);
    if (key.count() != 1 || key[0].key() == Qt::Key_unknown) return std::nullopt;
    return TKeyPress{std::llround(match.captured(1).toDouble() * 1000.0), key};
}

// Spaces around a press are allowed ("3:V, 8:S"); a newline or a tab is not, as in no other
// value of the command line.
QString WithoutSpacesAround(const QString& part) {
    qsizetype first = 0;
    qsizetype end = part.size();
    while (first < end && part[first] == ' ')
        ++first;
    while (end > first && part[end - 1] == ' ')
        --end;
    return part.mid(first, end - first);
}

} // namespace

std::optional<std::vector<TKeyPress>> ReadPresses(const QString& text) {
    std::vector<TKeyPress> presses;
    for (const QString& part : text.split(',')) {
        const auto press = ReadPress(WithoutSpacesAround(part));
        if (!press) return std::nullopt;
        presses.push_back(*press);
    }
    std::stable_sort(presses.begin(), presses.end(),
                     [](const TKeyPress& a, const TKeyPress& b) { return a.AtMs < b.AtMs; });
    return presses;
}

} // namespace Uoskeva
