#include "screensaver.h"

#include "paintbox.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Uoskeva {

namespace {

constexpr int WatchPeriodMs = 200;

xcb_connection_t* X11Connection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The size of window `id`, or none once it is gone.
std::optional<QSize> WindowSize(uint64_t id) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return std::nullopt;
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, xcb_drawable_t(id)), &error);
    std::free(error);
    if (!reply) return std::nullopt;
    const QSize size(reply->width, reply->height);
    std::free(reply);
    return size;
}

// Written by the signal handler, read by the event loop; -1 while nobody listens.
std::array<int, 2> SignalPipe{-1, -1};

extern "C" void WriteSignalToPipe(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

std::optional<uint64_t> RootWindowId() {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return std::nullopt;
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (!screens.rem) return std::nullopt;
    return screens.data->root;
}

TQuitOnSignals::TQuitOnSignals() {
    if (pipe2(SignalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    Notifier = std::make_unique<QSocketNotifier>(SignalPipe[0], QSocketNotifier::Read);
    QObject::connect(Notifier.get(), &QSocketNotifier::activated, [] {
        char byte = 0;
        while (read(SignalPipe[0], &byte, 1) > 0) {
        }
        // Not quit(): that asks every window to close first, and a window in a foreign
        // parent can keep the loop running.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TQuitOnSignals::~TQuitOnSignals() {
    if (!Notifier) return;
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    Notifier.reset();
    close(SignalPipe[0]);
    close(SignalPipe[1]);
    SignalPipe = {-1, -1};
}

TScreenSaver::TScreenSaver(TPaintBox& scene, uint64_t windowId, TScaleMode mode)
    : HostId(windowId) {
    const std::optional<QSize> size = WindowSize(windowId);
    if (!size) return;
    Host.reset(QWindow::fromWinId(WId(windowId)));
    View = std::make_unique<TSceneView>(scene.Source(), mode);
    View->setFocusPolicy(Qt::NoFocus);
    View->setAttribute(Qt::WA_ShowWithoutActivating);
    View->winId();
    View->windowHandle()->setParent(Host.get());
    View->setGeometry(QRect(QPoint(0, 0), *size));
    View->show();
    scene.ShowOn(View.get());
    QObject::connect(&Watch, &QTimer::timeout, [this] { FollowHost(); });
    Watch.start(WatchPeriodMs);
}

TScreenSaver::~TScreenSaver() {
    Watch.stop();
    View.reset();
}

void TScreenSaver::FollowHost() {
    const std::optional<QSize> size = WindowSize(HostId);
    if (!size) {
        QCoreApplication::exit(0);
        return;
    }
    if (*size != View->size()) View->setGeometry(QRect(QPoint(0, 0), *size));
}

} // namespace Uoskeva
