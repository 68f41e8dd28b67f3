// One tick of a pool: erase, move, draw, show. Only the rectangles the sprites cover are
// touched, and nothing is allocated, so a tick costs a few small copies per sprite.

#include <sprites/pool.h>

#include <sprites/album.h>
#include <sprites/numbers.h>
#include <sprites/tables.h>
#include <sprites/toon.h>

#include <cstddef>
#include <cstdint>

namespace Sprites {

namespace {

bool Flag(const TSprite& s, int32_t bit) {
    return TestBit(bit, s.Flags);
}

bool Visible(const TSprite& s) {
    return Flag(s, SpriteFlag::Active) && Flag(s, SpriteFlag::Shown) && s.Toon != nullptr;
}

// Reloading when the count would drop below 0, which is the same as decrementing first
// without the overflow of decrementing the lowest integer.
void CountDown(TSprite& s) {
    if (s.CountdownReload == 0) return;
    if (s.Countdown <= 0)
        s.Countdown = s.CountdownReload;
    else
        --s.Countdown;
}

bool HasFrame(const TToon& toon, int32_t frame) {
    if (frame < 0) return false;
    const auto f = static_cast<size_t>(frame);
    return f < toon.Images.size() && f < toon.Masks.size();
}

// Of the decors overlapping Rect the last one in the list wins; null when none does.
const TDecor* DecorInFront(const TAlbum& album, const TRect& rect, TRect& overlap) {
    const TDecor* kept = nullptr;
    for (const auto& entry : album.Decors) {
        TRect c;
        if (entry.second != nullptr && IntersectRect(c, entry.second->Place, rect)) {
            kept = entry.second.get();
            overlap = c;
        }
    }
    return kept;
}

// Worked in 64 bits, so that no field an owner sets can overflow; the result always fits.
void AdvanceFrame(TSprite& s) {
    const int64_t last = int64_t(s.Toon->FrameCount) - 1;
    int64_t frame = s.Frame;
    switch (s.FrameMode) {
    case FrameOrder::LoopForward:
        frame += 1;
        if (frame > last) frame = 0;
        break;
    case FrameOrder::PingPong:
        frame += s.FrameStep;
        if (frame > last) {
            s.FrameStep = -1;
            frame = last;
        }
        if (frame < 0) {
            s.FrameStep = 1;
            frame = 0;
        }
        break;
    case FrameOrder::LoopBackward:
        frame -= 1;
        if (frame < 0) frame = last;
        break;
    default:
        return;
    }
    s.FrameTick = 1;
    s.Frame = static_cast<int32_t>(frame);
}

void AnimateFrame(TSprite& s) {
    if (s.FrameDelay <= 0) return;
    if (s.FrameTick < INT32_MAX) ++s.FrameTick; // in an idle mode it only grows
    if (s.FrameTick > s.FrameDelay) AdvanceFrame(s);
}

// A ring position for any cursor and lag, negative or extreme ones included.
size_t RingPosition(int32_t cursor, int32_t lag) {
    const int64_t j = (int64_t(cursor) - int64_t(lag)) % TrailLength;
    return static_cast<size_t>(j < 0 ? j + TrailLength : j);
}

} // namespace

void TPool::Animate() {
    EraseAll();
    MoveAll();
    DrawAll();
    ShowAll();
}

void TPool::EraseAll() {
    for (TSprite* s = Head; s != nullptr; s = s->Next) {
        if (!Flag(*s, SpriteFlag::Active) || s->Toon == nullptr) continue;
        s->EraseRect = SpriteRect(*s);
        if (!Flag(*s, SpriteFlag::Trace)) RestoreWork(s->EraseRect);
    }
}

// Motion, countdowns and delays of every sprite in draw order, then the followers of a
// trail.
void TPool::MoveAll() {
    for (TSprite* s = Head; s != nullptr; s = s->Next) {
        TakeNewToon(*s);
        if (Flag(*s, SpriteFlag::Active)) {
            Move(*s);
            CountDown(*s);
        }
        if (s->Delay > 0) --s->Delay;
    }
    if (Trail == 1) PlaceFollowers();
}

// A new toon's frame size becomes the rectangle copied from its frames.
void TPool::TakeNewToon(TSprite& s) {
    if (!Flag(s, SpriteFlag::NewToon) || s.Toon == nullptr) return;
    s.SourceRect.Right = s.Toon->FrameWidth;
    s.SourceRect.Bottom = s.Toon->FrameHeight;
    SetBit(SpriteFlag::NewToon, false, s.Flags);
}

// In a trail only the leader (slot 0) moves by itself, and its new place joins the ring.
void TPool::Move(TSprite& s) {
    if (Trail == 0) return StepByKind(s);
    if (s.Index != 0) return;
    StepByKind(s);
    // An owner may have set the cursor outside the ring: start it over.
    TrailCursor = TrailCursor >= 0 && TrailCursor < TrailLength - 1 ? TrailCursor + 1 : 0;
    TrailRing[static_cast<size_t>(TrailCursor)] = {s.X, s.Y};
}

// Each follower stands where the leader stood its lag ago, plus its offset, turned with the
// leader's heading when it asks to be.
void TPool::PlaceFollowers() {
    // The leader's heading is the same for every follower of this tick; asked once.
    bool turned = false;
    int32_t heading = 0;
    for (size_t n = 1; n < Slots.size(); ++n) {
        TSprite* f = Slots[n].get();
        if (f == nullptr) continue;
        const TTrailPoint& p = TrailRing[RingPosition(TrailCursor, f->FollowLag)];
        f->X = p.X;
        f->Y = p.Y;
        if (Flag(*f, SpriteFlag::FollowTurn)) {
            if (!turned) heading = Heading(0);
            turned = true;
            const double along = double(f->FollowOffsetX);
            f->FollowDX = RoundToInt(double(CosDeg(heading)) * along);
            f->FollowDY = RoundToInt(-(double(SinDeg(heading)) * along));
        } else {
            f->FollowDX = RoundToInt(f->FollowOffsetX);
            f->FollowDY = RoundToInt(f->FollowOffsetY);
        }
        f->X = SaturatingAdd(f->X, f->FollowDX);
        f->Y = SaturatingAdd(f->Y, f->FollowDY);
    }
}

void TPool::DrawAll() {
    for (TSprite* s = Head; s != nullptr; s = s->Next) {
        if (!Visible(*s)) continue;
        s->DrawRect = SpriteRect(*s);
        const TToon& toon = *s->Toon;
        // A frame number the toon lacks draws nothing rather than reading past its frames.
        if (HasFrame(toon, s->Frame)) {
            const auto f = static_cast<size_t>(s->Frame);
            Album->DrawOnWork(s->DrawRect, *toon.Masks[f], *toon.Images[f], s->SourceRect);
        }
        if (!Album->HasDecors || s->Depth >= 0) continue;
        TRect overlap;
        const TDecor* decor = DecorInFront(*Album, s->DrawRect, overlap);
        if (decor == nullptr || !HasFrame(*decor, 0)) continue;
        const TRect source =
            Rect(overlap.Left - decor->Place.Left, overlap.Top - decor->Place.Top,
                 overlap.Right - decor->Place.Left, overlap.Bottom - decor->Place.Top);
        Album->DrawOnWork(overlap, *decor->Masks[0], *decor->Images[0], source);
    }
}

void TPool::ShowAll() {
    for (TSprite* s = Head; s != nullptr; s = s->Next) {
        if (!Visible(*s)) continue;
        TRect both;
        UnionRect(both, s->EraseRect, s->DrawRect);
        s->EraseRect = both;
        ShowOnScreen(s->EraseRect);
        AnimateFrame(*s);
    }
}

void TPool::StartTrail() {
    Trail = 1;
    TrailCursor = 0;
    if (const TSprite* leader = GetSprite(0)) TrailRing.fill({leader->X, leader->Y});
}

} // namespace Sprites
