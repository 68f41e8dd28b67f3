#pragma once
// What the test files share: the random stream saved around a test and given back after it,
// readable messages for rectangles and colours, and the check that a pool's draw list holds
// exactly the sprites of its slots.

#include <sprites/pool.h>
#include <sprites/surface.h>
#include <sprites/tables.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

namespace Sprites {

// GoogleTest finds it by argument-dependent lookup when a rectangle is in a failed check.
inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

} // namespace Sprites

namespace TestSupport {

// A colour as it is written in the code, 0x00BBGGRR.
inline std::string Hex(Sprites::TColor c) {
    std::ostringstream s;
    s << "0x" << std::hex << c;
    return s.str();
}

// The shared stream as it was when the test began, whatever the test draws or writes.
class TSavedStream {
  public:
    TSavedStream() : Values(Sprites::RandomStream), Cursor(Sprites::StreamCursor) {}
    ~TSavedStream() {
        Sprites::RandomStream = Values;
        Sprites::StreamCursor = Cursor;
    }
    TSavedStream(const TSavedStream&) = delete;
    TSavedStream& operator=(const TSavedStream&) = delete;

  private:
    std::array<float, Sprites::StreamSize> Values;
    int32_t Cursor;
};

// Empty when the draw list from Head holds each sprite of a slot once, under its slot
// number, with Prev pointing back; otherwise what is wrong. Walks at most one step more
// than there are slots, so a list made a loop is reported, not followed for ever.
inline std::string DrawListFault(const Sprites::TPool& pool) {
    const int32_t inSlots = pool.CountSprites();
    int32_t listed = 0;
    const Sprites::TSprite* prev = nullptr;
    for (const Sprites::TSprite* s = pool.Head; s != nullptr; prev = s, s = s->Next) {
        if (++listed > inSlots) return "the draw list holds more sprites than the slots";
        if (s->Prev != prev) return "a sprite's Prev does not point back";
        if (pool.GetSprite(s->Index) != s) return "a listed sprite is not in its slot";
    }
    if (listed != inSlots) return "a sprite in a slot is missing from the draw list";
    return {};
}

} // namespace TestSupport
