// Slots, draw list and lifecycle of a pool. The slot table owns the sprites; the draw list
// only threads them in the order the frame cycle visits them.

#include <sprites/pool.h>

#include <sprites/album.h>
#include <sprites/numbers.h>
#include <sprites/tables.h>
#include <sprites/toon.h>

#include <algorithm>
#include <cstddef>

namespace Sprites {

namespace {

bool Flag(const TSprite& s, int32_t bit) {
    return TestBit(bit, s.Flags);
}

} // namespace

// Takes slot Index for Sprite, which is linked by its Depth as it stands.
void TPool::Place(int32_t index, std::unique_ptr<TSprite> sprite) {
    if (GetSprite(index) != nullptr) Kill(index);
    TSprite* placed = sprite.get();
    Slots[static_cast<size_t>(index)] = std::move(sprite);
    Link(placed);
    placed->Index = index;
}

TPool::TPool(TAlbumKey, TAlbum& album, int32_t count)
    : Album(&album), Count(std::clamp(count, -1, MaxPoolCount)) {
    // Computed wide: Count + 1 must not overflow for the largest Count.
    Slots.resize(static_cast<size_t>(static_cast<int64_t>(Count) + 1));
}

TPool::~TPool() {
    // Whatever its flags, no sprite may outlive its pool on Work or the screen.
    for (const std::unique_ptr<TSprite>& slot : Slots) {
        if (slot == nullptr || slot->Toon == nullptr) continue;
        slot->EraseRect = SpriteRect(*slot);
        Restore(slot->EraseRect);
    }
}

TSprite* TPool::GetSprite(int32_t index) const {
    if (index < 0 || index > Count) return nullptr;
    return Slots[static_cast<size_t>(index)].get();
}

int32_t TPool::CountSprites() const {
    return static_cast<int32_t>(
        std::count_if(Slots.begin(), Slots.end(), [](const auto& s) { return s != nullptr; }));
}

void TPool::Link(TSprite* sprite) {
    if (sprite == nullptr) return;
    if (Head == nullptr) {
        sprite->Next = nullptr;
        sprite->Prev = nullptr;
        Head = sprite;
        return;
    }
    if (sprite->Depth <= Head->Depth) {
        sprite->Next = Head;
        sprite->Prev = nullptr;
        Head->Prev = sprite;
        Head = sprite;
        return;
    }
    TSprite* last = Head;
    for (TSprite* q = Head->Next; q != nullptr; q = q->Next) {
        if (sprite->Depth <= q->Depth) {
            sprite->Next = q;
            sprite->Prev = q->Prev;
            q->Prev->Next = sprite;
            q->Prev = sprite;
            return;
        }
        last = q;
    }
    sprite->Next = nullptr;
    sprite->Prev = last;
    last->Next = sprite;
}

void TPool::Unlink(TSprite* sprite) {
    if (sprite == nullptr) return;
    if (sprite->Prev == nullptr && sprite->Next == nullptr) {
        Head = nullptr;
        return;
    }
    if (sprite->Prev == nullptr) {
        Head = sprite->Next;
        Head->Prev = nullptr;
    } else {
        sprite->Prev->Next = sprite->Next;
        if (sprite->Next != nullptr) sprite->Next->Prev = sprite->Prev;
    }
    sprite->Prev = nullptr;
    sprite->Next = nullptr;
}

bool TPool::Load(int32_t index, const std::string& toonName) {
    if (Album->FindToon(toonName) == nullptr) return false;
    const bool made = NewSprite(index, 0);
    if (made) SetToon(index, toonName);
    return made;
}

bool TPool::NewSprite(int32_t index, int32_t kind) {
    if (index < 0 || index > Count) return false;
    std::unique_ptr<TSprite> sprite = MakeSprite(kind);
    if (sprite == nullptr) return false;
    sprite->Limits = Album->GetRect();
    sprite->Span = sprite->Limits;
    Place(index, std::move(sprite));
    return true;
}

void TPool::EraseSprite(int32_t index) {
    TSprite* s = GetSprite(index);
    if (s == nullptr) return;
    SetBit(SpriteFlag::Shown, false, s->Flags);
    if (s->Toon == nullptr) return;
    s->EraseRect = SpriteRect(*s);
    Restore(s->EraseRect);
}

void TPool::Kill(int32_t index) {
    TSprite* s = GetSprite(index);
    if (s == nullptr) return;
    if (!Flag(*s, SpriteFlag::Trace)) EraseSprite(index);
    Unlink(s);
    Slots[static_cast<size_t>(index)].reset();
}

void TPool::SetTrace(int32_t index, bool on) {
    if (TSprite* s = GetSprite(index)) SetBit(SpriteFlag::Trace, on, s->Flags);
}

void TPool::CopySprite(int32_t index, const TSprite& sprite) {
    // Out of range there is no slot to fill.
    if (index < 0 || index > Count) return;
    // The copy is made before the slot's old sprite is killed: that sprite may be the source.
    std::unique_ptr<TSprite> copy = MakeSprite(static_cast<int32_t>(sprite.Kind()));
    CopyByKind(*copy, sprite);
    // Linked where a new sprite goes; it keeps that place until its next SetDepth.
    const int32_t depth = copy->Depth;
    copy->Depth = 0;
    TSprite* placed = copy.get();
    Place(index, std::move(copy));
    placed->Depth = depth;
}

void TPool::CopyFrom(int32_t index, int32_t srcIndex, const TPool& srcPool) {
    if (const TSprite* s = srcPool.GetSprite(srcIndex)) CopySprite(index, *s);
}

void TPool::SetToon(int32_t index, const std::string& toonName) {
    TSprite* s = GetSprite(index);
    if (s == nullptr) return;
    TToon* toon = Album->FindToon(toonName);
    if (toon == nullptr) {
        s->Toon = nullptr;
        SetBit(SpriteFlag::Shown, false, s->Flags);
        return;
    }
    SetBit(SpriteFlag::Shown, true, s->Flags);
    s->Toon = toon;
    s->Frame = 0;
    s->HalfWidth = toon->FrameWidth / 2;
    s->HalfHeight = toon->FrameHeight / 2;
    s->UpdateSpan();
    SetBit(SpriteFlag::NewToon, true, s->Flags);
}

TRect TPool::SpriteRect(const TSprite& s) const {
    // Saturated: a sprite flown far off must not overflow its far corner.
    return Rect(s.X, s.Y, SaturatingAdd(s.X, s.Toon->FrameWidth),
                SaturatingAdd(s.Y, s.Toon->FrameHeight));
}

void TPool::Restore(const TRect& r) {
    RestoreWork(r);
    ShowOnScreen(r);
}

void TPool::RestoreWork(const TRect& r) {
    Album->RestoreWork(r);
}

void TPool::ShowOnScreen(const TRect& r) {
    Album->ShowWork(r);
}

} // namespace Sprites
