#include <sprites/tables.h>

#include <sprites/numbers.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>

namespace Sprites {

// No initialisers: the arrays are zero-filled before any code runs, so InitTables may be
// called from another unit's static initialisation before this unit's own has run.
std::array<float, StreamSize> RandomStream;
int32_t StreamCursor = 0;
std::array<float, 361> SineTable;
std::array<float, 361> CosineTable;

namespace {

bool TablesInitialised = false;

// A double just below 1 can round up to 1.0f; RandomInt's callers rely on never getting hi + 1.
float StreamValue(double draw) {
    const float v = ToFloat(draw);
    return v < 1.0f ? v : std::nextafter(1.0f, 0.0f);
}

void FillStream(std::mt19937_64& generator) {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (float& value : RandomStream)
        value = StreamValue(uniform(generator));
    StreamCursor = 0;
}

// The angle in radians is rounded to float before the sine is taken, so the entries where a
// zero is expected hold tiny values instead; the show's motion was tuned on these values.
void FillAngleTables() {
    for (size_t i = 0; i < SineTable.size(); ++i) {
        const double radians = ToFloat(static_cast<double>(i) * std::numbers::pi / 180.0);
        SineTable[i] = ToFloat(std::sin(radians));
        CosineTable[i] = ToFloat(std::cos(radians));
    }
}

void AdvanceCursor() {
    ++StreamCursor;
    if (StreamCursor >= StreamSize || StreamCursor < 0) StreamCursor = 0;
}

float NextStreamValue() {
    if (StreamCursor < 0 || StreamCursor >= StreamSize) StreamCursor = 0;
    const float v = RandomStream[static_cast<size_t>(StreamCursor)];
    AdvanceCursor();
    return v;
}

// Into 0..360 as repeated steps of 360 would fold it (360 stays 360), without the steps.
int32_t FoldDegrees(int32_t angle) {
    if (angle > 360) return (angle - 1) % 360 + 1;
    if (angle < 0) {
        const int32_t rest = angle % 360;
        return rest < 0 ? rest + 360 : rest;
    }
    return angle;
}

// Fills everything before main, once.
[[maybe_unused]] const bool FilledAtStartUp = (InitTables(), true);

} // namespace

void InitTables() {
    if (TablesInitialised) return;
    TablesInitialised = true;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937_64 generator(static_cast<uint64_t>(ticks));
    FillStream(generator);
    FillAngleTables();
}

void SeedStream(uint32_t seed) {
    InitTables();
    std::mt19937_64 generator(seed);
    FillStream(generator);
}

float RandomFloat(float a, float b) {
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    return ToFloat(lo + (hi - lo) * NextStreamValue());
}

int32_t RandomInt(int32_t a, int32_t b) {
    const int64_t lo = std::min(a, b);
    const int64_t hi = std::max(a, b);
    // In 64 bits: hi - lo + 1 reaches 2^32 for the widest range.
    const double range = static_cast<double>(hi - lo + 1);
    const auto offset = static_cast<int64_t>(std::trunc(range * NextStreamValue()));
    return static_cast<int32_t>(std::min(lo + offset, hi));
}

float SinDeg(int32_t angle) {
    return SineTable[static_cast<size_t>(FoldDegrees(angle))];
}

float CosDeg(int32_t angle) {
    return CosineTable[static_cast<size_t>(FoldDegrees(angle))];
}

} // namespace Sprites
