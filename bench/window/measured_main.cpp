// The show as users run it, instrumented for bench/window-cpu.sh: counts the frames that
// reach the window and reports start-up time and peak memory. With --empty it shows an
// empty window of the same size instead, as the baseline.
//   oskeva_measured [--seconds N] [--speed S] [--empty]

#include "desktop/form.h"
#include "desktop/present/present_platform.h"

#include "desktop/platform_qt/qt_platform.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Seconds since boot at which this process started, from /proc/self/stat.
double ProcessStartSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    const auto afterName = line.rfind(')');
    std::string field;
    std::istringstream rest(line.substr(afterName + 2));
    for (int i = 3; i <= 22 && rest >> field; ++i) {
    }
    return std::stod(field) / double(sysconf(_SC_CLK_TCK));
}

double SecondsSinceBoot() {
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// The first frame is the first paint of the scene; later frames are the show's frame events,
// each of which presents what changed: on X11 with shared memory they reach the window
// without a paint event, so paint events alone would count only what the server lost.
class FrameCounter : public QObject {
  public:
    int Frames = 0;
    double FirstFrameMs = -1;

    void Count() {
        if (Frames++ == 0) FirstFrameMs = (SecondsSinceBoot() - ProcessStartSeconds()) * 1000;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && FirstFrameMs < 0) Count();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv) {
    Uoskeva::ChooseEventLoop(); // as the program itself
    QApplication app(argc, argv);
    Uoskeva::InstallQtPlatform();
    double seconds = 30;
    int speed = -1;
    bool empty = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seconds" && i + 1 < argc) seconds = std::stod(argv[++i]);
        if (arg == "--speed" && i + 1 < argc) speed = std::stoi(argv[++i]);
        if (arg == "--empty") empty = true;
    }

    FrameCounter counter;
    std::unique_ptr<QWidget> window;
    if (empty) {
        window = std::make_unique<QWidget>();
        window->resize(626, 447);
        window->installEventFilter(&counter);
    } else {
        auto form = std::make_unique<Uoskeva::TForm1>();
        if (speed >= 0) form->UpDown1.setValue(speed);
        form->PaintBox1.installEventFilter(&counter);
        form->Timer1.OnTimer = [&counter, frame = form->Timer1.OnTimer] {
            frame();
            counter.Count();
        };
        window = std::move(form);
    }
    window->show();
    QTimer::singleShot(int(seconds * 1000), &app, &QApplication::quit);
    const int status = app.exec();
    std::printf("first_frame_ms=%.0f frames=%d fps=%.1f peak_rss_kb=%ld\n", counter.FirstFrameMs,
                counter.Frames, counter.Frames / seconds, PeakResidentKb());
    return status;
}
