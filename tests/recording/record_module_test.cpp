// The codecs come in a package of their own: a program without its recording module records
// pictures, and says in one line what to install for videos; a module that is there but not
// ours says that, not where else it looked.

#include "recorded_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace RecordedFile;

// The program alone in a directory of its own, as the show's package installs it without
// the recording's package.
QString LoneProgram(const QTemporaryDir& dir) {
    const QString program = dir.filePath("bin/oskeva");
    EXPECT_TRUE(QDir().mkpath(dir.filePath("bin")));
    EXPECT_TRUE(QFile::copy(OSKEVA_PROGRAM, program));
    return program;
}

TEST(RecordModule, WithoutItPicturesAreRecordedAndVideosNameThePackage) {
    const QTemporaryDir dir;
    const QString program = LoneProgram(dir);
    const TRun picture =
        RunProgramAt(program, {"--record", dir.filePath("a.png"), "--size", "scene"});
    EXPECT_EQ(picture.Status, 0) << picture.Errors.toStdString();
    EXPECT_FALSE(QImage(dir.filePath("a.png")).isNull());
    for (const char* name : {"a.mp4", "a.webm", "a.gif"}) {
        const TRun video = RunProgramAt(program, {"--record", dir.filePath(name)});
        EXPECT_EQ(video.Status, 1) << name;
        EXPECT_EQ(video.Errors.count('\n'), 1) << video.Errors.toStdString();
        EXPECT_TRUE(video.Errors.contains("install the package oskeva-record"))
            << video.Errors.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(name))) << name;
    }
}

TEST(RecordModule, OneWithoutTheEntryPointIsNamed) {
    const QTemporaryDir dir;
    const QString program = LoneProgram(dir);
    // A shared library that every Qt program has, which is no recording module. The other
    // place the program looks in has none, and must not hide this one.
    ASSERT_TRUE(
        QFile::copy("/lib/x86_64-linux-gnu/libz.so.1", dir.filePath("bin/oskeva-record.so")));
    const TRun run = RunProgramAt(program, {"--record", dir.filePath("a.mp4")});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Errors.count('\n'), 1) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains("oskeva-record.so has no entry point"))
        << run.Errors.toStdString();
}

} // namespace
