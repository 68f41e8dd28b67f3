#pragma once
// The cheapest ways we found to hand pixels to Qt.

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

} // namespace Uoskeva
