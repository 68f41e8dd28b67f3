#include "screensaver.h"

#include "paintbox.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace Uoskeva {

namespace {

constexpr int WatchPeriodMs = 100;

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

// A 4K screen. One whole paint of that many pixels costs about a quarter of a second of
// CPU here; at 8K it is a second, during which neither a signal nor the host's end is seen.
constexpr int64_t MostViewPixels = int64_t{3840} * 2160;

} // namespace

QRect ViewPlaceIn(QSize host) {
    const int64_t pixels = int64_t{host.width()} * host.height();
    if (pixels <= MostViewPixels) return QRect(QPoint(0, 0), host);
    const double shrink = std::sqrt(double(MostViewPixels) / double(pixels));
    const QSize size(std::max(1, int(host.width() * shrink)),
                     std::max(1, int(host.height() * shrink)));
    return QRect(QPoint((host.width() - size.width()) / 2, (host.height() - size.height()) / 2),
                 size);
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
    View->setGeometry(ViewPlaceIn(*size));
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
    const QRect place = ViewPlaceIn(*size);
    if (place != View->geometry()) View->setGeometry(place);
}

} // namespace Uoskeva
