#include "desktop/steer/click_steering.h"

#include "core/newyear/click_launch.h"
#include "core/show.h"
#include "desktop/present/fullscreen.h"
#include "desktop/present/present_view.h"

#include <QMouseEvent>

#include <cmath>
#include <optional>

namespace Uoskeva {

namespace {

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
