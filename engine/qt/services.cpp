// Qt as the engine's platform: text through QPainter on the bitmap's own pixels, pictures
// through QImage's decoders.

#include <sprites/qt/image.h>
#include <sprites/qt/services.h>

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstring>

namespace Sprites::QtPlatform {
namespace {

QFont ToQFont(const TFont& font) {
    QFont f(QString::fromStdString(font.Name));
    f.setPixelSize(std::max(1, font.Height));
    f.setBold(font.Bold);
    // Antialiasing is turned off only by the font's strategy, not by a render hint.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QColor ToQColor(TColor c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

class TQtServices final : public TPlatformServices {
  public:
    TTextExtent MeasureText(const TFont& font, const std::string& text) const override {
        const QFontMetrics metrics(ToQFont(font));
        return {metrics.horizontalAdvance(ToQString(text)), metrics.height(), metrics.ascent()};
    }

    void DrawText(const TPixelView& pixels, int32_t x, int32_t baseline, const TFont& font,
                  const std::string& text) const override {
        if (!pixels.Bits || pixels.Width <= 0 || pixels.Height <= 0) return;
        QImage target(reinterpret_cast<uchar*>(pixels.Bits), pixels.Width, pixels.Height,
                      qsizetype(pixels.StrideWords * 4), QImage::Format_RGB32);
        QPainter painter(&target);
        painter.setFont(ToQFont(font));
        painter.setPen(ToQColor(font.Color));
        painter.drawText(x, baseline, ToQString(text));
    }

    std::optional<TPicture> DecodePicture(const std::string& path) const override {
        const QImage loaded =
            QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
        if (loaded.isNull()) return std::nullopt;
        TPicture picture{loaded.width(), loaded.height(), {}};
        picture.Pixels.resize(size_t(loaded.width()) * size_t(loaded.height()));
        for (int y = 0; y < loaded.height(); ++y)
            std::memcpy(picture.Pixels.data() + size_t(y) * size_t(loaded.width()),
                        loaded.constScanLine(y), size_t(loaded.width()) * 4);
        return picture;
    }
};

} // namespace

std::unique_ptr<TPlatformServices> MakeServices() {
    return std::make_unique<TQtServices>();
}

void InstallServices() {
    InstallPlatformServices(MakeServices());
}

} // namespace Sprites::QtPlatform
