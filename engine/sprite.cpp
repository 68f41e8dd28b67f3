#include <sprites/sprite.h>

#include <sprites/numbers.h>
#include <sprites/tables.h>
#include <sprites/toon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Sprites {

namespace {

// Limits are the owner's and may lie anywhere; the span saturates instead of overflowing.
int32_t SaturatingSub(int32_t a, int32_t b) {
    const int64_t d = int64_t{a} - b;
    return static_cast<int32_t>(std::clamp<int64_t>(d, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Below the threshold the speed is dropped, so a sprite comes to rest against an edge instead
// of trembling there.
float Bounced(float speed, float factor) {
    if (std::fabs(static_cast<double>(speed)) < 0.0001) return 0.0f;
    return ToFloat(-static_cast<double>(speed) * factor);
}

// One axis of the motion, so that each edge rule is written once for both.
struct TAxis {
    float TSprite::*Pos;
    int32_t TSprite::*Place;
    float TSprite::*Speed;
    float TEllipse::*Centre;
};
constexpr TAxis AxisX{&TSprite::PosX, &TSprite::X, &TSprite::SpeedX, &TEllipse::CentreX};
constexpr TAxis AxisY{&TSprite::PosY, &TSprite::Y, &TSprite::SpeedY, &TEllipse::CentreY};

// What both motion steps do at a bouncing edge.
void Bounce(TSprite& s, const TAxis& axis, float factor) {
    s.*axis.Speed = Bounced(s.*axis.Speed, factor);
}

void Stop(TSprite& s) {
    s.SpeedX = s.SpeedY = 0.0f;
    s.AccelX = s.AccelY = 0.0f;
    s.DampX = s.DampY = 1.0f;
}

// A plain sprite past an edge of the given Mode on Axis: Here is the span's value on that
// side, There the opposite side's.
void PassEdge(TSprite& s, const TAxis& axis, int32_t mode, int32_t here, int32_t there,
              float factor) {
    switch (mode) {
    case EdgeWrap:
        s.*axis.Pos = ToFloat(there);
        s.*axis.Place = TruncToInt(s.*axis.Pos);
        break;
    case EdgeBounce:
        s.*axis.Pos = ToFloat(here);
        s.*axis.Place = TruncToInt(s.*axis.Pos);
        Bounce(s, axis, factor);
        break;
    case EdgeStop:
        Stop(s);
        break;
    default:
        break;
    }
}

// An ellipse's edges move its centre, not its place; it neither stops nor flies free.
void CentrePastEdge(TEllipse& e, const TAxis& axis, int32_t mode, int32_t here, int32_t there,
                    float factor) {
    if (mode == EdgeWrap) e.*axis.Centre = ToFloat(there);
    if (mode == EdgeBounce) {
        e.*axis.Centre = ToFloat(here);
        Bounce(e, axis, factor);
    }
}

// Into 0..360 as repeated steps of 360 would fold it (exactly 360 stays 360). fmod gives the
// same value without the steps, which would never end for a huge or infinite phase.
float FoldPhase(float phase) {
    double p = phase;
    if (p > 360.0) {
        p = std::fmod(p, 360.0);
        if (p == 0.0) p = 360.0;
    } else if (p < 0.0) {
        p = std::fmod(p, 360.0);
        if (p < 0.0) p += 360.0;
        p += 0.0; // -0.0 becomes 0.0, as the additions give
    }
    return ToFloat(p);
}

// Only the limit of the same sign clips: a speed above a positive bound or below the
// negated bound.
float BoundSpeed(float speed, float maxSpeed) {
    if (speed > 0.0f && speed > maxSpeed) speed = maxSpeed;
    if (speed < 0.0f && speed < -maxSpeed) speed = -maxSpeed;
    return speed;
}

} // namespace

// ---------------------------------------------------------------- TSprite

void TSprite::UpdateSpan() {
    if (Toon == nullptr) return;
    Span = Limits;
    if (Edges.Left != EdgeBounce) Span.Left = SaturatingSub(Limits.Left, Toon->FrameWidth);
    if (Edges.Top != EdgeBounce) Span.Top = SaturatingSub(Limits.Top, Toon->FrameHeight);
    if (Edges.Right == EdgeBounce) Span.Right = SaturatingSub(Limits.Right, Toon->FrameWidth);
    if (Edges.Bottom == EdgeBounce) Span.Bottom = SaturatingSub(Limits.Bottom, Toon->FrameHeight);
}

void TSprite::MoveStep() {
    SpeedX = ToFloat(static_cast<double>(SpeedX) * DampX + AccelX);
    SpeedY = ToFloat(static_cast<double>(SpeedY) * DampY + AccelY);
    PosX = ToFloat(static_cast<double>(PosX) + SpeedX);
    PosY = ToFloat(static_cast<double>(PosY) + SpeedY);
    X = TruncToInt(PosX);
    Y = TruncToInt(PosY);

    // Only the first edge that is passed is handled in one tick.
    if (X < Span.Left)
        PassEdge(*this, AxisX, Edges.Left, Span.Left, Span.Right, BounceFactor.Left);
    else if (Y < Span.Top)
        PassEdge(*this, AxisY, Edges.Top, Span.Top, Span.Bottom, BounceFactor.Top);
    else if (X > Span.Right)
        PassEdge(*this, AxisX, Edges.Right, Span.Right, Span.Left, BounceFactor.Right);
    else if (Y > Span.Bottom)
        PassEdge(*this, AxisY, Edges.Bottom, Span.Bottom, Span.Top, BounceFactor.Bottom);
}

void TSprite::CopyState(const TSprite& source) {
    static_cast<TSpriteState&>(*this) = source;
}

// ---------------------------------------------------------------- TEllipse

void TEllipse::EllipseStep() {
    LastPosX = PosX;
    LastPosY = PosY;
    // The speed moves the centre as it stands: no acceleration, no damping.
    CentreX = ToFloat(static_cast<double>(CentreX) + SpeedX);
    CentreY = ToFloat(static_cast<double>(CentreY) + SpeedY);
    Phase = FoldPhase(ToFloat(static_cast<double>(Phase) + PhaseStep));

    const int32_t a = TruncToInt(Phase);
    const double c = CosDeg(a);
    const double s = SinDeg(a);
    float dx = ToFloat(RadiusX * c);
    float dy = ToFloat(-RadiusY * s);
    if (Tilted != 0) {
        const float turnedX = ToFloat(static_cast<double>(dx) * TiltCos + double{dy} * TiltSin);
        const float turnedY = ToFloat(-static_cast<double>(dx) * TiltSin + double{dy} * TiltCos);
        dx = turnedX;
        dy = turnedY;
    }
    PosX = ToFloat((static_cast<double>(CentreX) - HalfWidth) + dx);
    PosY = ToFloat((static_cast<double>(CentreY) - HalfHeight) + dy);
    X = RoundToInt(PosX);
    Y = RoundToInt(PosY);

    // The edges move the centre; the new centre shows in the next step. The left edge is
    // tested on the centre, the others on the drawing position.
    if (static_cast<double>(CentreX) < Span.Left)
        CentrePastEdge(*this, AxisX, Edges.Left, Span.Left, Span.Right, BounceFactor.Left);
    else if (Y < Span.Top)
        CentrePastEdge(*this, AxisY, Edges.Top, Span.Top, Span.Bottom, BounceFactor.Top);
    else if (X > Span.Right)
        CentrePastEdge(*this, AxisX, Edges.Right, Span.Right, Span.Left, BounceFactor.Right);
    else if (Y > Span.Bottom)
        CentrePastEdge(*this, AxisY, Edges.Bottom, Span.Bottom, Span.Top, BounceFactor.Bottom);
}

void TEllipse::CopyEllipse(const TEllipse& source) {
    CopyState(source);
    RadiusX = source.RadiusX;
    RadiusY = source.RadiusY;
    CentreX = source.CentreX;
    CentreY = source.CentreY;
    PhaseStep = source.PhaseStep;
    Phase = source.Phase;
    Tilted = source.Tilted;
    TiltCos = source.TiltCos;
    TiltSin = source.TiltSin;
    LastPosX = source.LastPosX;
    LastPosY = source.LastPosY;
}

// ---------------------------------------------------------------- TWanderer

void TWanderer::WanderStep() {
    TSprite::MoveStep();
    // Counted in unsigned so that a period that never matches wraps instead of overflowing.
    WanderTick = static_cast<int32_t>(static_cast<uint32_t>(WanderTick) + 1u);
    if (WanderTick != WanderPeriod) return;
    WanderTick = 0;
    AccelX = ToFloat(static_cast<double>(RandomFloat(-MaxSpeedX, MaxSpeedX)) * 0.015625);
    SpeedX = BoundSpeed(SpeedX, MaxSpeedX);
    AccelY = ToFloat(static_cast<double>(RandomFloat(-MaxSpeedY, MaxSpeedY)) * 0.015625);
    SpeedY = BoundSpeed(SpeedY, MaxSpeedY);
}

void TWanderer::CopyWanderer(const TWanderer& source) {
    CopyState(source);
    MaxSpeedX = source.MaxSpeedX;
    MaxSpeedY = source.MaxSpeedY;
    WanderPeriod = source.WanderPeriod;
    WanderTick = source.WanderTick;
}

// ---------------------------------------------------------------- TBall

void TBall::CopyBall(const TBall& source) {
    CopyState(source);
    BallTag = source.BallTag;
}

// ---------------------------------------------------------------- by kind

std::unique_ptr<TSprite> MakeSprite(int32_t kind) {
    switch (kind) {
    case static_cast<int32_t>(TSpriteKind::Sprite):
        return std::make_unique<TSprite>();
    case static_cast<int32_t>(TSpriteKind::Ellipse):
        return std::make_unique<TEllipse>();
    case static_cast<int32_t>(TSpriteKind::Wanderer):
        return std::make_unique<TWanderer>();
    case static_cast<int32_t>(TSpriteKind::Ball):
        return std::make_unique<TBall>();
    default:
        return nullptr;
    }
}

// A ball moves like a plain sprite.
void StepByKind(TSprite& s) {
    switch (s.Kind()) {
    case TSpriteKind::Ellipse:
        return static_cast<TEllipse&>(s).EllipseStep();
    case TSpriteKind::Wanderer:
        return static_cast<TWanderer&>(s).WanderStep();
    case TSpriteKind::Sprite:
    case TSpriteKind::Ball:
        return s.MoveStep();
    }
}

void CopyByKind(TSprite& target, const TSprite& source) {
    switch (source.Kind()) {
    case TSpriteKind::Ellipse:
        return static_cast<TEllipse&>(target).CopyEllipse(static_cast<const TEllipse&>(source));
    case TSpriteKind::Wanderer:
        return static_cast<TWanderer&>(target).CopyWanderer(static_cast<const TWanderer&>(source));
    case TSpriteKind::Ball:
        return static_cast<TBall&>(target).CopyBall(static_cast<const TBall&>(source));
    case TSpriteKind::Sprite:
        return target.CopyState(source);
    }
}

} // namespace Sprites
