/*
 * Makes outside text fit for one message line by replacing characters that would break, reorder or
 * control it with visible escapes.
 */
#include "printable.h"

#include "core/platform/text_cutter.h"

namespace Uoskeva {

QString Printable(const QString& text) {
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        // Newline is itself a control character, so it must be tested first or it would come out
        // as \x0a.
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
