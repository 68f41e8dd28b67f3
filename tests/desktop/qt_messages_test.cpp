// Qt's warning that XDG_RUNTIME_DIR is unset (as root, over ssh, in a script) is kept off a
// run's standard error; Qt's other warnings still reach it.

#include "program_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace ProgramRun;

TEST(QtMessages, OnlyTheUnsetRuntimeDirectoryIsKeptQuiet) {
    const QTemporaryDir dir;
    const QStringList arguments{"--record", dir.filePath("a.png"), "--size",
                                "scene",    "--duration",          "0.1"};
    QProcessEnvironment unset = ProgramEnvironment();
    unset.remove("XDG_RUNTIME_DIR");
    const TRun quiet = RunProgramAt(OSKEVA_PROGRAM, arguments, {}, unset);
    EXPECT_EQ(quiet.Status, 0);
    EXPECT_EQ(quiet.Errors, "");

    // A runtime directory that others may read is a warning worth seeing.
    const QString open = dir.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(open));
    QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadOther | QFile::ExeOther);
    QProcessEnvironment readable = ProgramEnvironment();
    readable.insert("XDG_RUNTIME_DIR", open);
    const TRun warned = RunProgramAt(OSKEVA_PROGRAM, arguments, {}, readable);
    EXPECT_EQ(warned.Status, 0);
    EXPECT_TRUE(warned.Errors.contains("QStandardPaths")) << warned.Errors.toStdString();
}

} // namespace
