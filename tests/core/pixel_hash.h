#pragma once
// The replay guard's hash of what the user sees, and its references, for the replay with no
// window (core/replay_test.cpp). They are those of the window's guard (desktop/replay_test.cpp),
// written out again because this binary has no Qt: the two guards hash the same pixels the
// same way, and both must hold the same references.

#include <sprites/surface.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace PixelGuard {

// FNV-1a over pairs of pixels in four lanes: the lanes' multiplications overlap where one
// chain would wait on each in turn, and the whole replay hashes some three billion pixels.
// A change of any colour bit still changes the hash; the alpha byte, which never reaches the
// screen, is left out.
class THash {
  public:
    void Add(uint64_t word) { Mix(Lanes[0], word); }
    void Add(const Sprites::TBitmap& bitmap) {
        Add(static_cast<uint64_t>(bitmap.Width()) << 32 | static_cast<uint32_t>(bitmap.Height()));
        for (int32_t y = 0; y < bitmap.Height(); ++y)
            AddRow(bitmap.Words() + y * bitmap.WordsPerRow(), bitmap.Width());
    }
    uint64_t Value() const {
        uint64_t value = Lanes[0];
        for (size_t lane = 1; lane < Lanes.size(); ++lane)
            Mix(value, Lanes[lane]);
        return value;
    }

  private:
    static constexpr uint64_t Prime = 0x100000001b3ULL;
    static constexpr uint64_t ColourBits = 0x00ffffff00ffffffULL;
    static void Mix(uint64_t& lane, uint64_t word) { lane = (lane ^ word) * Prime; }

    void AddRow(const uint32_t* row, int32_t width) {
        int32_t x = 0;
        for (; x + 8 <= width; x += 8)
            for (size_t lane = 0; lane < Lanes.size(); ++lane) {
                uint64_t pair = 0;
                std::memcpy(&pair, row + x + 2 * lane, sizeof pair);
                Mix(Lanes[lane], pair & ColourBits);
            }
        for (; x < width; ++x)
            Mix(Lanes[0], row[x] & 0x00ffffffU);
    }

    std::array<uint64_t, 4> Lanes{0xcbf29ce484222325ULL, 0xcbf29ce484222325ULL ^ 1,
                                  0xcbf29ce484222325ULL ^ 2, 0xcbf29ce484222325ULL ^ 3};
};

constexpr uint32_t StreamSeed = 20251231;
constexpr uint32_t AnglesSeed = 20260101;
constexpr int32_t ReplayEvents = 3000; // 48 s of show at the default speed

// What the user does, and when (in Timer1 events): each host presses it its own way.
enum class TControl { Voeux, Surprise, EffacerTraces, Flashes, Trace, Speed, Rockets };
struct TPress {
    int32_t AtEvent;
    TControl Control;
    int32_t Value = 0; // the spinners' new value
};

constexpr std::array<TPress, 18> Schedule{{
    {150, TControl::Voeux},
    {420, TControl::Flashes},
    {600, TControl::Trace},
    {780, TControl::Speed, 11},
    {900, TControl::EffacerTraces},
    {1000, TControl::Surprise},
    {1150, TControl::Rockets, 3},
    {1300, TControl::Flashes},
    {1500, TControl::Speed, 0},
    {1540, TControl::Speed, 16},
    {1700, TControl::Rockets, 8},
    {1850, TControl::Trace},
    {2100, TControl::Trace},
    {2200, TControl::Voeux},
    {2350, TControl::Speed, 6},
    {2400, TControl::Surprise},
    {2650, TControl::Trace},
    {2800, TControl::EffacerTraces},
}};

struct TCheckpoint {
    int32_t AfterEvent;
    uint64_t Expected;
};

// Recorded from the show before the present path and the copy loops were rebuilt. Whatever
// changes a reference must say why in its commit.
constexpr std::array<TCheckpoint, 4> Checkpoints{{
    {500, 0x6a4e133b672ebda6ULL},
    {1200, 0xac1a574fc7c16dbaULL},
    {2000, 0xa6d52d614b54b260ULL},
    {ReplayEvents, 0x7bb767a8879749f7ULL},
}};

constexpr const char* WhatTheHashGuards =
    "The replay hashes every pixel the show draws (the scene on screen and the album's Work) "
    "after every event of a fixed replay. A different hash means some pixel changed. If your "
    "change was meant to keep every pixel (a faster path, a new present path, a refactoring), "
    "it is a mistake: find the first checkpoint that differs and compare the scene there with "
    "main's. Only a change the show is meant to make (a fix of a visible fault, agreed with "
    "the team) may record new references, and its commit says why. The hashes also depend on "
    "Qt's text rendering and the Liberation fonts: on a machine with other versions, check "
    "main first.";

} // namespace PixelGuard
