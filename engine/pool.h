#pragma once
// A numbered set of sprites animated together. The owner never holds a sprite: it names one
// by its slot, and every command on a slot that is out of range or empty does nothing and
// returns 0, 0.0, false or nullptr.

#include "sprite.h"
#include "surface.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Sprites {

class TAlbum;

struct TTrailPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

// The most slots a pool holds beyond slot 0: a larger Count counts as this one. 65 536
// sprites of 8 x 8 pixels would cover two full-HD screens; the slots take 512 KB, where a
// count of the integer range would ask for 16 GB before a sprite is made.
inline constexpr int32_t MaxPoolCount = 1 << 16;

class TPool {
  public:
    // Only the album makes pools (TAlbum::NewPool): a pool always has an album to find its
    // toons and buffers in.
    class TAlbumKey {
        friend class TAlbum;
        TAlbumKey() = default;
    };
    // Slots 0..Count; a Count below -1 counts as -1, a pool without slots, and one above
    // MaxPoolCount as MaxPoolCount.
    TPool(TAlbumKey, TAlbum& album, int32_t count);
    // Restores the background under every sprite that has a toon, then frees them.
    ~TPool();
    TPool(const TPool&) = delete;
    TPool& operator=(const TPool&) = delete;

    // ---- slots and draw list
    TSprite* GetSprite(int32_t index) const;
    int32_t CountSprites() const;
    bool Load(int32_t index, const std::string& toonName);
    bool NewSprite(int32_t index, int32_t kind);
    void EraseSprite(int32_t index);
    void Kill(int32_t index);
    void SetTrace(int32_t index, bool on);
    void CopySprite(int32_t index, const TSprite& sprite);
    void CopyFrom(int32_t index, int32_t srcIndex, const TPool& srcPool);
    void SetToon(int32_t index, const std::string& toonName);

    // ---- frame cycle
    void Animate();
    void EraseAll();
    void MoveAll();
    void DrawAll();
    void ShowAll();
    void StartTrail();

    // ---- sprite commands
    void SetCountdown(int32_t index, int32_t ticks);
    int32_t GetCountdown(int32_t index) const;
    void SetDelay(int32_t index, int32_t ticks);
    int32_t GetDelay(int32_t index) const;
    void SetLimits(int32_t index, const TRect& rect);
    void SetActive(int32_t index, bool on);
    bool IsActive(int32_t index) const;
    void SetShown(int32_t index, bool on);
    void SetAngle(int32_t index, int32_t degrees);
    int32_t GetAngle(int32_t index) const;
    void SetFrameDelay(int32_t index, int32_t ticks);
    void SetFrame(int32_t index, int32_t frame);
    void SetDepth(int32_t index, int32_t depth);
    void MoveTo(int32_t index, float x, float y);
    int32_t GetX(int32_t index) const;
    int32_t GetY(int32_t index) const;
    void SetSpeed(int32_t index, float vx, float vy);
    float GetSpeedX(int32_t index) const;
    float GetSpeedY(int32_t index) const;
    void SetAccel(int32_t index, float ax, float ay);
    void SetDamping(int32_t index, float factorX, float factorY);
    void Halt(int32_t index);
    float BrakeTo(int32_t index, int32_t y);
    void GlideTo(int32_t index, int32_t x, int32_t y, int32_t ticks);
    int32_t Heading(int32_t index);
    void SetEdges(int32_t index, int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Scatter(int32_t first, int32_t last, int32_t angleFrom, int32_t angleTo, float speedFrom,
                 float speedTo, float damping);
    int32_t GetGlyphAngle(int32_t index) const;
    int32_t GetGlyphX(int32_t index) const;
    int32_t GetGlyphY(int32_t index) const;
    void SetFollow(int32_t index, float dx, float dy, bool turn);

    TSprite* Head = nullptr;
    std::vector<std::unique_ptr<TSprite>> Slots; // Count + 1 entries
    TAlbum* Album = nullptr;                     // not owned
    int32_t Trail = 0;
    int32_t TrailCursor = 0;
    std::array<TTrailPoint, 256> TrailRing{};
    int32_t Count = 0;
    int32_t State = 0; // the owner's; the engine never reads it

  private:
    // The draw list changes only here, for a sprite that is in one of this pool's slots:
    // linking one twice would make the list a loop.
    void Link(TSprite* sprite);
    void Unlink(TSprite* sprite);
    void Place(int32_t index, std::unique_ptr<TSprite> sprite);
    TRect SpriteRect(const TSprite& s) const;
    void Restore(const TRect& r);
    // The two halves of Restore, which the frame cycle uses apart: a plain copy of R from
    // Background to Work, and from Work to Screen.
    void RestoreWork(const TRect& r);
    void ShowOnScreen(const TRect& r);
};

} // namespace Sprites
