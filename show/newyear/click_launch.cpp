#include "click_launch.h"

#include "parts/launcher.h"
#include "parts/rocket_states.h"
#include "present/fullscreen.h"
#include "present/present_view.h"
#include "show.h"

#include <sprites/tables.h>

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Uoskeva {

namespace {

using Sprites::TPool;

constexpr float AimedSpeed = 2.5f; // pixels per tick, as fast as the launcher's rockets start
constexpr int32_t HalfStar = 4;    // "star1" is 8 x 8; its middle is what bursts at the point
constexpr int32_t LaunchRise = 20; // the launcher's rockets start this far above the bottom
constexpr int32_t FanTop = 60;     // the finale's bursts, between these heights
constexpr int32_t FanBottom = 150;

bool InScene(const TShow& show, int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < show.Scene().Width() && y < show.Scene().Height();
}

// A point of a view that shows the scene scaled (zoomed, full screen), in scene pixels; none
// on the black around the scene.
std::optional<QPoint> ScenePointOf(const TSceneView& view, QPointF at, QSize scene) {
    const QRect place = view.Scaler().Placement();
    if (place.isEmpty() || !place.contains(at.toPoint())) return std::nullopt;
    return QPoint(
        static_cast<int32_t>(std::floor((at.x() - place.left()) * scene.width() / place.width())),
        static_cast<int32_t>(std::floor((at.y() - place.top()) * scene.height() / place.height())));
}

} // namespace

// Without gravity the flight is a straight line; its speed is trimmed so that a whole number
// of ticks ends exactly on the point, and the pool's countdown says when that is.
void LaunchAimedRocket(TShow& show, TPool& pool, int32_t x, int32_t y) {
    const float targetTop = static_cast<float>(y - HalfStar);
    const float startTop =
        std::max(static_cast<float>(show.Scene().Height() - LaunchRise), targetTop);
    const float rise = startTop - targetTop;
    const int32_t ticks = std::max(1, static_cast<int32_t>(std::ceil(rise / AimedSpeed)));
    pool.State = RocketState::AimedRising;
    pool.Load(0, "star1");
    pool.SetTrace(0, show.Trace());
    pool.SetDepth(0, -1); // behind the tower, as every rocket
    pool.SetEdges(0, Sprites::EdgeFree);
    pool.MoveTo(0, static_cast<float>(x - HalfStar), startTop);
    pool.SetSpeed(0, 0, -rise / static_cast<float>(ticks));
    pool.SetFrame(0, 2);
    pool.SetFrameDelay(0, 0);
    pool.SetCountdown(0, ticks);
}

bool LaunchAt(TShow& show, int32_t x, int32_t y) {
    if (!InScene(show, x, y) || !show.Album()) return false;
    TPool* pool = show.Launcher().FreePool();
    if (!pool) return false;
    LaunchAimedRocket(show, *pool, x, y);
    return true;
}

int32_t FireEveryIdleRocketPool(TShow& show) {
    if (!show.Album()) return 0;
    const std::vector<TPool*> idle = show.Launcher().FreePools();
    const auto n = static_cast<int32_t>(idle.size());
    const int32_t width = show.Scene().Width();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = width * (2 * i + 1) / (2 * n);
        LaunchAimedRocket(show, *idle[static_cast<size_t>(i)], x,
                          Sprites::RandomInt(FanTop, FanBottom));
    }
    return n;
}

void FireRocketsOnClicks(TClickLauncher& launcher, TPaintBox& scene, TViewModes& views) {
    scene.installEventFilter(&launcher);
    views.OnNewView.Add([&launcher](QWidget& view, bool) { view.installEventFilter(&launcher); });
}

bool TClickLauncher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return QObject::eventFilter(watched, event);
    // The scene widget shows the scene at its own size; a view scales it.
    const QPointF at = mouse->position();
    std::optional<QPoint> point =
        QPoint(static_cast<int32_t>(std::floor(at.x())), static_cast<int32_t>(std::floor(at.y())));
    if (const auto* view = dynamic_cast<const TSceneView*>(watched))
        point = ScenePointOf(*view, at, QSize(Show.Scene().Width(), Show.Scene().Height()));
    if (point) LaunchAt(Show, point->x(), point->y());
    return QObject::eventFilter(watched, event);
}

} // namespace Uoskeva
