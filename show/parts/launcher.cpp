#include "launcher.h"
#include "greeting_states.h"
#include "rocket_states.h"
#include "show.h"
#include "tower_states.h"

#include <sprites/tables.h>

#include <chrono>
#include <cstdint>
#include <random>

namespace Uoskeva {

namespace {

using Sprites::RandomFloat;
using Sprites::RandomInt;
using Sprites::TPool;

using namespace RocketState;
constexpr int32_t TimeUnitMs = 80;

// The fountains' start angle comes from a generator of its own: drawing it from the shared
// stream would shift every later draw of the show.
std::mt19937& StartAngleGenerator() {
    static std::mt19937 generator(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

int32_t RandomStartAngle() {
    return std::uniform_int_distribution<int32_t>(0, 359)(StartAngleGenerator());
}

// A cursor outside 1..8 names no pool rather than reading past the table.
TPool* RocketPoolAt(const TShow& show, int32_t k) {
    if (k < 1 || k > RocketPoolCount) return nullptr;
    return show.RocketPools[static_cast<size_t>(k)];
}

bool IsIdle(const TPool* pool) {
    return pool != nullptr && pool->State == Idle;
}

// A pool that was never created counts as resting.
int32_t StateOf(const TPool* pool, int32_t resting) {
    return pool != nullptr ? pool->State : resting;
}

int32_t TowerStateOf(const TShow& show) {
    return StateOf(show.TowerPool, TowerState::Standing);
}

int32_t GreetingStateOf(const TShow& show) {
    return StateOf(show.LetterPool, GreetingState::Idle);
}

float SceneHeight(const TShow& show) {
    return static_cast<float>(show.Scene.Height());
}

int32_t LaunchAttempts(const TShow& show, int32_t a) {
    // While the tower flies, one piece at a time is enough on the scene.
    if (TowerStateOf(show) != TowerState::Standing) return 1;
    return a < show.Rockets() - 2 ? a : 1;
}

void LaunchRocket(const TShow& show, TPool& pool) {
    pool.State = Rising;
    pool.Load(0, "star1");
    pool.SetTrace(0, show.Trace());
    pool.SetDepth(0, -1); // behind the tower
    const int32_t x = show.SceneCenterX + RandomInt(-40, 40);
    pool.MoveTo(0, static_cast<float>(x), SceneHeight(show) - 20);
    const float vx = RandomFloat(-1, 1);
    const float vy = RandomFloat(-4, -2.5f);
    pool.SetSpeed(0, vx, vy);
    pool.SetAccel(0, 0, 0.02f);
    pool.SetFrame(0, 2);
    pool.SetFrameDelay(0, 0);
}

void CopyRocket(TPool& target, const TPool& rocket) {
    target.State = Rising;
    target.CopyFrom(0, 0, rocket);
}

// Twins and triplets take the pools after the rocket's, never wrapping round to pool 1, and
// only when every pool they need is free.
void LaunchTwins(const TShow& show, const TPool& rocket, int32_t a) {
    TPool* next = RocketPoolAt(show, show.LaunchCursor + 1);
    TPool* afterNext = RocketPoolAt(show, show.LaunchCursor + 2);
    if (a == 2 && IsIdle(next)) {
        CopyRocket(*next, rocket);
    } else if (a == 3 && IsIdle(next) && IsIdle(afterNext)) {
        CopyRocket(*next, rocket);
        CopyRocket(*afterNext, rocket);
    }
}

void SetFountainSpeed(TPool& pool) {
    if (pool.State == SpinningWheel) { // the spinning wheel rises slowly and steadily
        const float vx = RandomFloat(-0.3f, 0.3f);
        const float vy = RandomFloat(-0.5f, -0.7f);
        pool.SetSpeed(0, vx, vy);
    } else {
        const float vx = RandomFloat(-0.5f, 0.5f);
        const float vy = RandomFloat(-1.6f, -1.8f);
        pool.SetSpeed(0, vx, vy);
        pool.SetAccel(0, 0, 0.005f);
    }
}

void LaunchFountain(const TShow& show, TPool& pool) {
    pool.State = RandomInt(FallingSpray, SpinningWheel);
    pool.Load(0, "star1");
    pool.SetDepth(0, -1);
    SetFountainSpeed(pool);
    // A fountain starts on the side it drifts to, so it stays clear of the other half.
    const int32_t d = RandomInt(0, 50);
    const int32_t x = pool.GetSpeedX(0) < 0 ? show.SceneCenterX - d : show.SceneCenterX + d;
    pool.MoveTo(0, static_cast<float>(x), SceneHeight(show) - 40);
    pool.SetAngle(0, RandomStartAngle());
}

void LaunchAttempt(TShow& show, int32_t a) {
    if (TPool* pool = RocketPoolAt(show, show.LaunchCursor); IsIdle(pool)) {
        // Fountains have no trace of their own, so with traces on only rockets go up.
        if (show.Trace() || RandomInt(1, 11) <= 6) {
            LaunchRocket(show, *pool);
            LaunchTwins(show, *pool, a);
        } else {
            LaunchFountain(show, *pool);
        }
    }
    show.LaunchCursor = show.LaunchCursor + 1;
    if (show.LaunchCursor > RocketPoolCount) show.LaunchCursor = 1;
}

// In units of 80 ms.
int32_t NextInterval(const TShow& show, int32_t a) {
    if (TowerStateOf(show) > TowerState::Standing || GreetingStateOf(show) > GreetingState::Idle)
        return 50;
    if (show.Trace()) return 10;
    if (a > 16) return RandomInt(40, 60); // a pause now and then
    return a;
}

} // namespace

void SeedStartAngles(uint32_t seed) {
    StartAngleGenerator().seed(seed);
}

// The launcher: starts rockets and fountains in idle rocket pools, picks its next interval.
void TShow::LaunchEvent() {
    const int32_t a = RandomInt(1, 20);
    const int32_t attempts = LaunchAttempts(*this, a);
    for (int32_t i = 0; i < attempts; ++i)
        LaunchAttempt(*this, a);
    const int32_t units = NextInterval(*this, a);
    // For a minute after midnight the launcher fires as fast as it ever does.
    Clock.SetLaunchInterval((LauncherRushed() ? 1 : units) * TimeUnitMs);
}

// The eight rocket pools, sized by draws from the random stream.
void TShow::CreateRocketPools() {
    for (int32_t k = 1; k <= RocketPoolCount; ++k)
        RocketPools[static_cast<size_t>(k)] = Album->NewPool(RandomInt(50, 100));
    LaunchCursor = 1;
}

} // namespace Uoskeva
