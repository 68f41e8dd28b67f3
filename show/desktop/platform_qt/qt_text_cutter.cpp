#include "desktop/platform_qt/qt_text.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace Uoskeva {

namespace {

// Letters or marks by category, yet shown as nothing by design: the Hangul fillers, the
// combining grapheme joiner and the variation selectors, which only choose a letter's form.
bool IsIgnorable(char32_t c) {
    return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x034F ||
           (c >= 0x180B && c <= 0x180F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

} // namespace

std::vector<std::string> TQtTextCutter::Graphemes(const std::string& text) const {
    const QString qtText = QString::fromStdString(text);
    std::vector<std::string> characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, qtText);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        characters.push_back(qtText.mid(start, end - start).toStdString());
        start = end;
    }
    return characters;
}

TCharacterKind TQtTextCutter::KindOf(char32_t c) const {
    if (IsIgnorable(c)) return TCharacterKind::Invisible;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return TCharacterKind::Control;
    case QChar::Separator_Space:
        return TCharacterKind::Space;
    case QChar::Other_Format:
        return TCharacterKind::Invisible;
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return TCharacterKind::Mark;
    default:
        return TCharacterKind::Visible;
    }
}

} // namespace Uoskeva
