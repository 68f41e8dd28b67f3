#include "form.h"
#include "present/present_platform.h"
#include "present/screensaver.h"
#include "steer/options.h"
#include "steer/options_apply.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {

// Before the application object exists, so --help, --version and a bad value need no
// display; the arguments are decoded as the application would decode them.
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Report(const Uoskeva::TOptionsExit& exit) {
    std::FILE* stream = exit.ExitCode == 0 ? stdout : stderr;
    std::fputs(exit.Text.c_str(), stream);
    if (!exit.Text.empty() && exit.Text.back() != '\n') std::fputc('\n', stream);
    return exit.ExitCode;
}

// A window that another program owns exists only on X11; Wayland has no such thing.
void ChoosePlatform(const Uoskeva::TShowOptions& options) {
    if (options.Root || options.WindowId) qputenv("QT_QPA_PLATFORM", "xcb");
}

// The form runs the show unseen; only the scene appears, in a window another program owns.
int RunScreenSaver(Uoskeva::TForm1& form, const Uoskeva::TShowOptions& options) {
    const std::optional<uint64_t> id =
        options.WindowId ? options.WindowId : Uoskeva::RootWindowId();
    if (!id) {
        std::fputs("oskeva: --root and --window-id need an X11 display\n", stderr);
        return 1;
    }
    const Uoskeva::TQuitOnSignals quitOnSignals;
    const Uoskeva::TScreenSaver saver(form.PaintBox1, *id, options.Scale);
    if (!saver.Started()) {
        std::fprintf(stderr, "oskeva: there is no window 0x%llx to draw in\n",
                     static_cast<unsigned long long>(*id));
        return 1;
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed = Uoskeva::ParseOptions(ArgumentsOf(argc, argv));
    if (const auto* exit = std::get_if<Uoskeva::TOptionsExit>(&parsed)) return Report(*exit);
    const auto& options = std::get<Uoskeva::TShowOptions>(parsed);
    ChoosePlatform(options);
    Uoskeva::ChooseEventLoop();

    // The scene is pixel art: on a high-DPI screen it is scaled by whole pixels, never
    // blurred by a fractional factor.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    Uoskeva::SeedBeforeWindow(options);
    Uoskeva::TForm1 Form1;
    Form1.setWindowIcon(QIcon(":/pictures/icon.png"));
    Uoskeva::ApplyOptions(Form1.Steered(), options);
    if (options.Root || options.WindowId) return RunScreenSaver(Form1, options);
    Form1.show();
    if (options.FullScreen) Form1.SetFullScreen(true);
    return QApplication::exec();
}
