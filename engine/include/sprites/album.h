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
class TFrameCopies;

// What the copies of the frames so far came to: how many the pools asked for and how many
// ran (whole, or cut to what is seen), and the pixels of each.
struct TFrameCounts {
    int64_t Gathered = 0;
    int64_t Run = 0;
    int64_t Clipped = 0; // plain copies that ran only in part
    int64_t PixelsGathered = 0;
    int64_t PixelsRun = 0;
};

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

    // ---- frames
    // Between BeginFrame and EndFrame (they nest; the outermost pair counts) the copies of the
    // frame cycle onto Work and Screen are gathered, and EndFrame runs them in order, less
    // every copy whose pixels a later one overwrites before anything reads them: Work and
    // Screen end exactly as if every copy had run, and the screen's damage still holds every
    // pixel that changed. Meant for a display frame of several ticks, of which only the last
    // is seen. Inside a frame, Work and Screen hold their pixels only after EndFrame or
    // Settle: draw on them or read them yourself only then. The album's own operations that
    // touch pixels settle first, and so do RemoveDecor and AddDecor, which free pictures.
    // A toon's frames must not be cut again inside a frame.
    void BeginFrame();
    void EndFrame();
    // Runs what was gathered so far; the frame stays open.
    void Settle();
    bool InFrame() const { return FrameDepth > 0; }
    // Every frame's counts added up since the album was made.
    const TFrameCounts& FrameCounts() const { return Counts; }

    // The frame cycle's copies, gathered inside a frame and run at once outside one: the
    // background restored on Work, a frame's mask and image put on Work, and Work shown on
    // the screen, each at Rect in both pictures.
    void RestoreWork(const TRect& rect);
    void DrawOnWork(const TRect& dest, const TBitmap& mask, const TBitmap& image,
                    const TRect& sourceRect);
    void ShowWork(const TRect& rect);

    // ---- catalogue (names are stored upper-cased and looked up without regard to case;
    // the first match wins). A toon past the bounds of toon.h is refused: nothing is added.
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

    // Draws every decor into the background, in front of what the background holds: Paint
    // does it first; an owner that changed the background itself does it again.
    void PaintDecors();

  private:
    void Plain(TCanvas& dest, const TRect& rect, const TBitmap& source);

    std::unique_ptr<TFrameCopies> Gathered;
    int32_t FrameDepth = 0;
    TFrameCounts Counts;
};

// A frame of Album for as long as it lives; a null album makes none.
class TAlbumFrame {
  public:
    explicit TAlbumFrame(TAlbum* album) : Album(album) {
        if (Album != nullptr) Album->BeginFrame();
    }
    ~TAlbumFrame() {
        if (Album != nullptr) Album->EndFrame();
    }
    TAlbumFrame(const TAlbumFrame&) = delete;
    TAlbumFrame& operator=(const TAlbumFrame&) = delete;

  private:
    TAlbum* Album;
};

// Letters a to z to A to Z, every other character as it is.
std::string UpperName(const std::string& name);

// The direction in degrees in which glyph I of a line of Count flies off, as the text toons
// get it; for toons of glyphs drawn elsewhere.
int32_t GlyphAngleOf(int64_t i, int64_t count);

} // namespace Sprites
