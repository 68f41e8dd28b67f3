#include "printable.h"

namespace Uoskeva {

namespace {

// Characters that reorder the rest of a terminal's line (a right-to-left override makes
// "txt.exe" read as "exe.txt") or break it without a newline of their own.
bool ReordersOrBreaksLine(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

} // namespace

QString Printable(const QString& text) {
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        if (c == '\n')
            printable += "\\n";
        else if (c.category() == QChar::Other_Control)
            printable += QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        else if (ReordersOrBreaksLine(c.unicode()))
            printable += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        else
            printable += c;
    }
    return printable;
}

std::string Printable(const std::string& path) {
    return Printable(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())))
        .toStdString();
}

QString Quoted(const QString& text) {
    return '"' + Printable(text) + '"';
}

} // namespace Uoskeva
