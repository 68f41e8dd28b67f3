// The manual page tells every key the show answers to: the keys are read from the context
// menu's own list, so a key added there and not to the manual fails here.

#include "form.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The words of the manual's KEYS section as roff writes them, quotes taken off ("+", "Ctrl+\-").
QSet<QString> KeysSectionWords(const QString& manual) {
    const qsizetype start = manual.indexOf("\n.SH KEYS\n");
    const qsizetype end = manual.indexOf("\n.SH ", start + 1);
    if (start < 0) return {};
    const QString section = manual.mid(start, end < 0 ? -1 : end - start);
    QSet<QString> words;
    for (QString word : section.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        words.insert(word.remove('"'));
    return words;
}

// A key as the manual writes it: a minus is "\-" in roff.
QString InRoff(const QKeySequence& key) {
    return key.toString(QKeySequence::PortableText).replace("-", "\\-");
}

TEST(ManualKeys, EveryKeyOfTheMenuIsInTheManualsKeysSection) {
    QFile file(OSKEVA_MANUAL);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << OSKEVA_MANUAL;
    const QSet<QString> words = KeysSectionWords(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(words.isEmpty()) << "the manual has no KEYS section";

    Uoskeva::TForm1 form;
    int32_t keys = 0;
    for (const QAction* action : form.Actions.ContextMenu().actions())
        for (const QKeySequence& key : action->shortcuts()) {
            ++keys;
            EXPECT_TRUE(words.contains(InRoff(key)))
                << "the manual does not name " << InRoff(key).toStdString() << " ("
                << action->text().toStdString() << ")";
        }
    EXPECT_GT(keys, 0) << "no key read from the menu";
}

} // namespace
