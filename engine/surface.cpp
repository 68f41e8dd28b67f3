#include "surface.h"

#include "line_walk.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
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

void TDamage::Grow(int32_t columns, int32_t rows) {
    std::vector<uint8_t> grown(size_t(columns) * size_t(rows), 0);
    for (int32_t y = 0; y < Rows; ++y)
        std::copy_n(Tiles.begin() + y * Columns, Columns, grown.begin() + y * columns);
    Tiles.swap(grown);
    Columns = columns;
    Rows = rows;
}

void TDamage::Add(const TRect& r) {
    if (r.IsEmpty() || r.Left < 0 || r.Top < 0) return;
    const int32_t left = r.Left / TileSize, right = (r.Right - 1) / TileSize;
    const int32_t top = r.Top / TileSize, bottom = (r.Bottom - 1) / TileSize;
    // The grid takes the size of the screen on the first frames and then stays.
    if (right >= Columns || bottom >= Rows)
        Grow(std::max(Columns, right + 1), std::max(Rows, bottom + 1));
    for (int32_t y = top; y <= bottom; ++y)
        std::fill_n(Tiles.begin() + y * Columns + left, right - left + 1, uint8_t{1});
    Dirty = true;
}

std::vector<TRect> TDamage::Take() {
    std::vector<TRect> taken;
    if (!Dirty) return taken;
    for (int32_t y = 0; y < Rows; ++y) {
        const size_t rowStart = taken.size();
        uint8_t* row = Tiles.data() + y * Columns;
        for (int32_t x = 0; x < Columns;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int32_t runStart = x;
            while (x < Columns && row[x])
                row[x++] = 0;
            const TRect run{runStart * TileSize, y * TileSize, x * TileSize, (y + 1) * TileSize};
            // A run with the same span as one ending on the row above extends it downwards.
            auto above =
                std::find_if(taken.begin(), taken.begin() + long(rowStart), [&](const TRect& t) {
                    return t.Left == run.Left && t.Right == run.Right && t.Bottom == run.Top;
                });
            if (above != taken.begin() + long(rowStart))
                above->Bottom = run.Bottom;
            else
                taken.push_back(run);
        }
    }
    Dirty = false;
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

// A block of whole scan lines: the pointers are taken once per copy, so a small copy costs
// little more than its pixels.
struct TBlock {
    uint32_t* Dest;
    ptrdiff_t DestStride; // in pixels
    const uint32_t* Source;
    ptrdiff_t SourceStride;
    int32_t Width;
    int32_t Height;
};

// Four pixels at a time. Sprite rows are short (8 or 32 pixels): a library call per row
// would cost more than the row, so the row is done in place.
using TFourPixels = uint32_t __attribute__((vector_size(16)));

template <TCopyMode Mode> inline TFourPixels CombineFour(TFourPixels d, TFourPixels s) {
    if constexpr (Mode == SRCCOPY) return s;
    if constexpr (Mode == SRCAND) return d & s;
    if constexpr (Mode == SRCPAINT) return d | s;
    if constexpr (Mode == SRCINVERT) return (d ^ s) | Opaque;
}

// Rows of different bitmaps never overlap.
template <TCopyMode Mode> inline void CombineRow(uint32_t* d, const uint32_t* s, int32_t n) {
    int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        TFourPixels dv{}, sv;
        std::memcpy(&sv, s + i, sizeof sv);
        if constexpr (Mode != SRCCOPY) std::memcpy(&dv, d + i, sizeof dv);
        dv = CombineFour<Mode>(dv, sv);
        std::memcpy(d + i, &dv, sizeof dv);
    }
    for (; i < n; ++i)
        d[i] = Combine<Mode>(d[i], s[i]);
}

// A copy within one bitmap reads each source pixel before it is overwritten: it walks away
// from the side the destination lies on.
template <TCopyMode Mode> void CopyOverlapping(const TBlock& b) {
    const bool backwards = b.Dest > b.Source;
    for (int32_t row = 0; row < b.Height; ++row) {
        const int32_t y = backwards ? b.Height - 1 - row : row;
        uint32_t* d = b.Dest + y * b.DestStride;
        const uint32_t* s = b.Source + y * b.SourceStride;
        for (int32_t k = 0; k < b.Width; ++k) {
            const int32_t i = backwards ? b.Width - 1 - k : k;
            d[i] = Combine<Mode>(d[i], s[i]);
        }
    }
}

template <TCopyMode Mode>
void CopyBlock(const TBlock& b, const TConversion& conv, bool sameBitmap) {
    if (sameBitmap) return CopyOverlapping<Mode>(b);
    uint32_t* d = b.Dest;
    const uint32_t* s = b.Source;
    if (conv.kind != TConversion::Same) {
        for (int32_t y = 0; y < b.Height; ++y, d += b.DestStride, s += b.SourceStride)
            for (int32_t i = 0; i < b.Width; ++i)
                d[i] = Combine<Mode>(d[i], conv(s[i]));
        return;
    }
    for (int32_t y = 0; y < b.Height; ++y, d += b.DestStride, s += b.SourceStride)
        CombineRow<Mode>(d, s, b.Width);
}

void CopyBlockMode(TCopyMode mode, const TBlock& b, const TConversion& conv, bool sameBitmap) {
    switch (mode) {
    case SRCAND:
        CopyBlock<SRCAND>(b, conv, sameBitmap);
        break;
    case SRCPAINT:
        CopyBlock<SRCPAINT>(b, conv, sameBitmap);
        break;
    case SRCINVERT:
        CopyBlock<SRCINVERT>(b, conv, sameBitmap);
        break;
    default:
        CopyBlock<SRCCOPY>(b, conv, sameBitmap);
        break;
    }
}

// Width and height in 64 bits: a rectangle handed to a copy may reach from one end of int32_t
// to the other (the union of a sprite's old and new place after a jump across the range).
int64_t SpanX(const TRect& r) {
    return int64_t{r.Right} - r.Left;
}
int64_t SpanY(const TRect& r) {
    return int64_t{r.Bottom} - r.Top;
}

int32_t Clamp32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// A colour as a bitmap holds it: a monochrome one knows only white and black.
uint32_t SurfacePixel(const TBitmap& bitmap, TColor c) {
    if (!bitmap.Monochrome()) return ToPixel(c);
    return (c & 0xFFFFFF) == clWhite ? WhitePixel : BlackPixel;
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

void TBitmap::CacheLayout() {
    Bits = Pixels->isNull() ? nullptr : reinterpret_cast<uint32_t*>(Pixels->bits());
    StrideWords = Pixels->isNull() ? 0 : Pixels->bytesPerLine() / 4;
    CachedWidth = Pixels->width();
    CachedHeight = Pixels->height();
}

void TBitmap::SetSize(int32_t width, int32_t height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == Width() && height == Height()) return;
    QImage resized(width, height, QImage::Format_RGB32);
    // A size Qt cannot allocate gives a null image: the bitmap becomes empty, as one
    // constructed with that size is.
    if (resized.isNull()) width = height = 0;
    resized.fill(BlackPixel);
    const int32_t w = std::min(width, Width());
    // An image without columns has no scan lines to copy (its line pointers are null).
    for (int32_t y = 0; w > 0 && y < std::min(height, Height()); ++y)
        std::memcpy(resized.scanLine(y), Row(y), size_t(w) * 4);
    *Pixels = std::move(resized);
    CacheLayout();
}

void TBitmap::SetMonochrome(bool on) {
    IsMonochrome = on;
    if (!on) return;
    for (int32_t y = 0; y < Height(); ++y) {
        uint32_t* row = Row(y);
        for (int32_t x = 0; x < Width(); ++x)
            row[x] = (row[x] | Opaque) == WhitePixel ? WhitePixel : BlackPixel;
    }
}

TColor TBitmap::TransparentColor() const {
    return Height() > 0 && Width() > 0 ? Pixel(0, Height() - 1) : clBlack;
}

TColor TBitmap::Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clBlack;
    return FromPixel(Row(y)[x]);
}

void TBitmap::SetPixel(int32_t x, int32_t y, TColor c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    Row(y)[x] = SurfacePixel(*this, c);
}

bool TBitmap::LoadFromFile(const std::string& path) {
    QImage loaded(QString::fromStdString(path));
    if (loaded.isNull()) return false;
    Assign(loaded);
    return true;
}

void TBitmap::Assign(const QImage& image) {
    *Pixels = image.convertToFormat(QImage::Format_RGB32);
    // A converted image may share its data with the caller's; ours must be our own.
    Pixels->detach();
    IsMonochrome = false;
    CacheLayout();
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
    const TConversion conv = ConversionFor(source, *this);
    const bool sameSize = SpanX(dest) == SpanX(sourceRect) && SpanY(dest) == SpanY(sourceRect);

    if (sameSize && !transparent) {
        // Clip in destination coordinates against the destination and the shifted source.
        const int64_t dx = int64_t(dest.Left) - sourceRect.Left;
        const int64_t dy = int64_t(dest.Top) - sourceRect.Top;
        const TRect clip{std::max({dest.Left, 0, Clamp32(std::max(0, sourceRect.Left) + dx)}),
                         std::max({dest.Top, 0, Clamp32(std::max(0, sourceRect.Top) + dy)}),
                         std::min({dest.Right, Owner.Width(),
                                   Clamp32(std::min(source.Width(), sourceRect.Right) + dx)}),
                         std::min({dest.Bottom, Owner.Height(),
                                   Clamp32(std::min(source.Height(), sourceRect.Bottom) + dy)})};
        if (clip.IsEmpty()) return;
        const TBlock block{Owner.Row(clip.Top) + clip.Left,
                           Owner.StrideWords,
                           source.Row(int32_t(clip.Top - dy)) + (clip.Left - dx),
                           source.StrideWords,
                           clip.Width(),
                           clip.Height()};
        CopyBlockMode(CopyMode, block, conv, &source == &Owner);
        Changed(clip);
        return;
    }

    TRect clip;
    if (!IntersectRect(clip, dest, Owner.GetRect())) return;
    const uint32_t key = ToPixel(source.TransparentColor());
    const double scaleX = double(SpanX(sourceRect)) / double(SpanX(dest));
    const double scaleY = double(SpanY(sourceRect)) / double(SpanY(dest));
    for (int32_t y = clip.Top; y < clip.Bottom; ++y) {
        const int64_t sy = sourceRect.Top + int64_t((y - int64_t(dest.Top)) * scaleY);
        if (sy < 0 || sy >= source.Height()) continue;
        const uint32_t* s = source.Row(int32_t(sy));
        uint32_t* d = Owner.Row(y);
        for (int32_t x = clip.Left; x < clip.Right; ++x) {
            const int64_t sx = sourceRect.Left + int64_t((x - int64_t(dest.Left)) * scaleX);
            if (sx < 0 || sx >= source.Width()) continue;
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
    const uint32_t colour = SurfacePixel(Owner, Brush.Color);
    for (int32_t y = clip.Top; y < clip.Bottom; ++y)
        std::fill_n(Owner.Row(y) + clip.Left, clip.Width(), colour);
    Changed(clip);
}

void TCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    if (text.empty()) return;
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const QFont font = ToQFont(Font);
    const QFontMetrics metrics(font);
    const TRect cell = Bounds(x, y, metrics.horizontalAdvance(s), metrics.height());
    {
        QPainter painter(Owner.Pixels.get()); // may detach a shared image: layout taken again below
        if (Brush.Style == bsSolid)
            painter.fillRect(QRect(cell.Left, cell.Top, cell.Width(), cell.Height()),
                             QColor(ToPixel(Brush.Color)));
        painter.setFont(font);
        painter.setPen(QColor(ToPixel(Font.Color)));
        painter.drawText(x, y + metrics.ascent(), s);
    }
    Owner.CacheLayout();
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

namespace {

// The columns of one row inside an ellipse of centre (X0, Y0) and radii (A, B), in pixel
// edge coordinates: a pixel is inside when its centre is. Empty when First > Last.
struct TSpan {
    int64_t First = 1;
    int64_t Last = 0;
};

TSpan EllipseRow(double x0, double y0, double a, double b, int64_t y) {
    if (a <= 0 || b <= 0) return {};
    const double dy = (double(y) + 0.5 - y0) / b;
    if (dy * dy > 1) return {};
    const double half = a * std::sqrt(1 - dy * dy);
    return {int64_t(std::ceil(x0 - half - 0.5)), int64_t(std::floor(x0 + half - 0.5))};
}

} // namespace

void TCanvas::FillSpan(int64_t y, int64_t first, int64_t last, TColor colour) {
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, Owner.Width() - 1);
    if (y < 0 || y >= Owner.Height() || first > last) return;
    std::fill_n(Owner.Row(int32_t(y)) + first, last - first + 1, SurfacePixel(Owner, colour));
}

// Rows of spans: the outline is what lies inside the ellipse and outside the one a pen's
// width within it, the fill what lies inside that inner one. One pass over the rows, so the
// night sky's hundreds of rings cost little at start-up.
void TCanvas::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (right - int64_t(left) < 2 || bottom - int64_t(top) < 2) return;
    const double x0 = (double(left) + right) / 2, y0 = (double(top) + bottom) / 2;
    const double a = (double(right) - left) / 2, b = (double(bottom) - top) / 2;
    const double pen = std::max(0, Pen.Width);
    const int64_t firstRow = std::max<int64_t>(top, 0);
    const int64_t lastRow = std::min<int64_t>(bottom, Owner.Height()) - 1;
    for (int64_t y = firstRow; y <= lastRow; ++y) {
        const TSpan outer = EllipseRow(x0, y0, a, b, y);
        if (outer.First > outer.Last) continue;
        const TSpan inner = EllipseRow(x0, y0, a - pen, b - pen, y);
        if (inner.First > inner.Last) { // a row of the outline only, or of a pen-less fill
            if (pen > 0 || Brush.Style == bsSolid)
                FillSpan(y, outer.First, outer.Last, pen > 0 ? Pen.Color : Brush.Color);
            continue;
        }
        if (Brush.Style == bsSolid) FillSpan(y, inner.First, inner.Last, Brush.Color);
        FillSpan(y, outer.First, inner.First - 1, Pen.Color);
        FillSpan(y, inner.Last + 1, outer.Last, Pen.Color);
    }
    TRect clip;
    if (IntersectRect(clip, Rect(left, top, right, bottom), Owner.GetRect())) Changed(clip);
}

void TCanvas::MoveTo(int32_t x, int32_t y) {
    PenX = x;
    PenY = y;
}

// The pen's square, worked in 64 bits: a point near the end of the integer range with a pen
// as wide as the range must not overflow. True when the square covered the whole bitmap.
bool TCanvas::PlotPen(int64_t x, int64_t y) {
    const int64_t w = std::max(1, Pen.Width), half = w / 2;
    const TRect square =
        Rect(Clamp32(x - half), Clamp32(y - half), Clamp32(x - half + w), Clamp32(y - half + w));
    const TBrush saved = Brush;
    Brush = TBrush{Pen.Color, bsSolid};
    FillRect(square);
    Brush = saved;
    TRect covered;
    IntersectRect(covered, square, Owner.GetRect());
    return covered == Owner.GetRect();
}

// Bresenham from the pen position, leaving out the end point. Only the stretch of the line
// whose pen squares can reach the bitmap is walked, so a line across the whole integer range
// costs what its visible part costs.
void TCanvas::LineTo(int32_t x, int32_t y) {
    const TLineWalk line(PenX, PenY, x, y);
    const TStepRange visible = line.StepsWithin(PenBand(Owner.Width()), PenBand(Owner.Height()));
    TLineWalk::TCursor at = line.At(visible.First);
    for (int64_t n = visible.First; n < visible.Last; ++n) {
        // Every later square is the same colour: once one covers everything, the rest change
        // nothing.
        if (PlotPen(at.X, at.Y)) break;
        line.Advance(at);
    }
    MoveTo(x, y);
}

// The coordinates along one axis whose pen square can touch a bitmap of Size pixels, and
// that lie within the pen's width of it (a negative width narrows that band).
TBand TCanvas::PenBand(int32_t size) const {
    const int64_t pen = Pen.Width, w = std::max<int64_t>(1, pen), half = w / 2;
    return TBand{std::max(-pen, half - w + 1), std::min(size + pen, size + half)};
}

} // namespace Sprites
