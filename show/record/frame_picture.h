#pragma once
// The picture a recording's frame shows: the scene itself, or the scene placed into a frame
// of the chosen size by the scale mode, black around it, as full screen shows it.

#include "scale_mode.h"
#include "scaler.h"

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
    bool Bare;
    TScaler Scaler;
    QImage Frame;
};

} // namespace Uoskeva::Record
