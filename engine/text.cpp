// Text on a canvas: drawn by Qt without antialiasing, so a key colour under it stays exact.

#include <sprites/surface.h>

#include "internal/pixels.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace Sprites {

namespace {

QFont ToQFont(const TFont& font) {
    QFont f(QString::fromStdString(font.Name));
    f.setPixelSize(std::max(1, font.Height));
    f.setBold(font.Bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    if (text.empty()) return;
    const QString s = ToQString(text);
    const QFont font = ToQFont(Font);
    const QFontMetrics metrics(font);
    const TRect cell = Bounds(x, y, metrics.horizontalAdvance(s), metrics.height());
    {
        QPainter painter(Owner.Pixels.get()); // may detach a shared image: layout taken again below
        // Clipped first: Qt's rectangle overflows at the far ends of the integer range.
        TRect fill;
        if (Brush.Style == bsSolid && IntersectRect(fill, cell, Owner.GetRect()))
            painter.fillRect(QRect(fill.Left, fill.Top, fill.Width(), fill.Height()),
                             QColor(Raster::ToPixel(Brush.Color)));
        // A baseline beyond the integer range is far below any bitmap: no glyph reaches it.
        const int64_t baseline = int64_t(y) + metrics.ascent();
        painter.setFont(font);
        painter.setPen(QColor(Raster::ToPixel(Font.Color)));
        if (baseline <= INT32_MAX) painter.drawText(x, int32_t(baseline), s);
    }
    Owner.CacheLayout();
    TRect clip;
    if (IntersectRect(clip, cell, Owner.GetRect())) Changed(clip);
}

int32_t TCanvas::TextWidth(const std::string& text) const {
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(ToQString(text));
}

int32_t TCanvas::TextHeight(const std::string&) const {
    return QFontMetrics(ToQFont(Font)).height();
}

} // namespace Sprites
