#pragma once
// A numbered set of sprites animated together. The owner never holds a sprite: it names one
// by its slot, and every command on a slot that is out of range or empty does nothing and
// returns 0, 0.0, false or nullptr.

#include <sprites/sprite.h>
#include <sprites/surface.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Sprites {

class TAlbum;

// The positions a trail remembers: a follower lags at most this many ticks behind.
inline constexpr int32_t TrailLength = 256;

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
    // The sprite stays the pool's; the pointer is good until its slot is killed or refilled.
    TSprite* GetSprite(int32_t index) const;
    int32_t CountSprites() const;
    // A plain sprite of the toon in slot Index (an old one there is killed first); false,
    // with the slot as it was, for an unknown toon or a slot out of range.
    bool Load(int32_t index, const std::string& toonName);
    // A sprite of Kind (TSpriteKind) without a toon; false for an unknown kind or slot.
    bool NewSprite(int32_t index, int32_t kind);
    // Hides the sprite and restores the background under it on Work and the screen.
    void EraseSprite(int32_t index);
    // Empties the slot; the sprite's image stays on the scene when it is traced.
    void Kill(int32_t index);
    void SetTrace(int32_t index, bool on);
    // A new sprite in slot Index with Sprite's state (the copy is made first, so Sprite may
    // be the one in that slot); it keeps the place of depth 0 in the draw list until its
    // next SetDepth.
    void CopySprite(int32_t index, const TSprite& sprite);
    void CopyFrom(int32_t index, int32_t srcIndex, const TPool& srcPool);
    // An unknown name leaves the sprite without a toon, and hidden.
    void SetToon(int32_t index, const std::string& toonName);

    // ---- frame cycle: Animate is the four steps in this order; an owner may run them apart
    void Animate();
    void EraseAll();
    void MoveAll();
    void DrawAll();
    void ShowAll();
    // From now on only slot 0 moves by itself; the others follow its trail (SetFollow).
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
    // The vertical acceleration that brings the sprite to rest at Y (the caller applies it),
    // and the countdown set to the ticks that takes. 0, with the countdown as it was, when the
    // sprite hardly moves, is closer than 2 pixels or less than three ticks away.
    float BrakeTo(int32_t index, int32_t y);
    // At (X, Y) after Ticks steps at constant speed; Ticks below 1 changes nothing.
    void GlideTo(int32_t index, int32_t x, int32_t y, int32_t ticks);
    // The direction of motion in whole degrees, 0 to the right and 90 up.
    int32_t Heading(int32_t index);
    void SetEdges(int32_t index, int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The same mode on all four edges.
    void SetEdges(int32_t index, int32_t all) { SetEdges(index, all, all, all, all); }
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
    std::array<TTrailPoint, TrailLength> TrailRing{};
    int32_t Count = 0;
    int32_t State = 0; // the owner's; the engine never reads it

  private:
    // The draw list changes only here, for a sprite that is in one of this pool's slots:
    // linking one twice would make the list a loop.
    void Link(TSprite* sprite);
    void Unlink(TSprite* sprite);
    void Place(int32_t index, std::unique_ptr<TSprite> sprite);
    // The parts of MoveAll.
    void TakeNewToon(TSprite& s);
    void Move(TSprite& s);
    void PlaceFollowers();
    TRect SpriteRect(const TSprite& s) const;
    void Restore(const TRect& r);
    // The two halves of Restore, which the frame cycle uses apart: a plain copy of R from
    // Background to Work, and from Work to Screen.
    void RestoreWork(const TRect& r);
    void ShowOnScreen(const TRect& r);
};

// The album owns its pools and each pool its sprites; the draw list points into the slots.
static_assert(!std::is_copy_constructible_v<TPool> && !std::is_copy_assignable_v<TPool>);

} // namespace Sprites
