#pragma once
// The picture a recording's frame shows: the scene itself, or the scene placed into a frame
// of the chosen size by the scale mode, black around it, as full screen shows it. Only the
// rectangle of the scene that changed since the last frame is scaled again, and the writer is
// told which part of the frame it covers: at 3840 x 2160 a whole frame is thirty times the
// scene's pixels, and a frame of the show changes a few sparks.

#include "core/scale_mode.h"
#include "desktop/present/scaler.h"

#include <QImage>
#include <QRect>
#include <QSize>

namespace Uoskeva::Record {

class TFramePicture {
  public:
    // The frame, and the part of it that differs from the frame given before (all of it
    // the first time); valid until the next call.
    struct TFrame {
        const QImage& Image;
        QRect Changed;
    };

    // An empty `size` keeps the scene's own pixels.
    TFramePicture(QSize scene, QSize size, TScaleMode mode);
    TFrame Of(const QImage& scene);
    QSize Size() const;

  private:
    // The smallest rectangle that holds every pixel in which `scene` differs from the last
    // frame's scene.
    QRect ChangedArea(const QImage& scene) const;
    void Remember(const QImage& scene, const QRect& changed);

    bool Bare;
    QImage Last;
    TScaler Scaler;
    QImage Frame;
};

} // namespace Uoskeva::Record
