// What no installed font draws is refused before anything is shown or filmed, in the window
// and in a recording alike: a picture of empty boxes is no show.

#include "program_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ProgramRun::RunProgram;

// A font configuration that knows no font at all.
QString NoFonts(const QTemporaryDir& dir) {
    const QString path = dir.filePath("fonts.conf");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QString("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>%1</cachedir></fontconfig>\n")
            .arg(dir.filePath("cache"))
            .toUtf8());
    return path;
}

TEST(UndrawnText, IsRefusedInEveryModeWithOneLine) {
    const QTemporaryDir dir;
    const QString film = dir.filePath("w.png");
    const struct {
        QStringList Arguments;
        QString Prefix;
        int Status;
        const char* Says;
    } cases[] = {
        // U+0378 is assigned to nothing: no font has it.
        {{"--record", film, "--size", "scene", "--greeting", "AB\u0378", "--press", "0.5:V",
          "--duration", "2.8"},
         {},
         2,
         "no installed font draws \"\u0378\" (U+0378)"},
        {{"--greeting", "AB\u0378"}, {}, 2, "U+0378"}, // the window, before it opens
        // Without fonts the show's own words and digits would be boxes.
        {{"--record", film, "--size", "scene", "--duration", "0.5"},
         "FONTCONFIG_FILE=" + NoFonts(dir) + " exec",
         1,
         "no installed font draws \"H\" (U+0048)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const ProgramRun::TRun run = RunProgram(c.Arguments, c.Prefix);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Errors.count('\n'), 1) << run.Errors.toStdString();
        EXPECT_TRUE(run.Errors.contains(QString::fromUtf8(c.Says))) << run.Errors.toStdString();
        EXPECT_FALSE(QFile::exists(film)) << "nothing filmed";
    }
}

} // namespace
