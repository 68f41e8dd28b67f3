#pragma once
// One moving, animated image of a pool, and its three kinds. Fields are public: the pool's
// commands and the frame cycle work on them, and an owner may set a kind's own fields.

#include <sprites/surface.h>

#include <cstdint>
#include <memory>
#include <type_traits>

namespace Sprites {

class TToon;

// Bit numbers of TSprite::Flags (bits 4, 6, 7 are unused).
namespace SpriteFlag {
inline constexpr int32_t Active = 0;
inline constexpr int32_t Shown = 1;
inline constexpr int32_t Trace = 2;
inline constexpr int32_t NewToon = 3;
inline constexpr int32_t FollowTurn = 5;
} // namespace SpriteFlag

// Bits 0..7 of a flag byte; any other bit number changes nothing and tests false. Inline:
// the frame cycle tests several flags of every sprite in every tick.
inline void SetBit(int32_t bit, bool on, uint8_t& flags) {
    if (bit < 0 || bit > 7) return;
    const auto mask = static_cast<uint8_t>(1u << bit);
    flags = on ? static_cast<uint8_t>(flags | mask) : static_cast<uint8_t>(flags & ~mask);
}

inline bool TestBit(int32_t bit, uint8_t flags) {
    if (bit < 0 || bit > 7) return false;
    return (flags & (1u << bit)) != 0;
}

// What happens at an edge of the sprite's Limits (values of TSprite::Edges).
inline constexpr int32_t EdgeWrap = 0;   // jump to the opposite side
inline constexpr int32_t EdgeBounce = 1; // stay inside, speed reversed
inline constexpr int32_t EdgeStop = 2;   // come to rest where it crossed
inline constexpr int32_t EdgeFree = 3;   // fly on

struct TBounceFactor {
    float Left = 1.0f;
    float Top = 1.0f;
    float Right = 1.0f;
    float Bottom = 1.0f;
};

// How a sprite's frames follow each other (values of TSprite::FrameMode); any other value
// holds the frame.
namespace FrameOrder {
inline constexpr int32_t LoopForward = 1;
inline constexpr int32_t PingPong = 2;
inline constexpr int32_t LoopBackward = 3;
} // namespace FrameOrder

// The values of NewSprite's Kind argument.
enum class TSpriteKind : int32_t { Sprite = 0, Ellipse = 1, Wanderer = 2, Ball = 3 };

// What a sprite is, apart from its place in its pool (Index, Next, Prev): a copy of a sprite
// takes all of it at once, so a field added here is copied too. TSprite's own fields.
struct TSpriteState {
    int32_t Depth = 0;
    int32_t Countdown = 0;
    int32_t CountdownReload = 0;
    int32_t Delay = 0;
    int32_t Angle = 0;
    uint8_t Flags = (1u << SpriteFlag::Active) | (1u << SpriteFlag::NewToon);
    TToon* Toon = nullptr; // belongs to the album
    int32_t Frame = 0;
    int32_t FrameDelay = 10;
    int32_t FrameTick = 1;
    int32_t FrameStep = 1;
    int32_t FrameMode = FrameOrder::LoopForward;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t HalfWidth = 0;
    int32_t HalfHeight = 0;
    float PosX = 0.0f;
    float PosY = 0.0f;
    float SpeedX = 0.0f;
    float SpeedY = 0.0f;
    float AccelX = 0.0f;
    float AccelY = 0.0f;
    float DampX = 1.0f;
    float DampY = 1.0f;
    TRect Limits;
    TRect Span;
    TRect SourceRect;
    TRect DrawRect;
    TRect EraseRect;
    TRect Edges; // edge mode of each side
    TBounceFactor BounceFactor;
    int32_t FollowDX = 0;
    int32_t FollowDY = 0;
    float FollowOffsetX = 0.0f;
    float FollowOffsetY = 0.0f;
    int32_t FollowLag = 0;
};

class TSprite : public TSpriteState {
  public:
    TSprite() = default;
    virtual ~TSprite() = default;
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;

    TSpriteKind Kind() const { return OwnKind; }

    // The range of X and Y before an edge is reached, from Limits, Edges and the toon's frame.
    void UpdateSpan();
    // One tick of motion: damping, acceleration, position, then at most one edge. The
    // kinds with a step of their own are moved by StepByKind.
    void MoveStep();
    // Everything but Index, Next and Prev (the whole TSpriteState); no list changes.
    void CopyState(const TSprite& source);

    int32_t Index = 0;
    TSprite* Next = nullptr; // draw list, not owned
    TSprite* Prev = nullptr;

  protected:
    explicit TSprite(TSpriteKind kind) : OwnKind(kind) {}

  private:
    TSpriteKind OwnKind = TSpriteKind::Sprite;
};

// Runs around an ellipse whose centre drifts with the sprite's speed.
class TEllipse : public TSprite {
  public:
    TEllipse() : TSprite(TSpriteKind::Ellipse) {}
    void EllipseStep();
    void CopyEllipse(const TEllipse& source);

    float RadiusX = 0.0f;
    float RadiusY = 0.0f;
    float CentreX = 0.0f;
    float CentreY = 0.0f;
    float PhaseStep = 0.0f;
    float Phase = 0.0f;
    int32_t Tilted = 0;
    float TiltCos = 0.0f;
    float TiltSin = 0.0f;
    int32_t LastHeading = 0;
    float LastPosX = 0.0f;
    float LastPosY = 0.0f;
};

// Moves like a plain sprite, with a new small random acceleration every WanderPeriod ticks
// and its speed kept within MaxSpeedX, MaxSpeedY.
class TWanderer : public TSprite {
  public:
    TWanderer() : TSprite(TSpriteKind::Wanderer) {}
    void WanderStep();
    void CopyWanderer(const TWanderer& source);

    float MaxSpeedX = 0.0f;
    float MaxSpeedY = 0.0f;
    int32_t WanderPeriod = 0;
    int32_t WanderTick = 0;
};

// Moves exactly like a plain sprite and carries one value of its owner's.
class TBall : public TSprite {
  public:
    TBall() : TSprite(TSpriteKind::Ball) {}
    void CopyBall(const TBall& source);

    uint32_t BallTag = 0;
};

// The kinds are told apart by Kind() here and nowhere else.
// A new sprite of Kind (the values of TSpriteKind), or nullptr for any other value.
std::unique_ptr<TSprite> MakeSprite(int32_t kind);
// One tick of motion as the sprite's kind moves.
void StepByKind(TSprite& s);
// Target takes Source's state, its kind's fields included; Target is of Source's kind.
void CopyByKind(TSprite& target, const TSprite& source);

// Sprites live in their pool's slots and are named by slot number: a copy would be a second
// sprite no slot knows of.
static_assert(!std::is_copy_constructible_v<TSprite> && !std::is_copy_assignable_v<TSprite>);

} // namespace Sprites
