#pragma once
// One shared stream of random values and two angle tables, filled once at start-up, so that
// a draw or a look-up during the show is one array read.

#include <array>
#include <cstdint>

namespace Sprites {

inline constexpr int32_t StreamSize = 1024;

extern std::array<float, StreamSize> RandomStream; // every value in [0, 1)
extern int32_t StreamCursor;                       // next value to use, 0..1023
extern std::array<float, 361> SineTable;           // index = whole degrees 0..360
extern std::array<float, 361> CosineTable;

// Fills the stream (seeded from the clock) and the tables. It runs by itself before main;
// a second call does nothing. Code that runs during static initialisation calls it first.
void InitTables();
// Refills the stream from Seed and puts the cursor at 0, for repeatable tests and demos.
void SeedStream(uint32_t seed);

// Both bounds included, their order immaterial; each call consumes one stream value.
float RandomFloat(float a, float b);
int32_t RandomInt(int32_t a, int32_t b);

// The angle is folded into 0..360 (360 stays 360).
float SinDeg(int32_t angle);
float CosDeg(int32_t angle);

} // namespace Sprites
