#include "rocket_states.h"
#include "show.h"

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

bool AnyBigStars(const TShow& show) {
    for (int32_t k = 1; k <= RocketPoolCount; ++k)
        if (show.BigStarMarks[static_cast<size_t>(k)] != 0) return true;
    return false;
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
TCloudToons ChooseCloudToons(TShow& show, int32_t k) {
    TCloudToons toons;
    toons.Odd = AnyBigStars(show) ? RandomInt(1, 6) : RandomInt(1, 8);
    toons.Even = RandomInt(1, 6) <= 2 ? toons.Odd : RandomInt(1, 2);
    if (toons.Odd > 6) show.BigStarMarks[static_cast<size_t>(k)] = 1;
    return toons;
}

void BurstRocket(TShow& show, int32_t k, int32_t x, int32_t y, float vx, float vy) {
    TPool& pool = *show.RocketPools[static_cast<size_t>(k)];
    const TCloudToons toons = ChooseCloudToons(show, k);
    for (int32_t j = 0; j <= pool.Count; ++j) {
        pool.Load(j, StarToon(j % 2 != 0 ? toons.Odd : toons.Even));
        pool.SetTrace(j, show.Trace());
        pool.SetEdges(j, Sprites::EdgeFree);
        pool.SetDepth(j, -1);
        pool.SetShown(j, false); // shown once the sparks have moved apart
        pool.MoveTo(j, static_cast<float>(x), static_cast<float>(y));
        pool.SetSpeed(j, vx, Sprites::ToFloat(vy * 0.5));
        pool.SetAccel(j, 0, show.Trace() ? 0.003f : 0.007f);
    }
    const float spread = SpreadBase(pool.Count);
    const float top = SpreadTop(spread);
    pool.Scatter(0, pool.Count, 0, 359, spread, top, show.Trace() ? 0.972f : 0.98f);
    pool.SetCountdown(0, CloudDelay);
    pool.State = CloudWaiting;
}

void RiseRocket(TShow& show, int32_t k) {
    const TPool& pool = *show.RocketPools[static_cast<size_t>(k)];
    const int32_t x = pool.GetX(0);
    const int32_t y = pool.GetY(0);
    const float vx = pool.GetSpeedX(0);
    const float vy = pool.GetSpeedY(0);
    if (y >= BurstLine && vy <= -0.5f) return;
    BurstRocket(show, k, x, y, vx, vy);
}

// An aimed rocket stops where it was sent: its cloud gets no speed of the rocket's.
void ArriveRocket(TShow& show, int32_t k) {
    const TPool& pool = *show.RocketPools[static_cast<size_t>(k)];
    if (pool.GetCountdown(0) > 0) return;
    BurstRocket(show, k, pool.GetX(0), pool.GetY(0), 0.0f, 0.0f);
}

// The fountain's cloud takes the lower half of the slots, which holds the spray as well;
// it has no base speed, shows at once and does not change with traces.
void BurstFountain(const TShow& show, TPool& pool) {
    const int32_t x = pool.GetX(0);
    const int32_t y = pool.GetY(0);
    const int32_t half = pool.Count / 2;
    for (int32_t j = half + 1; j <= pool.Count; ++j)
        pool.Kill(j);
    for (int32_t j = 0; j <= half; ++j) {
        pool.Load(j, j % 2 == 0 ? "star1" : "star2");
        pool.SetTrace(j, show.Trace());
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

void RunFountain(const TShow& show, TPool& pool) {
    const int32_t burstHeight = RandomInt(60, 100);
    if (pool.GetY(0) < burstHeight || pool.GetSpeedY(0) > 0)
        BurstFountain(show, pool);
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

void FadeSparks(TShow& show, int32_t k) {
    TPool& pool = *show.RocketPools[static_cast<size_t>(k)];
    for (int32_t j = 0; j <= pool.Count; ++j)
        if (pool.GetCountdown(j) <= 0) pool.Kill(j);
    if (pool.CountSprites() != 0) return;
    pool.State = Idle;
    show.BigStarMarks[static_cast<size_t>(k)] = 0;
}

void AdvanceRocketPool(TShow& show, int32_t k) {
    TPool& pool = *show.RocketPools[static_cast<size_t>(k)];
    switch (pool.State) {
    case Rising:
        RiseRocket(show, k);
        break;
    case CloudWaiting:
        LightCloud(pool);
        break;
    case SparksFading:
        FadeSparks(show, k);
        break;
    case FallingSpray:
    case SpinningWheel:
        RunFountain(show, pool);
        break;
    case AimedRising:
        ArriveRocket(show, k);
        break;
    default:
        break;
    }
}

} // namespace

// One tick of the rocket pools: flight, bursts, sparks fading out.
void TShow::RocketStep() {
    for (int32_t k = 1; k <= RocketPoolCount && RocketPools[static_cast<size_t>(k)] != nullptr;
         ++k) {
        RocketPools[static_cast<size_t>(k)]->Animate();
        AdvanceRocketPool(*this, k);
        Sound.RocketPool(k, *RocketPools[static_cast<size_t>(k)]);
    }
}

// "Effacer traces": empties the rocket pools and wipes their traces.
void TShow::ClearTraces() {
    SetTrace(false);
    for (int32_t k = 1; k <= RocketPoolCount; ++k) {
        TPool* pool = RocketPools[static_cast<size_t>(k)];
        if (pool == nullptr) continue;
        for (int32_t j = 0; j <= pool->Count; ++j)
            pool->Kill(j);
        pool->State = Idle;
    }
    // Killing a traced spark leaves its pixels; only a full repaint takes them away.
    Scene.Invalidate();
    Clock.RestartLaunchWait();
}

} // namespace Uoskeva
