#include "frame_picture.h"

#include <cstring>

namespace Uoskeva::Record {

TFramePicture::TFramePicture(QSize scene, QSize size, TScaleMode mode) : Bare(size.isEmpty()) {
    if (Bare) return;
    Frame = QImage(size, QImage::Format_RGB32);
    Frame.fill(Qt::black);
    Scaler.Configure(scene, PlaceScene(scene, size, mode), mode);
}

const QImage& TFramePicture::Of(const QImage& scene) {
    if (Bare) return scene;
    const QRect changed = ChangedRows(scene);
    if (changed.isEmpty()) return Frame;
    Scaler.Scale(scene, changed, Frame);
    Last = scene.copy();
    return Frame;
}

QRect TFramePicture::ChangedRows(const QImage& scene) const {
    if (Last.size() != scene.size()) return scene.rect();
    const auto bytes = static_cast<size_t>(scene.width()) * 4;
    const auto differs = [&](int y) {
        return std::memcmp(scene.constScanLine(y), Last.constScanLine(y), bytes) != 0;
    };
    int top = 0;
    while (top < scene.height() && !differs(top))
        ++top;
    if (top == scene.height()) return {};
    int bottom = scene.height() - 1;
    while (!differs(bottom))
        --bottom;
    return QRect(0, top, scene.width(), bottom - top + 1);
}

QSize TFramePicture::Size() const {
    return Frame.size();
}

} // namespace Uoskeva::Record
