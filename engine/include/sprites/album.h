#pragma once
// The root of the engine: the scene in two bitmaps (Background with its decors, Work with
// the sprites as last drawn), the Screen they are shown on, the catalogue of toons and decors
// by name, and the pools. The album owns everything it makes.

#include <sprites/surface.h>
#include <sprites/toon.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Sprites {

class TPool;

template <class T> using TCatalogue = std::vector<std::pair<std::string, std::unique_ptr<T>>>;

class TAlbum {
  public:
    // Presents on Screen (not owned), with its buffers built from Graphic (not kept).
    TAlbum(TCanvas& screen, const TBitmap& graphic);
    ~TAlbum();
    TAlbum(const TAlbum&) = delete;
    TAlbum& operator=(const TAlbum&) = delete;

    // ---- scene buffers and presentation
    void SetBackground(const TBitmap& graphic);
    TRect GetRect() const { return Rect(0, 0, Width, Height); }
    int32_t GetHeight() const { return Height; }
    // Composites the decors into Background, refreshes Work from it and shows it in Rect.
    void Paint(const TRect& rect);

    // ---- catalogue (names are stored upper-cased and looked up without regard to case;
    // the first match wins)
    void AddToon(const std::string& name, const TBitmap& bitmap, int32_t frameCount, int32_t rows,
                 int32_t columns, int32_t frameWidth, int32_t frameHeight, int32_t spacing,
                 TColor transparentColor);
    TToon* FindToon(const std::string& name) const;
    // Replaces a decor of the same name; the new one goes to the end of the list.
    void AddDecor(const std::string& name, const TBitmap& bitmap, int32_t left, int32_t top,
                  int32_t width, int32_t height);
    void RemoveDecor(const std::string& name);
    // One toon per byte of Text, named Prefix + 1, 2, ...: the glyph in Font's colour
    // with an outline, on BackColor that keys out.
    void AddTextToons(const std::string& prefix, const std::string& text, const TFont& font,
                      TColor outlineColor, TColor backColor);
    // The same for text whose characters take more than one byte: each entry of Characters is
    // one character as UTF-8 (a letter with its accents), and gets one toon.
    void AddCharacterToons(const std::string& prefix, const std::vector<std::string>& characters,
                           const TFont& font, TColor outlineColor, TColor backColor);

    // ---- pools
    // A new pool with slots 0..Count (Count taken into -1..MaxPoolCount), owned by the album;
    // the pointer stays valid as long as the album.
    TPool* NewPool(int32_t count);

    TCanvas* Screen; // not owned
    std::unique_ptr<TBitmap> Background;
    std::unique_ptr<TBitmap> Work;
    int32_t Width = 0;
    int32_t Height = 0;
    TCatalogue<TToon> Toons;
    TCatalogue<TDecor> Decors;
    std::vector<std::unique_ptr<TPool>> Pools;
    bool HasDecors = false;

  private:
    void PaintDecors();
};

// Letters a to z to A to Z, every other character as it is.
std::string UpperName(const std::string& name);

// The direction in degrees in which glyph I of a line of Count flies off, as the text toons
// get it; for toons of glyphs drawn elsewhere.
int32_t GlyphAngleOf(int64_t i, int64_t count);

} // namespace Sprites
