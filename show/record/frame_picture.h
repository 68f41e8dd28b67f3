#pragma once
// The picture a recording's frame shows: the scene itself, or the scene placed into a frame
// of the chosen size by the scale mode, black around it, as full screen shows it. Only the
// rows of the scene that changed since the last frame are scaled again: at 3840 x 2160 a
// whole frame is thirty times the scene's pixels.

#include "present/scale_mode.h"
#include "present/scaler.h"

#include <QImage>
#include <QSize>

namespace Uoskeva::Record {

class TFramePicture {
  public:
    // An empty `size` keeps the scene's own pixels.
    TFramePicture(QSize scene, QSize size, TScaleMode mode);
    // The frame for the scene as it is now; valid until the next call.
    const QImage& Of(const QImage& scene);
    QSize Size() const;

  private:
    // The band of rows in which `scene` differs from the last frame's scene.
    QRect ChangedRows(const QImage& scene) const;

    bool Bare;
    QImage Last;
    TScaler Scaler;
    QImage Frame;
};

} // namespace Uoskeva::Record
