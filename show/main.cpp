#include "core/options/apply_options.h"
#include "desktop/form.h"
#include "desktop/platform_qt/qt_platform.h"
#include "desktop/present/offscreen_fonts.h"
#include "desktop/present/present_platform.h"
#include "desktop/present/qt_messages.h"
#include "desktop/present/quit_on_signals.h"
#include "desktop/present/screen_depth.h"
#include "desktop/present/screensaver.h"
#include "desktop/present/screensaver_host.h"
#include "desktop/steer/greeting_dialog.h"
#include "desktop/steer/live_presses.h"
#include "desktop/steer/options.h"
#include "desktop/steer/options_apply.h"
#include "recording/recording.h"

#include <QApplication>
#include <QIcon>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <variant>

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

// The fonts are asked about the show's words once. A greeting of the user's own is a bad
// value of an option, which ends the program before a display is opened, even where there is
// none: its fonts are asked through an application of their own. A recording opens no
// display (its own application is offscreen already), and the show's own words are no
// option's fault: those are asked once the application stands.
bool FontsAskedBeforeDisplay(const Uoskeva::TShowOptions& options) {
    return !options.Greeting.empty() && !options.Recording();
}

// Before a display when the fonts are asked so, else once the application stands.
std::optional<Uoskeva::TOptionsExit> RefuseUndrawnWords(const Uoskeva::TShowOptions& options,
                                                        bool beforeDisplay) {
    if (FontsAskedBeforeDisplay(options) != beforeDisplay) return std::nullopt;
    std::optional<Uoskeva::TOffscreenFonts> fonts;
    if (beforeDisplay) fonts.emplace();
    return Uoskeva::RefuseUndrawnGreeting(options, Uoskeva::GreetingFont);
}

// A window that another program owns exists only on X11; Wayland has no such thing. A
// recording shows nothing and needs no display at all.
void ChoosePlatform(const Uoskeva::TShowOptions& options) {
    if (options.Root || options.WindowId) qputenv("QT_QPA_PLATFORM", "xcb");
    if (options.Recording()) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The form runs the show unseen; only the scene appears, in a window another program owns.
int RunScreenSaver(Uoskeva::TForm1& form, uint64_t hostId, const Uoskeva::TShowOptions& options) {
    const Uoskeva::TQuitOnSignals quitOnSignals;
    const Uoskeva::TScreenSaver saver(form.PaintBox1, hostId, options.Scale);
    if (!saver.Started()) {
        std::fprintf(stderr, "oskeva: there is no window 0x%llx to draw in\n",
                     static_cast<unsigned long long>(hostId));
        return 1;
    }
    // A screen saver is looked at from its first second: the launcher's first turn comes
    // at once instead of after the window's usual wait.
    form.Timer2Timer();
    return QApplication::exec();
}

// Where the screen saver draws, or the one line that says why it cannot; nothing when the
// show runs in its own window.
std::variant<std::optional<uint64_t>, Uoskeva::TOptionsExit>
FindHost(const Uoskeva::TShowOptions& options) {
    if (!options.Root && !options.WindowId) return std::nullopt;
    auto found = Uoskeva::FindHostWindow(options.WindowId);
    if (const auto* refusal = std::get_if<std::string>(&found))
        return Uoskeva::TOptionsExit{*refusal, 1};
    return std::get<uint64_t>(found);
}

int RunShow(int argc, char** argv, const Uoskeva::TShowOptions& options,
            std::optional<uint64_t> hostId) {
    Uoskeva::ChooseEventLoop();
    Uoskeva::ChooseScaleRounding();
    std::optional<Uoskeva::TApplicationStart> starting(std::in_place);
    QApplication app(argc, argv);
    starting.reset();
    // Before any window shows or any picture is filmed.
    if (const auto refusal = RefuseUndrawnWords(options, false)) return Report(*refusal);
    if (options.Recording()) return Uoskeva::Record::RecordShow(options);
    // The screen saver's screen was turned down, if at all, as its window was found.
    if (!hostId)
        if (const auto refusal = Uoskeva::RefuseWindowScreen()) return Report({*refusal, 1});
    Uoskeva::SeedBeforeWindow(options);
    Uoskeva::TForm1 Form1;
    Form1.setWindowIcon(QIcon(":/pictures/icon.png"));
    Uoskeva::ApplyOptions(Form1.Session, Form1.Views, options);
    Uoskeva::StartPressesLive(Form1.Session, Form1);
    if (hostId) return RunScreenSaver(Form1, *hostId, options);
    Form1.show();
    if (options.FullScreen) Form1.SetFullScreen(true);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // The options are read with the zones and the text rules the show runs with; those need
    // no application object, only the fonts do.
    Uoskeva::InstallQtPlatform();
    const auto parsed = Uoskeva::ParseOptions(ArgumentsOf(argc, argv));
    if (const auto* exit = std::get_if<Uoskeva::TOptionsExit>(&parsed)) return Report(*exit);
    const auto& options = std::get<Uoskeva::TShowOptions>(parsed);
    Uoskeva::KeepOutUnsetRuntimeDirWarning();
    if (const auto refusal = RefuseUndrawnWords(options, true)) return Report(*refusal);
    const auto host = FindHost(options);
    if (const auto* exit = std::get_if<Uoskeva::TOptionsExit>(&host)) return Report(*exit);
    ChoosePlatform(options);
    const int status = RunShow(argc, argv, options, std::get<std::optional<uint64_t>>(host));
    // Only now that everything is cleaned up.
    Uoskeva::EndByReceivedSignal();
    return status;
}
