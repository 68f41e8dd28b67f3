#include "frame_picture.h"

namespace Uoskeva::Record {

TFramePicture::TFramePicture(QSize scene, QSize size, TScaleMode mode) : Bare(size.isEmpty()) {
    if (Bare) return;
    Frame = QImage(size, QImage::Format_RGB32);
    Frame.fill(Qt::black);
    Scaler.Configure(scene, PlaceScene(scene, size, mode), mode);
}

const QImage& TFramePicture::Of(const QImage& scene) {
    if (Bare) return scene;
    Scaler.Scale(scene, scene.rect(), Frame);
    return Frame;
}

QSize TFramePicture::Size() const {
    return Frame.size();
}

} // namespace Uoskeva::Record
