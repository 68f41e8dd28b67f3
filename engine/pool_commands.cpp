// The owner's commands on one sprite, named by its slot. Each looks the sprite up first; an
// empty or out-of-range slot makes a setter do nothing and a getter answer zero.

#include <sprites/pool.h>

#include <sprites/numbers.h>
#include <sprites/tables.h>
#include <sprites/toon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Sprites {

namespace {

constexpr double InvPi = 0.3183098861837907;

// |Ticks|, with the one value whose absolute value does not fit held at the largest.
int32_t Magnitude(int32_t ticks) {
    if (ticks == std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
    return ticks < 0 ? -ticks : ticks;
}

// Any value an edge mode does not know falls back to wrapping.
int32_t EdgeMode(int32_t mode) {
    return mode > EdgeFree ? EdgeWrap : mode;
}

// The same table entry SinDeg and CosDeg would read for this angle, for angles beyond
// the 32-bit range that a scatter can reach (a fold into 0..360, where 360 stays 360).
int32_t FoldAngle(int64_t angle) {
    if (angle > 360) return static_cast<int32_t>((angle - 1) % 360 + 1);
    if (angle < 0) {
        const int64_t r = angle % 360;
        return static_cast<int32_t>(r < 0 ? r + 360 : r);
    }
    return static_cast<int32_t>(angle);
}

// Direction of the vector (C, V), V upwards, in whole degrees 0..359.
int32_t DirectionOf(float c, float v) {
    const double e = std::fabs(double(c));
    int32_t h = 90;
    if (e >= 0.0001) {
        const float r = ToFloat(std::atan(double(v) / e));
        h = TruncToInt(180.0 * double(r) * InvPi);
    }
    if (c < 0) h = 180 - h;
    while (h > 360)
        h -= 360;
    while (h < 0)
        h += 360;
    return h;
}

} // namespace

void TPool::SetCountdown(int32_t index, int32_t ticks) {
    if (TSprite* s = GetSprite(index)) {
        s->Countdown = Magnitude(ticks);
        s->CountdownReload = s->Countdown;
    }
}

int32_t TPool::GetCountdown(int32_t index) const {
    const TSprite* s = GetSprite(index);
    return s != nullptr ? s->Countdown : 0;
}

void TPool::SetDelay(int32_t index, int32_t ticks) {
    if (TSprite* s = GetSprite(index)) s->Delay = Magnitude(ticks);
}

int32_t TPool::GetDelay(int32_t index) const {
    const TSprite* s = GetSprite(index);
    return s != nullptr ? s->Delay : 0;
}

void TPool::SetLimits(int32_t index, const TRect& rect) {
    if (TSprite* s = GetSprite(index)) {
        s->Limits = rect;
        s->UpdateSpan();
    }
}

void TPool::SetActive(int32_t index, bool on) {
    if (TSprite* s = GetSprite(index)) SetBit(SpriteFlag::Active, on, s->Flags);
}

bool TPool::IsActive(int32_t index) const {
    const TSprite* s = GetSprite(index);
    return s != nullptr && TestBit(SpriteFlag::Active, s->Flags);
}

void TPool::SetShown(int32_t index, bool on) {
    if (TSprite* s = GetSprite(index)) SetBit(SpriteFlag::Shown, on, s->Flags);
}

void TPool::SetAngle(int32_t index, int32_t degrees) {
    if (TSprite* s = GetSprite(index)) s->Angle = degrees;
}

int32_t TPool::GetAngle(int32_t index) const {
    const TSprite* s = GetSprite(index);
    return s != nullptr ? s->Angle : 0;
}

void TPool::SetFrameDelay(int32_t index, int32_t ticks) {
    if (TSprite* s = GetSprite(index)) s->FrameDelay = ticks;
}

// Without a toon there are no frames to choose from: nothing changes.
void TPool::SetFrame(int32_t index, int32_t frame) {
    TSprite* s = GetSprite(index);
    if (s == nullptr || s->Toon == nullptr) return;
    s->Frame = std::max(std::min(frame, s->Toon->FrameCount - 1), 0);
    s->FrameTick = 1;
}

void TPool::SetDepth(int32_t index, int32_t depth) {
    TSprite* s = GetSprite(index);
    if (s == nullptr) return;
    s->Depth = depth;
    Unlink(s);
    Link(s);
}

void TPool::MoveTo(int32_t index, float x, float y) {
    if (TSprite* s = GetSprite(index)) {
        s->PosX = x;
        s->PosY = y;
    }
}

int32_t TPool::GetX(int32_t index) const {
    const TSprite* s = GetSprite(index);
    return s != nullptr ? TruncToInt(s->PosX) : 0;
}

int32_t TPool::GetY(int32_t index) const {
    const TSprite* s = GetSprite(index);
    return s != nullptr ? TruncToInt(s->PosY) : 0;
}

void TPool::SetSpeed(int32_t index, float vx, float vy) {
    if (TSprite* s = GetSprite(index)) {
        s->SpeedX = vx;
        s->SpeedY = vy;
    }
}

float TPool::GetSpeedX(int32_t index) const {
    const TSprite* s = GetSprite(index);
    return s != nullptr ? s->SpeedX : 0.0f;
}

float TPool::GetSpeedY(int32_t index) const {
    const TSprite* s = GetSprite(index);
    return s != nullptr ? s->SpeedY : 0.0f;
}

void TPool::SetAccel(int32_t index, float ax, float ay) {
    if (TSprite* s = GetSprite(index)) {
        s->AccelX = ax;
        s->AccelY = ay;
    }
}

void TPool::SetDamping(int32_t index, float factorX, float factorY) {
    if (TSprite* s = GetSprite(index)) {
        s->DampX = std::fabs(factorX);
        s->DampY = std::fabs(factorY);
    }
}

void TPool::Halt(int32_t index) {
    TSprite* s = GetSprite(index);
    if (s == nullptr) return;
    s->SpeedX = 0.0f;
    s->SpeedY = 0.0f;
    s->AccelX = 0.0f;
    s->AccelY = 0.0f;
    s->DampX = 1.0f;
    s->DampY = 1.0f;
    s->FrameDelay = 0;
}

// The constant vertical acceleration that brings the sprite to rest near height Y, with the
// number of ticks it takes in the countdown; 0 when there is no sensible one.
float TPool::BrakeTo(int32_t index, int32_t y) {
    TSprite* s = GetSprite(index);
    if (s == nullptr) return 0.0f;
    const double vy = s->SpeedY;
    if (std::fabs(vy) < 0.00001) return 0.0f;
    float d = ToFloat(double(y) - double(s->PosY));
    d = ToFloat(double(d) + vy);
    if (std::fabs(double(d)) < 2.0) return 0.0f;
    if (3.0 * std::fabs(vy) > std::fabs(double(d))) return 0.0f; // less than three ticks away
    const float accel = ToFloat(-(vy * vy) / (2.0 * double(d)));
    const float ticks = ToFloat(2.0 * double(d) / vy);
    s->CountdownReload = RoundToInt(ticks);
    s->Countdown = s->CountdownReload;
    return accel;
}

// From rest: a straight line at constant speed, at (X, Y) after Ticks steps. A speed the
// sprite had is turned into its opposite over the same steps, so it adds no net distance.
void TPool::GlideTo(int32_t index, int32_t x, int32_t y, int32_t ticks) {
    TSprite* s = GetSprite(index);
    if (s == nullptr || ticks < 1) return;
    s->DampX = 1.0f;
    s->DampY = 1.0f;
    const double t = double(static_cast<float>(ticks));
    s->AccelX = ToFloat(-double(s->SpeedX) * 2.0 / t);
    s->AccelY = ToFloat(-double(s->SpeedY) * 2.0 / t);
    const float dx = ToFloat(double(static_cast<float>(x)) - double(s->PosX));
    const float dy = ToFloat(double(static_cast<float>(y)) - double(s->PosY));
    s->SpeedX = ToFloat(double(s->SpeedX) + double(dx) / t);
    s->SpeedY = ToFloat(double(s->SpeedY) + double(dy) / t);
}

int32_t TPool::Heading(int32_t index) {
    TSprite* s = GetSprite(index);
    if (s == nullptr) return 0;
    if (s->Kind() != TSpriteKind::Ellipse) return DirectionOf(s->SpeedX, -s->SpeedY);
    // An ellipse is steered by its phase, not its speed: its latest step tells the way. A
    // step with no direction (0) keeps the heading it had.
    auto& e = static_cast<TEllipse&>(*s);
    const float c = ToFloat(double(e.PosX) - double(e.LastPosX));
    const float v = ToFloat(-(double(e.PosY) - double(e.LastPosY)));
    const int32_t h = DirectionOf(c, v);
    if (h == 0) return e.LastHeading;
    e.LastHeading = h;
    return h;
}

void TPool::SetEdges(int32_t index, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    TSprite* s = GetSprite(index);
    if (s == nullptr) return;
    s->Edges = Rect(EdgeMode(left), EdgeMode(top), EdgeMode(right), EdgeMode(bottom));
    s->UpdateSpan();
}

// A fan of radial speeds over slots First..Last, added to the speeds the sprites have. Empty
// slots take no angle, so the occupied ones stay evenly spread.
void TPool::Scatter(int32_t first, int32_t last, int32_t angleFrom, int32_t angleTo,
                    float speedFrom, float speedTo, float damping) {
    if (first >= last) return;
    damping = std::fabs(damping);
    speedFrom = std::fabs(speedFrom);
    // Wide integers: the differences and the running angle may pass the 32-bit range.
    const float span = static_cast<float>(int64_t(angleTo) - int64_t(angleFrom));
    const float slots = static_cast<float>(int64_t(last) - int64_t(first));
    const int64_t step = static_cast<int64_t>(std::trunc(double(span) / double(slots)));
    int64_t angle = angleFrom;
    // Slots outside 0..Count are always empty and take no angle: they are left out.
    const int64_t from = std::max<int64_t>(first, 0);
    const int64_t to = std::min<int64_t>(last, Count);
    for (int64_t slot = from; slot <= to; ++slot) {
        TSprite* s = GetSprite(static_cast<int32_t>(slot));
        if (s == nullptr) continue;
        const double speed = RandomFloat(speedFrom, speedTo);
        const double grain =
            slot % 3 == 0 ? double(speedFrom) : double(RandomFloat(speedFrom * 0.25f, speedFrom));
        const int32_t a = FoldAngle(angle);
        s->SpeedX = ToFloat(double(s->SpeedX) + double(CosDeg(a)) * (grain * speed));
        s->SpeedY = ToFloat(double(s->SpeedY) - double(SinDeg(a)) * (grain * speed));
        s->DampX = damping;
        s->DampY = damping;
        angle += step + 1;
    }
}

int32_t TPool::GetGlyphAngle(int32_t index) const {
    const TSprite* s = GetSprite(index);
    return s != nullptr && s->Toon != nullptr ? s->Toon->GlyphAngle : 0;
}

int32_t TPool::GetGlyphX(int32_t index) const {
    const TSprite* s = GetSprite(index);
    return s != nullptr && s->Toon != nullptr ? s->Toon->GlyphX : 0;
}

int32_t TPool::GetGlyphY(int32_t index) const {
    const TSprite* s = GetSprite(index);
    return s != nullptr && s->Toon != nullptr ? s->Toon->GlyphY : 0;
}

void TPool::SetFollow(int32_t index, float dx, float dy, bool turn) {
    TSprite* s = GetSprite(index);
    if (s == nullptr) return;
    s->FollowOffsetX = dx;
    s->FollowOffsetY = dy;
    s->FollowDX = TruncToInt(dx);
    s->FollowDY = TruncToInt(dy);
    SetBit(SpriteFlag::FollowTurn, turn, s->Flags);
}

} // namespace Sprites
