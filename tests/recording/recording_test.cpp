// Recordings as a player sees them: the program records, the ffmpeg tool decodes. The scene
// recorded losslessly is the very scene the pixel guard's replay shows; the same seed gives
// the same decoded pictures; presses reach the show, not a window; a burst is heard when its
// cloud lights up; Ctrl+C leaves a playable file, pressed early or twice; a file that cannot
// be written leaves nothing behind, and what may not be replaced is left as it was; an odd
// size is said; a GIF keeps its first picture's shades.

#include "core/parts/launcher.h"
#include "recorded_file.h"
#include "replay_driver.h"

#include "desktop/form.h"
#include <sprites/qt/image.h>
#include <sprites/tables.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace RecordedFile;

constexpr uint32_t Seed = 20251231;
const QSize SceneSize(605, 386);

QString Seconds(double seconds) {
    return QString::number(seconds);
}

// The scene as the replay shows it after each of the first `events` display frames, from
// none on.
std::vector<QImage> ReplayedScenes(uint32_t seed, int32_t events) {
    Sprites::SeedStream(seed);
    Uoskeva::SeedStartAngles(seed);
    Uoskeva::TForm1 form(Uoskeva::TForm1::TClock::Simulated);
    EXPECT_TRUE(ReplayDriver::ShowAndPaintFirst(form));
    ReplayDriver::TReplay replay(form, nullptr);
    std::vector<QImage> scenes{Sprites::QtPlatform::ImageOf(form.PaintBox1.FrontBuffer()).copy()};
    for (int32_t event = 1; event <= events; ++event) {
        replay.Frame();
        scenes.push_back(Sprites::QtPlatform::ImageOf(form.PaintBox1.FrontBuffer()).copy());
    }
    return scenes;
}

int32_t EventsBy(double seconds) {
    return static_cast<int32_t>(seconds * 1000 / 16);
}

// Pictures at chosen moments are exact. A video's frames are lossy, so each is checked to be
// closer to the scene of its own moment than to the scenes four display frames either side.
TEST(Recording, SceneSizeFramesAreTheReplaysFrames) {
    const QTemporaryDir dir;
    const QStringList common{"--size", "scene", "--seed", QString::number(Seed)};
    const std::vector<QImage> scenes = ReplayedScenes(Seed, EventsBy(1.5) + 4);

    for (const double seconds : {0.0, 0.5, 1.5}) {
        const QString png = dir.filePath(QString("at%1.png").arg(seconds));
        ASSERT_EQ(RunProgram(QStringList{"--record", png, "--duration", Seconds(seconds)} + common)
                      .Status,
                  0);
        EXPECT_TRUE(SamePixels(QImage(png).convertToFormat(QImage::Format_RGB32),
                               scenes[static_cast<size_t>(EventsBy(seconds))]))
            << seconds << " s";
    }
    constexpr int32_t Fps = 50; // a frame every 20 ms: after events 0, 1, 2, 3, 5, 6 ...
    const QString mp4 = dir.filePath("show.mp4");
    ASSERT_EQ(RunProgram(
                  QStringList{"--record", mp4, "--fps", QString::number(Fps), "--duration", "1.5"} +
                  common)
                  .Status,
              0);
    const std::vector<QImage> frames = Frames(mp4, QSize(606, 386));
    ASSERT_EQ(frames.size(), 75u);
    for (size_t k = 0; k < frames.size(); ++k) {
        const QImage frame = frames[k].copy(QRect(QPoint(), SceneSize));
        const auto own = static_cast<size_t>(EventsBy(static_cast<double>(k) / Fps));
        const double psnr = Psnr(frame, scenes[own]);
        EXPECT_GT(psnr, 28) << "frame " << k;
        for (const size_t other : {own >= 4 ? own - 4 : own, own + 4}) {
            if (SamePixels(scenes[other], scenes[own])) continue;
            EXPECT_GT(psnr, Psnr(frame, scenes[other])) << "frame " << k << ", event " << other;
        }
    }
}

TEST(Recording, SameOptionsAndSeedGiveTheSameDecodedPictures) {
    const QTemporaryDir dir;
    for (const char* extension : {"mp4", "webm"}) {
        const auto record = [&](const QString& name, uint32_t seed) {
            const QString path = dir.filePath(name + "." + extension);
            EXPECT_EQ(RunProgram({"--record", path, "--size", "320x200", "--duration", "2",
                                  "--seed", QString::number(seed), "--sound"})
                          .Status,
                      0);
            return FrameDigests(path);
        };
        const QByteArray first = record("first", Seed);
        EXPECT_EQ(first.count('\n'), 60) << extension;
        EXPECT_EQ(record("again", Seed), first) << extension;
        EXPECT_NE(record("other", Seed + 1), first) << extension;
    }
}

// A recording has no window: the keys of the views, the greeting's dialog and quitting are
// accepted and change nothing, while the show's own keys reach the show.
TEST(Recording, PressesReachTheShowAndWindowKeysChangeNothing) {
    const QTemporaryDir dir;
    const auto picture = [&](const QString& name, const QString& presses) {
        const QString png = dir.filePath(name + ".png");
        QStringList arguments{"--record",   png, "--size", "scene",
                              "--duration", "1", "--seed", QString::number(Seed)};
        if (!presses.isEmpty()) arguments << "--press" << presses;
        EXPECT_EQ(RunProgram(arguments).Status, 0) << presses.toStdString();
        return QImage(png).convertToFormat(QImage::Format_RGB32);
    };
    const QImage plain = picture("plain", {});
    EXPECT_TRUE(SamePixels(
        picture("window", "0.1:F11,0.2:Ctrl+=,0.3:W,0.4:G,0.5:Escape,0.6:Ctrl+Q"), plain));
    EXPECT_FALSE(SamePixels(picture("greeting", "0.1:V"), plain));
}

// A cloud lights up as a tight ball of sparks before it spreads: the first frame whose sky
// holds a 12 x 12 square more than half bright. The sparks of a rising rocket's trail are
// scattered and never fill one.
bool HoldsABrightBall(const QImage& frame) {
    constexpr int Side = 12;
    constexpr int Sky = 130; // above the tower's top
    const int width = frame.width();
    // Bright pixels above and left of each point, so any square's count is four look-ups.
    std::vector<int> below((width + 1) * (Sky + 1), 0);
    for (int y = 0; y < Sky; ++y)
        for (int x = 0; x < width; ++x)
            below[(y + 1) * (width + 1) + x + 1] =
                (qGray(frame.pixel(x, y)) > 140) + below[y * (width + 1) + x + 1] +
                below[(y + 1) * (width + 1) + x] - below[y * (width + 1) + x];
    for (int y = Side; y <= Sky; ++y)
        for (int x = Side; x <= width; ++x) {
            const int bright = below[y * (width + 1) + x] - below[(y - Side) * (width + 1) + x] -
                               below[y * (width + 1) + x - Side] +
                               below[(y - Side) * (width + 1) + x - Side];
            if (2 * bright > Side * Side) return true;
        }
    return false;
}

double Energy(const std::vector<int16_t>& stereo, double fromSeconds, double toSeconds) {
    const auto from = static_cast<size_t>(std::max(0.0, fromSeconds) * 44100);
    const auto to = static_cast<size_t>(toSeconds * 44100);
    double sum = 0;
    for (size_t i = 2 * from; i < 2 * to && i < stereo.size(); ++i)
        sum += static_cast<double>(stereo[i]) * stereo[i];
    return sum / static_cast<double>(std::max<size_t>(1, 2 * (to - from)));
}

TEST(Recording, ABurstIsHeardWithinAFrameOfItsCloudLightingUp) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("burst.mp4");
    constexpr int32_t Fps = 30;
    // One piece at a time, so the first ball of sparks is the first cloud.
    ASSERT_EQ(RunProgram({"--record", path, "--size", "scene", "--sound", "--rockets", "3",
                          "--seed", QString::number(Seed), "--duration", "3"})
                  .Status,
              0);
    const std::vector<QImage> frames = Frames(path, QSize(606, 386));
    const std::vector<int16_t> sound = Sound(path);
    ASSERT_EQ(frames.size(), 90u);
    size_t cloud = 0;
    while (cloud < frames.size() && !HoldsABrightBall(frames[cloud]))
        ++cloud;
    ASSERT_LT(cloud, frames.size()) << "no cloud lit up";
    const double frame = 1.0 / Fps;
    const double lit = static_cast<double>(cloud) * frame;
    // The boom's attack: within a frame of the picture, far louder than the 100 ms before.
    const double before = Energy(sound, lit - frame - 0.1, lit - frame);
    double loudest = 0;
    for (double t = lit - frame; t < lit + frame; t += 0.005)
        loudest = std::max(loudest, Energy(sound, t, t + 0.005));
    EXPECT_GT(loudest, 8 * before + 1e4) << "cloud at " << lit << " s, before " << before;
}

// A GIF's palette holds a near colour for every colour of its first picture, the rare ones
// too: the darkest blue of the sky, in the top corners, once became black.
TEST(Recording, AGifKeepsEveryShadeOfItsFirstPicture) {
    const QTemporaryDir dir;
    const QStringList common{"--size", "scene", "--seed", QString::number(Seed), "--duration", "0"};
    const QString png = dir.filePath("first.png"), gif = dir.filePath("first.gif");
    ASSERT_EQ(RunProgram(QStringList{"--record", png} + common).Status, 0);
    ASSERT_EQ(RunProgram(QStringList{"--record", gif} + common).Status, 0);
    const QImage exact = QImage(png).convertToFormat(QImage::Format_RGB32);
    const std::vector<QImage> frames = Frames(gif, SceneSize);
    ASSERT_EQ(frames.size(), 1u);
    int worst = 0;
    QRgb worstColour = 0;
    for (int y = 0; y < exact.height(); ++y)
        for (int x = 0; x < exact.width(); ++x) {
            const QRgb a = exact.pixel(x, y), b = frames[0].pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            if (d > worst) worstColour = a;
            worst = std::max(worst, d);
        }
    EXPECT_LE(worst, 2) << "worst at " << std::hex << worstColour;
    EXPECT_EQ(exact.pixel(0, 0), frames[0].pixel(0, 0)) << std::hex << exact.pixel(0, 0);
}

// How a program run by a script ended: the signal that ended it, or 0 when it exited.
struct TEnd {
    int Signal = 0;
    int Status = -1;
    QString Errors;
};

// The program started as a shell starts it, its standard error kept in a file the test reads
// while it runs.
class TRunningProgram {
  public:
    explicit TRunningProgram(const QStringList& arguments) {
        EXPECT_TRUE(Errors.open());
        std::vector<std::string> words{OSKEVA_PROGRAM};
        for (const QString& argument : arguments)
            words.push_back(argument.toStdString());
        std::vector<std::string> variables;
        for (const QString& variable : ProgramEnvironment().toStringList())
            variables.push_back(variable.toStdString());
        const auto pointers = [](std::vector<std::string>& texts) {
            std::vector<char*> list;
            for (std::string& text : texts)
                list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        std::vector<char*> argv = pointers(words);
        std::vector<char*> envp = pointers(variables);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, Errors.handle(), STDERR_FILENO);
        if (posix_spawn(&Pid, OSKEVA_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0)
            Pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~TRunningProgram() {
        if (Pid == 0) return;
        ::kill(Pid, SIGKILL);
        waitpid(Pid, nullptr, 0);
    }

    bool Started() const { return Pid != 0; }
    void Send(int signal) const { ::kill(Pid, signal); }
    // Until the recording has begun: its hidden file is there.
    bool WaitForHiddenFile(const QString& directory, int pollMs = 50) const {
        for (int wait = 0; wait < 30000 / pollMs; ++wait) {
            if (!QDir(directory).entryList(QDir::Hidden | QDir::Files).isEmpty()) return true;
            QThread::msleep(static_cast<unsigned long>(pollMs));
        }
        return false;
    }
    // Until the program has said `text` or ended; polled every millisecond, so what the test
    // looks at next is what stood when it was said.
    bool WaitToSay(const QString& text) {
        for (int wait = 0; wait < 600000; ++wait) {
            if (Said().contains(text)) return true;
            if (waitpid(Pid, &Status, WNOHANG) == Pid) {
                Pid = 0;
                return Said().contains(text);
            }
            QThread::usleep(1000);
        }
        return false;
    }
    TEnd End() {
        if (Pid != 0) waitpid(Pid, &Status, 0);
        Pid = 0;
        TEnd end;
        if (WIFSIGNALED(Status)) end.Signal = WTERMSIG(Status);
        if (WIFEXITED(Status)) end.Status = WEXITSTATUS(Status);
        end.Errors = Said();
        return end;
    }

  private:
    QString Said() {
        QFile file(Errors.fileName()); // a reader of its own: the program moves the offset
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    QTemporaryFile Errors;
    pid_t Pid = 0;
    int Status = 0;
};

// Starts the program, waits until its recording has begun and a little more, sends `signal`,
// and waits for its end.
TEnd Interrupt(const QStringList& arguments, const QString& directory, int signal) {
    TRunningProgram program(arguments);
    if (!program.Started()) return {};
    program.WaitForHiddenFile(directory);
    QThread::msleep(1500);
    program.Send(signal);
    return program.End();
}

QStringList FilesIn(const QString& directory) {
    return QDir(directory).entryList(QDir::Hidden | QDir::Files | QDir::Dirs | QDir::System |
                                     QDir::NoDotAndDotDot);
}

// Ctrl+C or a polite kill: the file is finished and whole, and the program then ends by that
// signal, so that a script can tell the file is shorter than asked for.
TEST(Recording, AnInterruptionFinishesTheFileThenEndsByItsSignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        for (const char* name : {"stopped.mp4", "stopped.png"}) {
            const QTemporaryDir dir;
            const QString path = dir.filePath(name);
            const TEnd end = Interrupt({"--record", path, "--size", "scene", "--duration", "3600"},
                                       dir.path(), signal);
            const std::string context = std::string(name) + ", signal " + std::to_string(signal) +
                                        ": " + end.Errors.toStdString();
            EXPECT_EQ(end.Signal, signal) << context;
            EXPECT_TRUE(end.Errors.contains("stopped after")) << context;
            if (path.endsWith(".png"))
                EXPECT_EQ(QImage(path).size(), SceneSize) << context;
            else
                EXPECT_FALSE(FrameDigests(path).isEmpty()) << context;
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files), QStringList{name})
                << context;
        }
    }
}

// Ctrl+C pressed again while a large video is being finished: the file is finished all the
// same, and the program ends by the first signal.
TEST(Recording, ASecondInterruptionWhileTheFileIsFinishedLosesNothing) {
    for (const char* name : {"again.mp4", "again.webm"}) {
        const QTemporaryDir dir;
        const QString path = dir.filePath(name);
        TRunningProgram program(
            {"--record", path, "--size", "1920x1080", "--duration", "600", "--sound"});
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.WaitForHiddenFile(dir.path()));
        QThread::msleep(1500);
        program.Send(SIGINT);
        QThread::msleep(20);
        program.Send(SIGINT);
        const TEnd end = program.End();
        const std::string context = std::string(name) + ": " + end.Errors.toStdString();
        EXPECT_EQ(end.Signal, SIGINT) << context;
        EXPECT_EQ(end.Errors.count("stopped after"), 1) << context;
        EXPECT_FALSE(FrameDigests(path).isEmpty()) << context;
        EXPECT_EQ(FilesIn(dir.path()), QStringList{name}) << context;
    }
}

// The line that says the file holds what was filmed is true when it is read: the file stands
// under its name, whole, and nothing is left under the hidden one, even when Ctrl+C is pressed
// again as soon as the line shows.
TEST(Recording, TheStoppedLineComesOnceTheFileStandsUnderItsName) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("large.mp4");
    TRunningProgram program({"--record", path, "--size", "3840x2160", "--duration", "600"});
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.WaitForHiddenFile(dir.path()));
    QThread::msleep(1500);
    program.Send(SIGINT);
    ASSERT_TRUE(program.WaitToSay("holds what was filmed"));
    const QStringList standing = FilesIn(dir.path());
    program.Send(SIGINT);
    const TEnd end = program.End();
    EXPECT_EQ(standing, QStringList{"large.mp4"}) << end.Errors.toStdString();
    EXPECT_EQ(end.Signal, SIGINT) << end.Errors.toStdString();
    EXPECT_FALSE(FrameDigests(path).isEmpty());
    EXPECT_EQ(FilesIn(dir.path()), QStringList{"large.mp4"});
}

// Interrupted as soon as the recording has begun, before its first picture: the file still
// holds one, for a player to open, and is said to hold what was filmed. The size makes the
// encoder's start, between the hidden file and the first picture, long enough to land in.
TEST(Recording, AnInterruptionBeforeTheFirstPictureStillLeavesAPlayableFile) {
    for (const char* name : {"early.mp4", "early.webm", "early.gif"}) {
        const QTemporaryDir dir;
        const QString path = dir.filePath(name);
        TRunningProgram program({"--record", path, "--size", "3840x2160", "--duration", "20"});
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.WaitForHiddenFile(dir.path(), 1));
        program.Send(SIGINT);
        const TEnd end = program.End();
        const std::string context = std::string(name) + ": " + end.Errors.toStdString();
        EXPECT_EQ(end.Signal, SIGINT) << context;
        EXPECT_TRUE(end.Errors.contains("holds what was filmed")) << context;
        EXPECT_FALSE(end.Errors.contains("cannot")) << context;
        EXPECT_GE(FrameDigests(path).count('\n'), 1) << context;
        EXPECT_EQ(FilesIn(dir.path()), QStringList{name}) << context;
    }
}

TEST(Recording, AFileThatCannotBeWrittenLeavesNothingBehind) {
    const QTemporaryDir dir;
    struct Case {
        QStringList Arguments;
        int Status;
        QString Prefix;
        QStringList Said;
    };
    const std::vector<Case> cases{
        {{"--record", dir.filePath("missing/show.mp4")}, 1, {}, {"missing/show.mp4"}},
        {{"--record", dir.filePath("show.mkv")}, 2, {}, {}},
        {{"--record", dir.filePath("show.mp4"), "--size", "7681x100"}, 2, {}, {}},
        {{"--record", dir.filePath("show.mp4"), "--press", "1:Q"}, 2, {}, {}},
        {{"--record", dir.filePath("show.gif"), "--fps", "60"}, 2, {}, {"--fps", ".gif"}},
        // A file that may not grow past 64 KB (4 KB): the line names the file and the reason.
        {{"--record", dir.filePath("show.mp4"), "--duration", "20", "--size", "640x360"},
         1,
         "ulimit -f 64; exec",
         {"show.mp4", "File too large"}},
        {{"--record", dir.filePath("show.png"), "--size", "1920x1080", "--duration", "1"},
         1,
         "ulimit -f 4; exec",
         {"show.png", "File too large"}},
        // A name with a line break and an escape in it stays on one line.
        {{"--record", dir.filePath("no\ndir\x1b[2J/show.png")}, 1, {}, {"no\\ndir\\x1b[2J"}},
    };
    for (const Case& c : cases) {
        const TRun run = RunProgram(c.Arguments, c.Prefix);
        const std::string context =
            c.Arguments.join(' ').toStdString() + ": " + run.Errors.toStdString();
        EXPECT_EQ(run.Status, c.Status) << context;
        EXPECT_EQ(run.Errors.count('\n'), 1) << context;
        EXPECT_TRUE(run.Errors.startsWith("oskeva: ")) << context;
        for (const QString& said : c.Said)
            EXPECT_TRUE(run.Errors.contains(said)) << context << " lacks " << said.toStdString();
        EXPECT_TRUE(QDir(dir.path())
                        .entryList(QDir::Hidden | QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)
                        .isEmpty())
            << context;
    }
}

// What stands under the name and is not a plain file the user may write is refused before
// anything is filmed, and left as it was: a rename would replace a link or a pipe by a plain
// file, and a protected file in spite of its rights. A plain file is replaced and keeps its
// rights; a write right for its owner alone is enough, none at all is not.
TEST(Recording, OnlyAWritablePlainFileIsReplacedAndItKeepsItsRights) {
    struct Case {
        const char* Name;
        std::function<void(const QString&)> Make;
        int Status;
        const char* Said;
    };
    const auto plain = [](mode_t mode) {
        return [mode](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("mine");
            file.close();
            ASSERT_EQ(chmod(QFile::encodeName(path).constData(), mode), 0);
        };
    };
    const std::vector<Case> cases{
        {"private.mp4", plain(0600), 0, nullptr},
        {"owner-only.png", plain(0200), 0, nullptr},
        {"protected.mp4", plain(0444), 1, "write-protected"},
        {"protected.png", plain(0400), 1, "write-protected"},
        {"full.gif", [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/full", path)); }, 1,
         "symbolic link"},
        {"pipe.webm",
         [](const QString& path) {
             ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
         },
         1, "not a plain file"},
        {"folder.png", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, 1,
         "Is a directory"},
    };
    for (const Case& c : cases) {
        const QTemporaryDir dir;
        const QString path = dir.filePath(c.Name);
        c.Make(path);
        struct stat before {};
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &before), 0);
        const TRun run = RunProgram({"--record", path, "--size", "320x200", "--duration", "0.2"});
        const std::string context = std::string(c.Name) + ": " + run.Errors.toStdString();
        struct stat after {};
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &after), 0) << context;
        EXPECT_EQ(run.Status, c.Status) << context;
        EXPECT_EQ(after.st_mode, before.st_mode) << context;
        EXPECT_EQ(FilesIn(dir.path()), QStringList{c.Name}) << context;
        if (c.Status == 0) {
            EXPECT_TRUE(run.Errors.isEmpty()) << context;
            EXPECT_GT(after.st_size, 4) << context;
            continue;
        }
        EXPECT_EQ(run.Errors.count('\n'), 1) << context;
        EXPECT_TRUE(run.Errors.contains(c.Name) && run.Errors.contains(c.Said)) << context;
        EXPECT_EQ(after.st_ino, before.st_ino) << context;
        EXPECT_EQ(after.st_size, before.st_size) << context;
    }
}

// H.264 and VP9 take even sides: an odd one gets a black line, and the user is told in one
// line; an even size, or the scene's own pixels (documented to get one), say nothing.
TEST(Recording, AnOddSideOfAVideoIsEvenedAndSaid) {
    const QTemporaryDir dir;
    struct Case {
        const char* Name;
        const char* Size;
        QSize Recorded;
        bool Said;
    };
    const std::vector<Case> cases{
        {"odd.mp4", "321x201", {322, 202}, true},
        {"odd.webm", "321x200", {322, 200}, true},
        {"even.mp4", "320x200", {320, 200}, false},
        {"scene.mp4", "scene", {606, 386}, false},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.Name);
        const TRun run = RunProgram({"--record", path, "--size", c.Size, "--duration", "0.2"});
        const std::string context = std::string(c.Name) + ": " + run.Errors.toStdString();
        EXPECT_EQ(run.Status, 0) << context;
        EXPECT_EQ(Frames(path, c.Recorded).size(), 6u) << context;
        if (!c.Said) {
            EXPECT_TRUE(run.Errors.isEmpty()) << context;
            continue;
        }
        EXPECT_EQ(run.Errors.count('\n'), 1) << context;
        EXPECT_TRUE(run.Errors.contains(
                        QString("%1 x %2").arg(c.Recorded.width()).arg(c.Recorded.height())) &&
                    run.Errors.contains(c.Size))
            << context;
    }
}

// A small file system of its own, mounted for the test (the tests run as root; elsewhere the
// test is skipped), filled up by a recording.
TEST(Recording, AFullDiskIsNamedWithTheFile) {
    const QTemporaryDir dir;
    const QString disk = dir.filePath("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=32k", "tmpfs", disk}) != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    for (const QStringList& arguments :
         {QStringList{"--record", disk + "/show.mp4", "--duration", "20", "--size", "640x360"},
          QStringList{"--record", disk + "/show.png", "--size", "scene", "--duration", "1"}}) {
        const TRun run = RunProgram(arguments);
        const std::string context =
            arguments.join(' ').toStdString() + ": " + run.Errors.toStdString();
        EXPECT_EQ(run.Status, 1) << context;
        EXPECT_EQ(run.Errors.count('\n'), 1) << context;
        EXPECT_TRUE(run.Errors.contains(QFileInfo(arguments[1]).fileName())) << context;
        EXPECT_TRUE(run.Errors.contains("No space left on device")) << context;
        EXPECT_TRUE(QDir(disk).entryList(QDir::Hidden | QDir::Files).isEmpty()) << context;
    }
    EXPECT_EQ(QProcess::execute("umount", {disk}), 0);
}

TEST(Recording, ThePlainProgramLinksNoCodecLibrary) {
    QProcess ldd;
    ldd.start("ldd", {OSKEVA_PROGRAM});
    ASSERT_TRUE(ldd.waitForFinished());
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    EXPECT_TRUE(libraries.contains("libQt6Widgets")) << "ldd did not list the program's libraries";
    for (const char* codec :
         {"libavcodec", "libavformat", "libavutil", "libswscale", "libswresample"})
        EXPECT_FALSE(libraries.contains(codec)) << codec;
}

} // namespace
