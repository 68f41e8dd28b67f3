// The manual page and the README tell every key the show answers to: the keys are read from
// the table of actions, so a key added there and not to the docs fails here.

#include "core/actions/action_table.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString Read(const char* path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The part of `text` from the line `start` to the next line that begins with `next`.
QString Section(const QString& text, const QString& start, const QString& next) {
    const qsizetype from = text.indexOf(start);
    if (from < 0) return {};
    const qsizetype end = text.indexOf(next, from + start.size());
    return text.mid(from, end < 0 ? -1 : end - from);
}

// The words of the manual's KEYS section as roff writes them, quotes taken off ("+", "Ctrl+\-").
QSet<QString> KeysSectionWords(const QString& manual) {
    QSet<QString> words;
    const QString section = Section(manual, "\n.SH KEYS\n", "\n.SH ");
    for (QString word : section.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        words.insert(word.remove('"'));
    return words;
}

// What the README's table of keys writes as code: `V`, `Ctrl+=`.
QSet<QString> ReadmeKeys(const QString& readme) {
    QSet<QString> keys;
    const QString table = Section(readme, "\n| key |", "\n\n");
    static const QRegularExpression code("`([^`]+)`");
    for (auto match = code.globalMatch(table); match.hasNext();)
        keys.insert(match.next().captured(1));
    return keys;
}

QString Text(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// A key as the manual writes it: a minus is "\-" in roff.
QString InRoff(std::string_view key) {
    return Text(key).replace("-", "\\-");
}

TEST(ManualKeys, EveryKeyOfTheTableIsInTheManualsKeysSection) {
    const QSet<QString> words = KeysSectionWords(Read(OSKEVA_MANUAL));
    ASSERT_FALSE(words.isEmpty()) << "the manual has no KEYS section";
    for (const Uoskeva::TActionRow& row : Uoskeva::ActionTable())
        for (const std::string_view key : row.Keys) {
            if (key.empty()) continue;
            EXPECT_TRUE(words.contains(InRoff(key)))
                << "the manual does not name " << InRoff(key).toStdString() << " (" << row.Label
                << ")";
        }
}

// The README's table is a summary: each row's key that its menu entry shows.
TEST(ManualKeys, EveryRowWithAKeyIsInTheReadmesTableOfKeys) {
    const QSet<QString> keys = ReadmeKeys(Read(OSKEVA_README));
    ASSERT_FALSE(keys.isEmpty()) << "the README has no table of keys";
    for (const Uoskeva::TActionRow& row : Uoskeva::ActionTable()) {
        if (!row.HasKey()) continue;
        EXPECT_TRUE(keys.contains(Text(row.Keys[0])))
            << "the README's keys do not name " << row.Keys[0] << " (" << row.Label << ")";
    }
}

} // namespace
