#include "parts/greeting_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QTextBoundaryFinder>

namespace Uoskeva {

namespace {

// Tabs, line breaks and terminal escapes have no place in one line of sky writing, and
// would break the one line an error is reported on.
bool IsControl(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

bool HasControl(const QString& text) {
    for (const QChar c : text)
        if (IsControl(c)) return true;
    return false;
}

// Grapheme boundaries keep a letter and the accents that follow it together.
TGreetingCharacters CharactersOf(const QString& text) {
    TGreetingCharacters characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        characters.push_back(text.mid(start, end - start).toStdString());
        start = end;
    }
    return characters;
}

QFont QtFontOf(const Sprites::TFont& font) {
    QFont qtFont(QString::fromStdString(font.Name));
    qtFont.setPixelSize(std::max(1, font.Height));
    qtFont.setBold(font.Bold);
    return qtFont;
}

} // namespace

std::variant<TGreetingCharacters, QString> ReadGreeting(const QString& text) {
    if (HasControl(text)) return QString("has a control character");
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return QString("is empty");
    TGreetingCharacters characters = CharactersOf(trimmed);
    if (std::ssize(characters) > MaxGreetingCharacters)
        return QString("has %1 characters, more than %2")
            .arg(characters.size())
            .arg(MaxGreetingCharacters);
    return characters;
}

// The metrics consult the fonts Qt falls back on too, so a letter is refused only when no
// installed font has it, not merely the greeting's own.
std::optional<QString> UndrawnCharacter(const TGreetingCharacters& characters,
                                        const Sprites::TFont& font) {
    const QFontMetrics metrics(QtFontOf(font));
    for (const std::string& character : characters) {
        const QString text = QString::fromStdString(character);
        for (const char32_t ucs4 : text.toUcs4())
            if (!metrics.inFontUcs4(ucs4)) return text;
    }
    return std::nullopt;
}

bool IsBlank(const std::string& character) {
    return QString::fromStdString(character).trimmed().isEmpty();
}

QString JoinedText(const TGreetingCharacters& characters) {
    QString text;
    for (const std::string& character : characters)
        text += QString::fromStdString(character);
    return text;
}

} // namespace Uoskeva
