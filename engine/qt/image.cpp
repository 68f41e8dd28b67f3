#include <sprites/qt/image.h>

namespace Sprites::QtPlatform {

QImage ImageOf(const TBitmap& bitmap) {
    if (!bitmap.Words()) return {};
    return QImage(reinterpret_cast<const uchar*>(bitmap.Words()), bitmap.Width(), bitmap.Height(),
                  qsizetype(bitmap.WordsPerRow() * 4), QImage::Format_RGB32);
}

void Assign(TBitmap& bitmap, const QImage& image) {
    const QImage converted = image.convertToFormat(QImage::Format_RGB32);
    if (converted.isNull()) {
        bitmap.AssignPixels(nullptr, 0, 0, 0);
        return;
    }
    bitmap.AssignPixels(reinterpret_cast<const uint32_t*>(converted.constBits()), converted.width(),
                        converted.height(), converted.bytesPerLine() / 4);
}

} // namespace Sprites::QtPlatform
