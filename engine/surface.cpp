#include "surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace Sprites {

// ---------------------------------------------------------------- rectangles

TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return TRect{left, top, right, bottom};
}

TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    // Computed in 64 bits so that a rectangle at the far edge of int32_t saturates.
    const auto clamp = [](int64_t v) {
        return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return TRect{left, top, clamp(int64_t(left) + width), clamp(int64_t(top) + height)};
}

bool IntersectRect(TRect& dest, const TRect& a, const TRect& b) {
    const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                  std::min(a.Bottom, b.Bottom)};
    dest = r.IsEmpty() ? TRect{} : r;
    return !r.IsEmpty();
}

bool UnionRect(TRect& dest, const TRect& a, const TRect& b) {
    if (a.IsEmpty() || b.IsEmpty()) {
        dest = a.IsEmpty() ? (b.IsEmpty() ? TRect{} : b) : a;
        return !dest.IsEmpty();
    }
    dest = TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
    return true;
}

// ---------------------------------------------------------------- damage

namespace {
bool Near(const TRect& a, const TRect& b, int32_t distance) {
    return a.Left <= int64_t(b.Right) + distance && b.Left <= int64_t(a.Right) + distance &&
           a.Top <= int64_t(b.Bottom) + distance && b.Top <= int64_t(a.Bottom) + distance;
}
} // namespace

void TDamage::Add(const TRect& r) {
    if (r.IsEmpty()) return;
    // Sparks of one cloud lie close together; merging neighbours keeps the list short
    // without covering much that did not change.
    for (TRect& known : Rects) {
        if (Near(known, r, MergeDistance)) {
            UnionRect(known, known, r);
            return;
        }
    }
    if (Rects.size() < MaxRects) {
        Rects.push_back(r);
        return;
    }
    TRect all = r;
    for (const TRect& known : Rects)
        UnionRect(all, all, known);
    Rects.assign(1, all);
}

std::vector<TRect> TDamage::Take() {
    std::vector<TRect> taken;
    taken.swap(Rects);
    Rects.reserve(MaxRects);
    return taken;
}

// ---------------------------------------------------------------- pixels

namespace {

constexpr uint32_t Opaque = 0xFF000000u;
constexpr uint32_t WhitePixel = 0xFFFFFFFFu;
constexpr uint32_t BlackPixel = 0xFF000000u;

// 0x00BBGGRR <-> 0xffRRGGBB
constexpr uint32_t ToPixel(TColor c) {
    return Opaque | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr TColor FromPixel(uint32_t p) {
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

// How a source pixel looks once it arrives on the destination, before the copy mode.
struct TConversion {
    enum Kind : uint8_t { Same, ColourToMono, MonoToColour } kind = Same;
    uint32_t key = 0;   // ColourToMono: the source brush colour, which becomes white
    uint32_t white = 0; // MonoToColour: what white becomes (destination brush)
    uint32_t black = 0; // MonoToColour: what black becomes (destination font)

    uint32_t operator()(uint32_t s) const {
        switch (kind) {
        case ColourToMono:
            return (s | Opaque) == key ? WhitePixel : BlackPixel;
        case MonoToColour:
            return (s & 0xFFFFFF) != 0 ? white : black;
        default:
            return s;
        }
    }
};

TConversion ConversionFor(const TBitmap& source, const TCanvas& dest) {
    const TBitmap& target = dest.Bitmap();
    TConversion c;
    if (!source.Monochrome() && target.Monochrome()) {
        c.kind = TConversion::ColourToMono;
        c.key = ToPixel(source.Canvas().Brush.Color);
    } else if (source.Monochrome() && !target.Monochrome()) {
        c.white = ToPixel(dest.Brush.Color);
        c.black = ToPixel(dest.Font.Color);
        // The scene buffers keep brush white and font black: masks then pass unchanged.
        if (c.white != WhitePixel || c.black != BlackPixel) c.kind = TConversion::MonoToColour;
    }
    return c;
}

// One scan line of a copy. Alpha stays 0xff whatever the mode.
template <TCopyMode Mode> inline uint32_t Combine(uint32_t d, uint32_t s) {
    if constexpr (Mode == SRCCOPY) return s;
    if constexpr (Mode == SRCAND) return d & s;
    if constexpr (Mode == SRCPAINT) return d | s;
    if constexpr (Mode == SRCINVERT) return (d ^ s) | Opaque;
}

template <TCopyMode Mode>
void CopyRow(uint32_t* d, const uint32_t* s, int32_t n, const TConversion& conv) {
    if (conv.kind == TConversion::Same) {
        if constexpr (Mode == SRCCOPY) {
            std::memcpy(d, s, size_t(n) * sizeof(uint32_t));
        } else {
            for (int32_t i = 0; i < n; ++i)
                d[i] = Combine<Mode>(d[i], s[i]);
        }
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        d[i] = Combine<Mode>(d[i], conv(s[i]));
}

void CopyRowMode(TCopyMode mode, uint32_t* d, const uint32_t* s, int32_t n,
                 const TConversion& conv) {
    switch (mode) {
    case SRCAND:
        CopyRow<SRCAND>(d, s, n, conv);
        break;
    case SRCPAINT:
        CopyRow<SRCPAINT>(d, s, n, conv);
        break;
    case SRCINVERT:
        CopyRow<SRCINVERT>(d, s, n, conv);
        break;
    default:
        CopyRow<SRCCOPY>(d, s, n, conv);
        break;
    }
}

uint32_t* Row(QImage& image, int32_t y) {
    return reinterpret_cast<uint32_t*>(image.scanLine(y));
}
const uint32_t* Row(const QImage& image, int32_t y) {
    return reinterpret_cast<const uint32_t*>(image.constScanLine(y));
}

QFont ToQFont(const TFont& font) {
    QFont f(QString::fromStdString(font.Name));
    f.setPixelSize(std::max(1, font.Height));
    f.setBold(font.Bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

} // namespace

// ---------------------------------------------------------------- bitmap

TBitmap::TBitmap() : Pixels(std::make_unique<QImage>()) {}

TBitmap::TBitmap(int32_t width, int32_t height) : TBitmap() {
    SetSize(width, height);
}

TBitmap::~TBitmap() = default;

int32_t TBitmap::Width() const {
    return Pixels->width();
}
int32_t TBitmap::Height() const {
    return Pixels->height();
}

void TBitmap::SetSize(int32_t width, int32_t height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == Width() && height == Height()) return;
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(BlackPixel);
    const int32_t w = std::min(width, Width());
    for (int32_t y = 0; y < std::min(height, Height()); ++y)
        std::memcpy(Row(resized, y), Row(std::as_const(*Pixels), y), size_t(w) * 4);
    *Pixels = std::move(resized);
}

void TBitmap::SetMonochrome(bool on) {
    IsMonochrome = on;
    if (!on) return;
    for (int32_t y = 0; y < Height(); ++y) {
        uint32_t* row = Row(*Pixels, y);
        for (int32_t x = 0; x < Width(); ++x)
            row[x] = (row[x] | Opaque) == WhitePixel ? WhitePixel : BlackPixel;
    }
}

TColor TBitmap::TransparentColor() const {
    return Height() > 0 && Width() > 0 ? Pixel(0, Height() - 1) : clBlack;
}

TColor TBitmap::Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clBlack;
    return FromPixel(Row(*Pixels, y)[x]);
}

void TBitmap::SetPixel(int32_t x, int32_t y, TColor c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    Row(*Pixels, y)[x] =
        IsMonochrome ? ((c & 0xFFFFFF) == clWhite ? WhitePixel : BlackPixel) : ToPixel(c);
}

bool TBitmap::LoadFromFile(const std::string& path) {
    QImage loaded(QString::fromStdString(path));
    if (loaded.isNull()) return false;
    Assign(loaded);
    return true;
}

void TBitmap::Assign(const QImage& image) {
    *Pixels = image.convertToFormat(QImage::Format_RGB32);
    IsMonochrome = false;
}

// ---------------------------------------------------------------- canvas

void TCanvas::Changed(const TRect& r) {
    if (Damage != nullptr) Damage->Add(r);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
    Blit(dest, source.Owner, sourceRect, false);
}

void TCanvas::Draw(int32_t x, int32_t y, const TBitmap& graphic) {
    Blit(Bounds(x, y, graphic.Width(), graphic.Height()), graphic, graphic.GetRect(),
         graphic.Transparent);
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& graphic) {
    Blit(dest, graphic, graphic.GetRect(), graphic.Transparent);
}

// Every copy comes here. Equal sizes are the hot path (a sprite's mask and image, a restored
// rectangle): whole scan lines, clipped to both bitmaps. Unequal sizes map each destination
// pixel to its nearest source pixel.
void TCanvas::Blit(const TRect& dest, const TBitmap& source, const TRect& sourceRect,
                   bool transparent) {
    if (dest.IsEmpty() || sourceRect.IsEmpty()) return;
    QImage& target = Owner.Image();
    const QImage& from = source.Image();
    const TConversion conv = ConversionFor(source, *this);
    const bool sameSize =
        dest.Width() == sourceRect.Width() && dest.Height() == sourceRect.Height();

    if (sameSize && !transparent) {
        // Clip in destination coordinates against the destination and the shifted source.
        const int64_t dx = int64_t(dest.Left) - sourceRect.Left;
        const int64_t dy = int64_t(dest.Top) - sourceRect.Top;
        TRect clip;
        const TRect sourceInDest{
            int32_t(std::clamp<int64_t>(std::max(0, sourceRect.Left) + dx, INT32_MIN, INT32_MAX)),
            int32_t(std::clamp<int64_t>(std::max(0, sourceRect.Top) + dy, INT32_MIN, INT32_MAX)),
            int32_t(std::clamp<int64_t>(std::min(source.Width(), sourceRect.Right) + dx, INT32_MIN,
                                        INT32_MAX)),
            int32_t(std::clamp<int64_t>(std::min(source.Height(), sourceRect.Bottom) + dy,
                                        INT32_MIN, INT32_MAX))};
        if (!IntersectRect(clip, dest, Owner.GetRect())) return;
        if (!IntersectRect(clip, clip, sourceInDest)) return;
        const int32_t n = clip.Width();
        for (int32_t y = clip.Top; y < clip.Bottom; ++y) {
            const uint32_t* s = Row(from, int32_t(y - dy)) + (clip.Left - dx);
            CopyRowMode(CopyMode, Row(target, y) + clip.Left, s, n, conv);
        }
        Changed(clip);
        return;
    }

    TRect clip;
    if (!IntersectRect(clip, dest, Owner.GetRect())) return;
    const uint32_t key = ToPixel(source.TransparentColor());
    const double scaleX = double(sourceRect.Width()) / dest.Width();
    const double scaleY = double(sourceRect.Height()) / dest.Height();
    for (int32_t y = clip.Top; y < clip.Bottom; ++y) {
        const int64_t sy = sourceRect.Top + int64_t((y - int64_t(dest.Top)) * scaleY);
        if (sy < 0 || sy >= from.height()) continue;
        const uint32_t* s = Row(from, int32_t(sy));
        uint32_t* d = Row(target, y);
        for (int32_t x = clip.Left; x < clip.Right; ++x) {
            const int64_t sx = sourceRect.Left + int64_t((x - int64_t(dest.Left)) * scaleX);
            if (sx < 0 || sx >= from.width()) continue;
            if (transparent && (s[sx] | Opaque) == key) continue;
            uint32_t pixel = conv(s[sx]);
            uint32_t out = pixel;
            switch (CopyMode) {
            case SRCAND:
                out = Combine<SRCAND>(d[x], pixel);
                break;
            case SRCPAINT:
                out = Combine<SRCPAINT>(d[x], pixel);
                break;
            case SRCINVERT:
                out = Combine<SRCINVERT>(d[x], pixel);
                break;
            default:
                break;
            }
            d[x] = out;
        }
    }
    Changed(clip);
}

void TCanvas::FillRect(const TRect& r) {
    TRect clip;
    if (!IntersectRect(clip, r, Owner.GetRect())) return;
    const uint32_t colour = Owner.Monochrome()
                                ? ((Brush.Color & 0xFFFFFF) == clWhite ? WhitePixel : BlackPixel)
                                : ToPixel(Brush.Color);
    QImage& target = Owner.Image();
    for (int32_t y = clip.Top; y < clip.Bottom; ++y)
        std::fill_n(Row(target, y) + clip.Left, clip.Width(), colour);
    Changed(clip);
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    if (text.empty()) return;
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const QFont font = ToQFont(Font);
    const QFontMetrics metrics(font);
    const TRect cell = Bounds(x, y, metrics.horizontalAdvance(s), metrics.height());
    {
        QPainter painter(&Owner.Image());
        if (Brush.Style == bsSolid)
            painter.fillRect(QRect(cell.Left, cell.Top, cell.Width(), cell.Height()),
                             QColor(ToPixel(Brush.Color)));
        painter.setFont(font);
        painter.setPen(QColor(ToPixel(Font.Color)));
        painter.drawText(x, y + metrics.ascent(), s);
    }
    TRect clip;
    if (IntersectRect(clip, cell, Owner.GetRect())) Changed(clip);
}

int32_t TCanvas::TextWidth(const std::string& text) const {
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(s);
}

int32_t TCanvas::TextHeight(const std::string&) const {
    return QFontMetrics(ToQFont(Font)).height();
}

void TCanvas::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (right - int64_t(left) < 2 || bottom - int64_t(top) < 2) return;
    {
        QPainter painter(&Owner.Image());
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen{QColor(ToPixel(Pen.Color))};
        pen.setWidth(std::max(1, Pen.Width));
        painter.setPen(Pen.Width > 0 ? pen : QPen(Qt::NoPen));
        if (Brush.Style == bsSolid)
            painter.setBrush(QColor(ToPixel(Brush.Color)));
        else
            painter.setBrush(Qt::NoBrush);
        // The ellipse is inscribed in the rectangle, whose right and bottom are exclusive.
        painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    }
    TRect clip;
    const int32_t grow = std::max(1, Pen.Width);
    if (IntersectRect(clip, Rect(left - grow, top - grow, right + grow, bottom + grow),
                      Owner.GetRect()))
        Changed(clip);
}

void TCanvas::MoveTo(int32_t x, int32_t y) {
    PenX = x;
    PenY = y;
}

void TCanvas::PlotPen(int32_t x, int32_t y) {
    const int32_t w = std::max(1, Pen.Width);
    const TBrush saved = Brush;
    Brush = TBrush{Pen.Color, bsSolid};
    FillRect(Bounds(x - w / 2, y - w / 2, w, w));
    Brush = saved;
}

// Bresenham from the pen position, leaving out the end point.
void TCanvas::LineTo(int32_t x, int32_t y) {
    int64_t cx = PenX, cy = PenY;
    const int64_t dx = std::abs(int64_t(x) - cx), dy = -std::abs(int64_t(y) - cy);
    const int64_t sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    int64_t err = dx + dy;
    while (cx != x || cy != y) {
        if (cx >= -Pen.Width && cy >= -Pen.Width && cx < Owner.Width() + Pen.Width &&
            cy < Owner.Height() + Pen.Width)
            PlotPen(int32_t(cx), int32_t(cy));
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    MoveTo(x, y);
}

} // namespace Sprites
