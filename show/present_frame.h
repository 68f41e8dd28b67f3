#pragma once
// The scene scaled into an image of an output's size, kept current rectangle by rectangle,
// and the cheapest way we found to hand such pixels to Qt.

#include "scale_mode.h"
#include "scaler.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <vector>

namespace Uoskeva {

// Draws `rect` of `image` at the same place. Qt's raster engine hands any image of 96 rows or
// more to a thread pool in pieces of 64 rows, and the workers cost more to wake than the copy:
// strips below that stay on this thread.
void DrawInStrips(QPainter& painter, const QImage& image, const QRect& rect, QPoint at);

// Rectangles merged while the merged one covers little that neither did: the window system
// pays per request more than per pixel.
std::vector<QRect> MergeForPresent(std::vector<QRect> rects);

class TScaledFrame {
  public:
    // A black image of `output` pixels with the scene placed in it by `mode`.
    void Resize(QSize output, QSize scene, TScaleMode mode);
    // Re-scales the changed scene rectangles; the output pixels that changed.
    QRegion Update(const QImage& scene, const std::vector<QRect>& changed);
    void Draw(QPainter& painter, const QRegion& region) const;

    const QImage& Image() const { return Output; }
    const TScaler& Scaler() const { return Scaling; }

  private:
    QImage Output;
    TScaler Scaling;
};

} // namespace Uoskeva
