#pragma once
// The drawing layer: rectangles, colours, bitmaps and their canvases. Everything above speaks
// these types; text and picture files come from the platform's services (services.h).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Sprites {

// ---------------------------------------------------------------- rectangles
// Right and Bottom are exclusive. A rectangle whose Right <= Left or Bottom <= Top is empty.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom);
TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height);
// True with the overlap in Dest; false with Dest emptied (0, 0, 0, 0).
bool IntersectRect(TRect& dest, const TRect& a, const TRect& b);
// The smallest rectangle holding both; when one is empty, the other. False when both are.
bool UnionRect(TRect& dest, const TRect& a, const TRect& b);

// ---------------------------------------------------------------- colours
// 0x00BBGGRR: red in the low byte, as the named colours of the show are written.
using TColor = uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clPurple = 0x800080;

constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr uint8_t GetRValue(TColor c) {
    return uint8_t(c & 0xFF);
}
constexpr uint8_t GetGValue(TColor c) {
    return uint8_t((c >> 8) & 0xFF);
}
constexpr uint8_t GetBValue(TColor c) {
    return uint8_t((c >> 16) & 0xFF);
}
// There are no system colours on this surface: every colour is already RGB.
constexpr TColor ColorToRGB(TColor c) {
    return c & 0xFFFFFF;
}

// ---------------------------------------------------------------- drawing state
// How a copy combines a source pixel S with the destination pixel D, bit by bit.
enum TCopyMode : uint8_t {
    SRCCOPY,   // D = S
    SRCAND,    // D = D and S
    SRCPAINT,  // D = D or S
    SRCINVERT, // D = D xor S
};

enum TBrushStyle : uint8_t { bsSolid, bsClear };

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

struct TPen {
    TColor Color = clBlack;
    int32_t Width = 1;
};

// Text is never antialiased, so a key colour under it stays exact and keys out.
struct TFont {
    std::string Name = "Arial";
    int32_t Height = 13; // character height in pixels
    TColor Color = clBlack;
    bool Bold = false;
};

// Receives the rectangles a canvas changes; a screen canvas has one, so that what was drawn
// can be handed to the window system in a few pieces once per turn of the event loop. It
// marks coarse tiles: adding costs the same however many rectangles came before, and what is
// handed over covers little that did not change. Smaller tiles hand over less that did not
// change in more pieces: worth it where each pixel costs more than usual (a scaled screen).
class TDamage {
  public:
    static constexpr int32_t DefaultTileSize = 32;
    // Tile edges stay far from the limits of int32_t on any screen.
    static constexpr int32_t MaxTileSize = 4096;

    explicit TDamage(int32_t tileSize = DefaultTileSize);
    int32_t TileSize() const { return Tile; }
    // Sizes are clamped to 1..MaxTileSize. Damage not yet taken is kept, marked again on the new
    // grid.
    void SetTileSize(int32_t size);

    void Add(const TRect& r); // r lies at non-negative coordinates (a clipped copy)
    bool Empty() const { return !Dirty; }
    // Rows of dirty tiles merged into rectangles (runs of equal span over consecutive rows);
    // clears the tiles.
    std::vector<TRect> Take();

  private:
    void Grow(int32_t columns, int32_t rows);

    int32_t Tile = DefaultTileSize;
    std::vector<uint8_t> Tiles; // Columns x Rows, row by row
    int32_t Columns = 0;
    int32_t Rows = 0;
    bool Dirty = false;
};

class TBitmap;

// A range of coordinates, First included, Last left out.
struct TBand {
    int64_t First = 0;
    int64_t Last = 0;
};

// Draws into the bitmap that owns it. Every copy clips to both bitmaps: pixels outside the
// destination are dropped, pixels outside the source leave the destination as it was.
class TCanvas {
  public:
    TBrush Brush;
    TPen Pen;
    TFont Font;
    TCopyMode CopyMode = SRCCOPY;
    TDamage* Damage = nullptr; // not owned

    explicit TCanvas(TBitmap& owner) : Owner(owner) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // Copies Source's SourceRect onto Dest with CopyMode; rectangles of unequal size stretch
    // by repeating or dropping pixels.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
    // Mask with SRCAND, then image with SRCPAINT: how a toon's frame goes onto a scene. One
    // pass over the rows when the two copies allow it (same sizes, no conversion, neither
    // picture this canvas's own); CopyMode is left as it was.
    void MaskedCopy(const TRect& dest, const TBitmap& mask, const TBitmap& image,
                    const TRect& sourceRect);
    void Draw(int32_t x, int32_t y, const TBitmap& graphic);
    // A graphic flagged Transparent leaves out every pixel of its bottom-left pixel's colour.
    void StretchDraw(const TRect& dest, const TBitmap& graphic);
    void FillRect(const TRect& r);
    void TextOut(int32_t x, int32_t y, const std::string& text);
    int32_t TextWidth(const std::string& text) const;
    int32_t TextHeight(const std::string& text) const;
    void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void MoveTo(int32_t x, int32_t y);
    void LineTo(int32_t x, int32_t y); // the end point is left out
    TBitmap& Bitmap() const { return Owner; }

  private:
    void Blit(const TRect& dest, const TBitmap& source, const TRect& sourceRect, bool transparent);
    void CopySameSize(const TRect& dest, const TBitmap& source, const TRect& sourceRect);
    void CopyStretched(const TRect& dest, const TBitmap& source, const TRect& sourceRect,
                       bool transparent);
    void Changed(const TRect& r);
    void Fill(const TRect& r, TColor colour);
    TRect PenSquare(int64_t x, int64_t y) const;
    void FillPenBeyond(const TRect& square, const TRect& previous);
    TBand PenBand(int32_t size) const;
    void FillSpan(int64_t y, int64_t first, int64_t last, TColor colour);

    TBitmap& Owner;
    int32_t PenX = 0;
    int32_t PenY = 0;
};

// A picture held as 0xffRRGGBB pixels, rows WordsPerRow() words apart, so that a window system
// can wrap them without a copy. A monochrome bitmap holds only black and white and
// converts by the two rules of the copies: a colour pixel equal to the source's brush colour
// becomes white, any other black; white arrives on colour as the destination's brush colour,
// black as its font colour.
class TBitmap {
  public:
    TBitmap();
    TBitmap(int32_t width, int32_t height);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int32_t Width() const { return PixelsWide; }
    int32_t Height() const { return PixelsHigh; }
    TRect GetRect() const { return Rect(0, 0, Width(), Height()); }
    // New pixels are black; pixels inside both the old and the new size are kept. A size
    // that cannot be allocated, or of more than MaxBytes, leaves the bitmap empty (0 x 0), as
    // the constructor does.
    void SetSize(int32_t width, int32_t height);
    // Large enough for any screen; small enough that its bytes fit a 32-bit address space.
    static constexpr int64_t MaxBytes = INT32_MAX;
    bool Monochrome() const { return IsMonochrome; }
    // Turning a colour bitmap monochrome keeps white and turns every other pixel black.
    void SetMonochrome(bool on);
    TCanvas& Canvas() { return OwnCanvas; }
    const TCanvas& Canvas() const { return OwnCanvas; }

    bool Transparent = false;
    // The colour a transparent picture leaves out: its bottom-left pixel's.
    TColor TransparentColor() const;

    TColor Pixel(int32_t x, int32_t y) const; // black outside the bitmap
    void SetPixel(int32_t x, int32_t y, TColor c);

    // Decodes a picture file through the installed services; false (no services, or a file
    // they cannot read) leaves the bitmap as it was, and the first failure of the process is
    // reported on stderr.
    [[nodiscard]] bool LoadFromFile(const std::string& path);
    // Takes a copy of width x height pixels (0xffRRGGBB, rows strideWords apart) as a colour
    // bitmap. A size that cannot be allocated leaves it empty.
    void AssignPixels(const uint32_t* pixels, int32_t width, int32_t height, ptrdiff_t strideWords);

    // For the window that presents a bitmap: its first row, nullptr when empty. Only the
    // canvas writes them.
    const uint32_t* Words() const { return Bits; }
    ptrdiff_t WordsPerRow() const { return StrideWords; }

  private:
    friend class TCanvas;
    friend class TFrameCopies; // runs a frame's plain copies row by row
    // Fresh storage of that size, or an empty bitmap when it cannot be had.
    void Reallocate(int32_t width, int32_t height);
    uint32_t* Row(int32_t y) const { return Bits + ptrdiff_t(y) * StrideWords; }

    std::unique_ptr<uint32_t[]> Pixels;
    uint32_t* Bits = nullptr;
    ptrdiff_t StrideWords = 0;
    int32_t PixelsWide = 0;
    int32_t PixelsHigh = 0;
    bool IsMonochrome = false;
    TCanvas OwnCanvas{*this};
};

// A canvas draws into the bitmap that owns it, and a bitmap owns its pixels: copies would
// share or lose them.
static_assert(!std::is_copy_constructible_v<TBitmap> && !std::is_copy_assignable_v<TBitmap>);
static_assert(!std::is_copy_constructible_v<TCanvas> && !std::is_copy_assignable_v<TCanvas>);

} // namespace Sprites
