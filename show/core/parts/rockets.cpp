#include "rockets.h"

#include <sprites/numbers.h>
#include <sprites/tables.h>

#include <cstdint>
#include <string>

namespace Uoskeva {

namespace {

using Sprites::RandomFloat;
using Sprites::RandomInt;
using Sprites::TPool;

using namespace RocketState;
constexpr int32_t CloudDelay = 3; // ticks between the burst and the sparks' lifetimes
constexpr int32_t BurstLine = 80; // a rocket above this line bursts

std::string StarToon(int32_t digit) {
    return "star" + std::to_string(digit);
}

// Wider clouds for pools with more sparks: the push grows with the number of slots.
float SpreadBase(int32_t lastSlot) {
    return Sprites::ToFloat(lastSlot * 0.01 + 0.4);
}

float SpreadTop(float base) {
    return Sprites::ToFloat(static_cast<double>(RandomFloat(0.1f, 0.4f)) + base);
}

struct TCloudToons {
    int32_t Odd = 1;
    int32_t Even = 1;
};

// The large stars ("star7", "star8") are for one cloud at a time on the scene.
TCloudToons ChooseCloudToons(bool anyBigStars, int32_t& mark) {
    TCloudToons toons;
    toons.Odd = anyBigStars ? RandomInt(1, 6) : RandomInt(1, 8);
    toons.Even = RandomInt(1, 6) <= 2 ? toons.Odd : RandomInt(1, 2);
    if (toons.Odd > 6) mark = 1;
    return toons;
}

// The fountain's cloud takes the lower half of the slots, which holds the spray as well;
// it has no base speed, shows at once and does not change with traces.
void BurstFountain(TPool& pool, bool trace) {
    const int32_t x = pool.GetX(0);
    const int32_t y = pool.GetY(0);
    const int32_t half = pool.Count / 2;
    for (int32_t j = half + 1; j <= pool.Count; ++j)
        pool.Kill(j);
    for (int32_t j = 0; j <= half; ++j) {
        pool.Load(j, j % 2 == 0 ? "star1" : "star2");
        pool.SetTrace(j, trace);
        pool.SetEdges(j, Sprites::EdgeFree);
        pool.SetDepth(j, -1);
        pool.MoveTo(j, static_cast<float>(x), static_cast<float>(y));
        pool.SetAccel(j, 0, 0.003f);
    }
    const float spread = SpreadBase(half);
    const float top = SpreadTop(spread);
    pool.Scatter(0, half, 0, 359, spread, top, 0.98f);
    pool.SetCountdown(0, CloudDelay);
    pool.State = CloudWaiting;
}

void DropSpark(TPool& pool, int32_t e) {
    pool.MoveTo(e, static_cast<float>(pool.GetX(0)), static_cast<float>(pool.GetY(0)));
    const float vx = RandomFloat(-0.3f, 0.3f);
    const float vy = RandomFloat(0.5f, 0.8f);
    pool.SetSpeed(e, vx, vy);
    pool.SetAccel(e, 0, 0.05f);
}

// Thrown sideways off a flat ellipse of 16 by 4 pixels round the head.
void ThrowSpark(TPool& pool, int32_t e, int32_t angle) {
    const int32_t dx = Sprites::TruncToInt(Sprites::CosDeg(angle) * 16.0);
    const int32_t dy = Sprites::TruncToInt(Sprites::SinDeg(angle) * 4.0);
    pool.MoveTo(e, static_cast<float>(pool.GetX(0) + dx), static_cast<float>(pool.GetY(0) + dy));
    const float vx =
        Sprites::ToFloat(static_cast<double>(Sprites::SinDeg(angle)) * RandomFloat(1, 1.5f));
    pool.SetSpeed(e, vx, 0);
    pool.SetAccel(e, 0, 0.05f);
}

// The head's angle picks the spray slot and turns by 15 degrees a tick, so each of the 18
// slots is renewed once per turn and a spark lives until its slot comes round again.
void Spray(TPool& pool) {
    const int32_t e = pool.GetAngle(0) / 20 + 1;
    const int32_t angle = (pool.GetAngle(0) + 15) % 360;
    pool.SetAngle(0, angle);
    pool.Load(e, e % 2 == 0 ? "star1" : "star2");
    pool.SetDepth(e, -1);
    pool.SetFrame(e, RandomInt(1, 3));
    pool.SetFrameDelay(e, 0);
    if (pool.State == FallingSpray)
        DropSpark(pool, e);
    else
        ThrowSpark(pool, e, angle);
}

void RunFountain(TPool& pool, bool trace) {
    const int32_t burstHeight = RandomInt(60, 100);
    if (pool.GetY(0) < burstHeight || pool.GetSpeedY(0) > 0)
        BurstFountain(pool, trace);
    else
        Spray(pool);
}

// Four frames over each spark's life, so the sparks fade as they go.
void LightCloud(TPool& pool) {
    if (pool.GetCountdown(0) > 0) return;
    for (int32_t j = 0; j <= pool.Count; ++j) {
        pool.SetShown(j, true);
        pool.SetCountdown(j, RandomInt(180, 250));
        pool.SetFrameDelay(j, (pool.GetCountdown(j) + 3) / 4);
    }
    pool.State = SparksFading;
}

} // namespace

TRockets::TRockets(Sprites::TAlbum& album, TShowCues& cues) : Album(album), Cues(cues) {
    for (int32_t k = 1; k <= RocketPoolCount; ++k)
        Pools[static_cast<size_t>(k)] = Album.NewPool(RandomInt(50, 100));
}

TPool* TRockets::Pool(int32_t k) const {
    if (k < 1 || k > RocketPoolCount) return nullptr;
    return Pools[static_cast<size_t>(k)];
}

TPool& TRockets::ReplacePool(int32_t k, int32_t count) {
    TPool* pool = Album.NewPool(count);
    if (k >= 1 && k <= RocketPoolCount) Pools[static_cast<size_t>(k)] = pool;
    return *pool;
}

bool TRockets::BigStarMark(int32_t k) const {
    return k >= 1 && k <= RocketPoolCount && BigStarMarks[static_cast<size_t>(k)] != 0;
}

void TRockets::SetBigStarMark(int32_t k, bool marked) {
    if (k >= 1 && k <= RocketPoolCount) BigStarMarks[static_cast<size_t>(k)] = marked ? 1 : 0;
}

bool TRockets::AnyBigStars() const {
    for (int32_t k = 1; k <= RocketPoolCount; ++k)
        if (BigStarMarks[static_cast<size_t>(k)] != 0) return true;
    return false;
}

void TRockets::BurstRocket(int32_t k, int32_t x, int32_t y, float vx, float vy, bool trace) {
    TPool& pool = *Pools[static_cast<size_t>(k)];
    const TCloudToons toons = ChooseCloudToons(AnyBigStars(), BigStarMarks[static_cast<size_t>(k)]);
    for (int32_t j = 0; j <= pool.Count; ++j) {
        pool.Load(j, StarToon(j % 2 != 0 ? toons.Odd : toons.Even));
        pool.SetTrace(j, trace);
        pool.SetEdges(j, Sprites::EdgeFree);
        pool.SetDepth(j, -1);
        pool.SetShown(j, false); // shown once the sparks have moved apart
        pool.MoveTo(j, static_cast<float>(x), static_cast<float>(y));
        pool.SetSpeed(j, vx, Sprites::ToFloat(vy * 0.5));
        pool.SetAccel(j, 0, trace ? 0.003f : 0.007f);
    }
    const float spread = SpreadBase(pool.Count);
    const float top = SpreadTop(spread);
    pool.Scatter(0, pool.Count, 0, 359, spread, top, trace ? 0.972f : 0.98f);
    pool.SetCountdown(0, CloudDelay);
    pool.State = CloudWaiting;
}

void TRockets::RiseRocket(int32_t k, bool trace) {
    const TPool& pool = *Pools[static_cast<size_t>(k)];
    const int32_t x = pool.GetX(0);
    const int32_t y = pool.GetY(0);
    const float vx = pool.GetSpeedX(0);
    const float vy = pool.GetSpeedY(0);
    if (y >= BurstLine && vy <= -0.5f) return;
    BurstRocket(k, x, y, vx, vy, trace);
}

// An aimed rocket stops where it was sent: its cloud gets no speed of the rocket's.
void TRockets::ArriveRocket(int32_t k, bool trace) {
    const TPool& pool = *Pools[static_cast<size_t>(k)];
    if (pool.GetCountdown(0) > 0) return;
    BurstRocket(k, pool.GetX(0), pool.GetY(0), 0.0f, 0.0f, trace);
}

void TRockets::FadeSparks(int32_t k) {
    TPool& pool = *Pools[static_cast<size_t>(k)];
    for (int32_t j = 0; j <= pool.Count; ++j)
        if (pool.GetCountdown(j) <= 0) pool.Kill(j);
    if (pool.CountSprites() != 0) return;
    pool.State = Idle;
    BigStarMarks[static_cast<size_t>(k)] = 0;
}

void TRockets::AdvancePool(int32_t k, bool trace) {
    TPool& pool = *Pools[static_cast<size_t>(k)];
    switch (pool.State) {
    case Rising:
        RiseRocket(k, trace);
        break;
    case CloudWaiting:
        LightCloud(pool);
        break;
    case SparksFading:
        FadeSparks(k);
        break;
    case FallingSpray:
    case SpinningWheel:
        RunFountain(pool, trace);
        break;
    case AimedRising:
        ArriveRocket(k, trace);
        break;
    default:
        break;
    }
}

void TRockets::RocketStep(bool trace) {
    for (int32_t k = 1; k <= RocketPoolCount && Pools[static_cast<size_t>(k)] != nullptr; ++k) {
        Pools[static_cast<size_t>(k)]->Animate();
        AdvancePool(k, trace);
        Cues.RocketPool(k, *Pools[static_cast<size_t>(k)]);
    }
}

void TRockets::KillAll() {
    for (int32_t k = 1; k <= RocketPoolCount; ++k) {
        TPool* pool = Pools[static_cast<size_t>(k)];
        if (pool == nullptr) continue;
        for (int32_t j = 0; j <= pool->Count; ++j)
            pool->Kill(j);
        pool->State = Idle;
    }
}

} // namespace Uoskeva
