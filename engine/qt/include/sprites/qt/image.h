#pragma once
// Bitmaps and QImages on the desktop: a view of a bitmap's pixels for the code that presents
// them, and pictures Qt already holds taken into a bitmap.

#include <sprites/surface.h>

#include <QImage>

namespace Sprites::QtPlatform {

// The bitmap's own pixels as a Format_RGB32 image, without a copy: valid until the bitmap is
// resized, reassigned or destroyed. Read-only: writing through it copies the image first. A
// null image for an empty bitmap.
QImage ImageOf(const TBitmap& bitmap);

// The image's pixels, converted to 0xffRRGGBB, copied into the bitmap as a colour bitmap.
void Assign(TBitmap& bitmap, const QImage& image);

} // namespace Sprites::QtPlatform
