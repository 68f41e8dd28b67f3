#include "frame_picture.h"

#include <algorithm>
#include <cstring>

namespace Uoskeva::Record {

TFramePicture::TFramePicture(QSize scene, QSize size, TScaleMode mode) : Bare(size.isEmpty()) {
    if (Bare) return;
    Frame = QImage(size, QImage::Format_RGB32);
    Frame.fill(Qt::black);
    Scaler.Configure(scene, PlaceScene(scene, size, mode), mode);
}

TFramePicture::TFrame TFramePicture::Of(const QImage& scene) {
    const bool first = Last.size() != scene.size();
    const QRect changed = ChangedArea(scene);
    if (!changed.isEmpty()) Remember(scene, changed);
    if (Bare) return {scene, changed};
    if (changed.isEmpty()) return {Frame, {}};
    const QRect scaled = Scaler.Scale(scene, changed, Frame);
    // The black around the scene is new too.
    return {Frame, first ? Frame.rect() : scaled};
}

QRect TFramePicture::ChangedArea(const QImage& scene) const {
    if (Last.size() != scene.size()) return scene.rect();
    const auto row = [](const QImage& image, int y) {
        return reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    };
    const auto bytes = static_cast<size_t>(scene.width()) * 4;
    const auto differs = [&](int y) {
        return std::memcmp(row(scene, y), row(Last, y), bytes) != 0;
    };
    int top = 0;
    while (top < scene.height() && !differs(top))
        ++top;
    if (top == scene.height()) return {};
    int bottom = scene.height() - 1;
    while (!differs(bottom))
        --bottom;
    // Each row in the band narrows the columns still to look at from either side.
    int left = scene.width(), right = -1;
    for (int y = top; y <= bottom; ++y) {
        const uint32_t* now = row(scene, y);
        const uint32_t* before = row(Last, y);
        for (int x = 0; x < left; ++x)
            if (now[x] != before[x]) {
                left = x;
                break;
            }
        for (int x = scene.width() - 1; x > right; --x)
            if (now[x] != before[x]) {
                right = x;
                break;
            }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Only the changed rows are copied: the rest of the last scene is the scene already.
void TFramePicture::Remember(const QImage& scene, const QRect& changed) {
    if (Last.size() != scene.size()) {
        Last = scene.copy();
        return;
    }
    const auto bytes = static_cast<size_t>(scene.width()) * 4;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        std::memcpy(Last.scanLine(y), scene.constScanLine(y), bytes);
}

QSize TFramePicture::Size() const {
    return Frame.size();
}

} // namespace Uoskeva::Record
