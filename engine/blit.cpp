// Copies between bitmaps: the copy modes, the conversions between colour and monochrome, the
// same-size path (whole scan lines) and the stretching path (nearest source pixel). The copy
// mode is chosen once per copy, as a template parameter, never per pixel.

#include <sprites/surface.h>

#include "internal/pixels.h"
#include "internal/row_ops.h"
#include "internal/same_size_clip.h"
#include "internal/vector_width.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace Sprites {

namespace {

using Raster::Black;
using Raster::Combine;
using Raster::CombineRow;
using Raster::MaskRow;
using Raster::Opaque;
using Raster::RunRows;
using Raster::ToPixel;
using Raster::White;

// How a source pixel looks once it arrives on the destination, before the copy mode.
struct TConversion {
    enum Kind : uint8_t { Same, ColourToMono, MonoToColour } kind = Same;
    uint32_t key = 0;   // ColourToMono: the source brush colour, which becomes white
    uint32_t white = 0; // MonoToColour: what white becomes (destination brush)
    uint32_t black = 0; // MonoToColour: what black becomes (destination font)

    uint32_t operator()(uint32_t s) const {
        switch (kind) {
        case ColourToMono:
            return (s | Opaque) == key ? White : Black;
        case MonoToColour:
            return (s & 0xFFFFFF) != 0 ? white : black;
        default:
            return s;
        }
    }
};

// Colour onto colour, as every sprite's copy is, converts nothing: asked first and inline.
bool Converts(const TBitmap& source, const TCanvas& dest) {
    return source.Monochrome() != dest.Bitmap().Monochrome() &&
           !(source.Monochrome() && ToPixel(dest.Brush.Color) == White &&
             ToPixel(dest.Font.Color) == Black);
}

TConversion ConversionFor(const TBitmap& source, const TCanvas& dest) {
    const TBitmap& target = dest.Bitmap();
    TConversion c;
    if (source.Monochrome() == target.Monochrome()) return c;
    if (!source.Monochrome() && target.Monochrome()) {
        c.kind = TConversion::ColourToMono;
        c.key = ToPixel(source.Canvas().Brush.Color);
    } else if (source.Monochrome() && !target.Monochrome()) {
        c.white = ToPixel(dest.Brush.Color);
        c.black = ToPixel(dest.Font.Color);
        // The scene buffers keep brush white and font black: masks then pass unchanged.
        if (c.white != White || c.black != Black) c.kind = TConversion::MonoToColour;
    }
    return c;
}

// The copy mode as a type, chosen once per copy.
template <TCopyMode Mode> using TMode = std::integral_constant<TCopyMode, Mode>;

template <class F> void WithMode(TCopyMode mode, F&& copy) {
    switch (mode) {
    case SRCAND:
        return copy(TMode<SRCAND>{});
    case SRCPAINT:
        return copy(TMode<SRCPAINT>{});
    case SRCINVERT:
        return copy(TMode<SRCINVERT>{});
    default:
        return copy(TMode<SRCCOPY>{});
    }
}

// A block of whole scan lines: the pointers are taken once per copy, so a small copy costs
// little more than its pixels. The row loops take it by value: a copy of their own, which
// their stores cannot reach, keeps its strides in registers rather than read again each row.
struct TBlock {
    uint32_t* Dest;
    ptrdiff_t DestStride; // in pixels
    const uint32_t* Source;
    ptrdiff_t SourceStride;
    int32_t Width;
    int32_t Height;
};

// ---------------------------------------------------------------- the inner copies
//
// Callers clip; nothing below validates. Every row of a block lies inside both bitmaps, and
// the source and destination rows overlap only in CopyOverlapping.

// The widths of the show's toons: a width the compiler knows turns each row into a few
// vector moves with no loop of its own.
template <TCopyMode Mode, class TPixels, int32_t Width>
[[gnu::always_inline]] inline void CombineFixedRows(const TBlock b) {
    uint32_t* d = b.Dest;
    const uint32_t* s = b.Source;
    for (int32_t y = 0; y < b.Height; ++y, d += b.DestStride, s += b.SourceStride)
        CombineRow<Mode, TPixels>(d, s, Width);
}

template <TCopyMode Mode, class TPixels>
[[gnu::always_inline]] inline void CombineRowsOf(const TBlock b) {
    switch (b.Width) {
    case 8:
        return CombineFixedRows<Mode, TPixels, 8>(b);
    case 16:
        return CombineFixedRows<Mode, TPixels, 16>(b);
    case 32:
        return CombineFixedRows<Mode, TPixels, 32>(b);
    default:
        break;
    }
    uint32_t* d = b.Dest;
    const uint32_t* s = b.Source;
    for (int32_t y = 0; y < b.Height; ++y, d += b.DestStride, s += b.SourceStride)
        CombineRow<Mode, TPixels>(d, s, b.Width);
}

template <TCopyMode Mode> void CombineRows(const TBlock b) {
    RunRows([b](auto vector) __attribute__((always_inline)) {
        CombineRowsOf<Mode, typename decltype(vector)::Type>(b);
    });
}

template <TCopyMode Mode> void CombineConverted(const TBlock& b, const TConversion& conv) {
    uint32_t* d = b.Dest;
    const uint32_t* s = b.Source;
    for (int32_t y = 0; y < b.Height; ++y, d += b.DestStride, s += b.SourceStride)
        for (int32_t i = 0; i < b.Width; ++i)
            d[i] = Combine<Mode>(d[i], conv(s[i]));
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

// A sprite onto the scene in one pass: (dest and mask) or image, which is what the two copies
// SRCAND and SRCPAINT give when neither picture is the destination. The widths of the show's
// toons, known to the compiler, leave no loop within a row.
template <class TPixels, int32_t Width>
[[gnu::always_inline]] inline void MaskedRows(const TBlock mask, const uint32_t* image,
                                              ptrdiff_t imageStride) {
    uint32_t* d = mask.Dest;
    const uint32_t* m = mask.Source;
    for (int32_t y = 0; y < mask.Height; ++y) {
        MaskRow<TPixels>(d, m, image, Width);
        d += mask.DestStride;
        m += mask.SourceStride;
        image += imageStride;
    }
}

template <class TPixels>
[[gnu::always_inline]] inline void MaskedBlockOf(const TBlock mask, const uint32_t* image,
                                                 ptrdiff_t imageStride) {
    switch (mask.Width) {
    case 8:
        return MaskedRows<TPixels, 8>(mask, image, imageStride);
    case 32:
        return MaskedRows<TPixels, 32>(mask, image, imageStride);
    default:
        break;
    }
    uint32_t* d = mask.Dest;
    const uint32_t* m = mask.Source;
    for (int32_t y = 0; y < mask.Height; ++y) {
        MaskRow<TPixels>(d, m, image, mask.Width);
        d += mask.DestStride;
        m += mask.SourceStride;
        image += imageStride;
    }
}

void MaskedBlock(const TBlock mask, const uint32_t* image, ptrdiff_t imageStride) {
    RunRows([=](auto vector) __attribute__((always_inline)) {
        MaskedBlockOf<typename decltype(vector)::Type>(mask, image, imageStride);
    });
}

// ---------------------------------------------------------------- geometry

// Width and height in 64 bits: a rectangle handed to a copy may reach from one end of int32_t
// to the other (the union of a sprite's old and new place after a jump across the range).
int64_t SpanX(const TRect& r) {
    return int64_t{r.Right} - r.Left;
}
int64_t SpanY(const TRect& r) {
    return int64_t{r.Bottom} - r.Top;
}

bool SameSize(const TRect& a, const TRect& b) {
    return SpanX(a) == SpanX(b) && SpanY(a) == SpanY(b);
}

} // namespace

// ---------------------------------------------------------------- the canvas's copies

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

void TCanvas::MaskedCopy(const TRect& dest, const TBitmap& mask, const TBitmap& image,
                         const TRect& sourceRect) {
    const bool onePass = SameSize(dest, sourceRect) && mask.Width() == image.Width() &&
                         mask.Height() == image.Height() && &mask != &Owner && &image != &Owner &&
                         !Converts(mask, *this) && !Converts(image, *this);
    if (!onePass) {
        const TCopyMode saved = CopyMode;
        CopyMode = SRCAND;
        CopyRect(dest, mask.Canvas(), sourceRect);
        CopyMode = SRCPAINT;
        CopyRect(dest, image.Canvas(), sourceRect);
        CopyMode = saved;
        return;
    }
    if (dest.IsEmpty()) return;
    // Mask and image have one size, so they clip alike.
    const TSameSizeClip c = ClipSameSize(dest, Owner, mask, sourceRect);
    if (c.Clip.IsEmpty()) return;
    const int32_t sy = int32_t(c.Clip.Top - c.Dy);
    const int64_t sx = c.Clip.Left - c.Dx;
    const TBlock block{Owner.Row(c.Clip.Top) + c.Clip.Left,
                       Owner.StrideWords,
                       mask.Row(sy) + sx,
                       mask.StrideWords,
                       c.Clip.Width(),
                       c.Clip.Height()};
    MaskedBlock(block, image.Row(sy) + sx, image.StrideWords);
    Changed(c.Clip);
}

// Every other copy comes here. Equal sizes without transparency are the hot path (a
// restored rectangle, a sprite shown); everything else stretches.
void TCanvas::Blit(const TRect& dest, const TBitmap& source, const TRect& sourceRect,
                   bool transparent) {
    if (dest.IsEmpty() || sourceRect.IsEmpty()) return;
    if (SameSize(dest, sourceRect) && !transparent)
        CopySameSize(dest, source, sourceRect);
    else
        CopyStretched(dest, source, sourceRect, transparent);
}

// Whole scan lines, clipped to both bitmaps.
void TCanvas::CopySameSize(const TRect& dest, const TBitmap& source, const TRect& sourceRect) {
    const TSameSizeClip c = ClipSameSize(dest, Owner, source, sourceRect);
    if (c.Clip.IsEmpty()) return;
    const TBlock block{Owner.Row(c.Clip.Top) + c.Clip.Left,
                       Owner.StrideWords,
                       source.Row(int32_t(c.Clip.Top - c.Dy)) + (c.Clip.Left - c.Dx),
                       source.StrideWords,
                       c.Clip.Width(),
                       c.Clip.Height()};
    const bool sameBitmap = &source == &Owner;
    if (!sameBitmap && CopyMode == SRCCOPY && !Converts(source, *this)) {
        CombineRows<SRCCOPY>(block); // a restored or shown rectangle
    } else {
        const TConversion conv = ConversionFor(source, *this);
        WithMode(CopyMode, [&](auto mode) {
            constexpr TCopyMode Mode = decltype(mode)::value;
            if (sameBitmap) return CopyOverlapping<Mode>(block);
            if (conv.kind != TConversion::Same) return CombineConverted<Mode>(block, conv);
            CombineRows<Mode>(block);
        });
    }
    Changed(c.Clip);
}

// Each destination pixel takes its nearest source pixel; pixels that map outside the source
// keep what they were, and so do those of a transparent picture's key colour.
void TCanvas::CopyStretched(const TRect& dest, const TBitmap& source, const TRect& sourceRect,
                            bool transparent) {
    TRect clip;
    if (!IntersectRect(clip, dest, Owner.GetRect())) return;
    const double scaleX = double(SpanX(sourceRect)) / double(SpanX(dest));
    const double scaleY = double(SpanY(sourceRect)) / double(SpanY(dest));
    const uint32_t key = ToPixel(source.TransparentColor());
    const TConversion conv = ConversionFor(source, *this);
    WithMode(CopyMode, [&](auto mode) {
        for (int32_t y = clip.Top; y < clip.Bottom; ++y) {
            const int64_t sy = sourceRect.Top + int64_t(double(y - int64_t(dest.Top)) * scaleY);
            if (sy < 0 || sy >= source.Height()) continue;
            const uint32_t* s = source.Row(int32_t(sy));
            uint32_t* d = Owner.Row(y);
            for (int32_t x = clip.Left; x < clip.Right; ++x) {
                const int64_t sx =
                    sourceRect.Left + int64_t(double(x - int64_t(dest.Left)) * scaleX);
                if (sx < 0 || sx >= source.Width()) continue;
                if (transparent && (s[sx] | Opaque) == key) continue;
                d[x] = Combine<decltype(mode)::value>(d[x], conv(s[sx]));
            }
        }
    });
    Changed(clip);
}

} // namespace Sprites
