#include "launcher.h"
#include "greeting.h"
#include "greeting_states.h"
#include "tower.h"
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

// Drawn by a rule of our own rather than std::uniform_int_distribution, whose rule each
// standard library chooses: the page's library would give other angles from the same seed
// than the desktop's. This is the rule the desktop's library has used (a 64-bit product of
// one draw and the range, redrawn in the rare case that would bias it), so a seeded show
// keeps its fountains.
uint32_t UniformBelow(std::mt19937& generator, uint32_t range) {
    uint64_t product = uint64_t(uint32_t(generator())) * range;
    auto low = uint32_t(product);
    if (low < range) {
        const uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = uint64_t(uint32_t(generator())) * range;
            low = uint32_t(product);
        }
    }
    return uint32_t(product >> 32);
}

int32_t RandomStartAngle() {
    return int32_t(UniformBelow(StartAngleGenerator(), 360));
}

bool IsIdle(const TPool* pool) {
    return pool != nullptr && pool->State == Idle;
}

void CopyRocket(TPool& target, const TPool& rocket) {
    target.State = Rising;
    target.CopyFrom(0, 0, rocket);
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

} // namespace

// The fountains' start angle comes from a generator of its own: drawing it from the shared
// stream would shift every later draw of the show.
std::mt19937& StartAngleGenerator() {
    static std::mt19937 generator(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

void SeedStartAngles(uint32_t seed) {
    StartAngleGenerator().seed(seed);
}

TLauncher::TLauncher(TRockets& rockets, const TTower& tower, const TGreeting& greeting,
                     int32_t sceneCenterX, int32_t sceneHeight)
    : Rockets(rockets), Tower(tower), Greeting(greeting), SceneCenterX(sceneCenterX),
      SceneHeight(sceneHeight) {}

int32_t TLauncher::Attempts(int32_t a, int32_t rockets) const {
    // While the tower flies, one piece at a time is enough on the scene.
    if (Tower.Phase() != TowerState::Standing) return 1;
    return a < rockets - 2 ? a : 1;
}

void TLauncher::LaunchRocket(TPool& pool, bool trace) const {
    pool.State = Rising;
    pool.Load(0, "star1");
    pool.SetTrace(0, trace);
    pool.SetDepth(0, -1); // behind the tower
    const int32_t x = SceneCenterX + RandomInt(-40, 40);
    pool.MoveTo(0, static_cast<float>(x), static_cast<float>(SceneHeight) - 20);
    const float vx = RandomFloat(-1, 1);
    const float vy = RandomFloat(-4, -2.5f);
    pool.SetSpeed(0, vx, vy);
    pool.SetAccel(0, 0, 0.02f);
    pool.SetFrame(0, 2);
    pool.SetFrameDelay(0, 0);
}

// Twins and triplets take the pools after the rocket's, never wrapping round to pool 1, and
// only when every pool they need is free.
void TLauncher::LaunchTwins(const TPool& rocket, int32_t a) const {
    TPool* next = Rockets.Pool(LaunchCursor + 1);
    TPool* afterNext = Rockets.Pool(LaunchCursor + 2);
    if (a == 2 && IsIdle(next)) {
        CopyRocket(*next, rocket);
    } else if (a == 3 && IsIdle(next) && IsIdle(afterNext)) {
        CopyRocket(*next, rocket);
        CopyRocket(*afterNext, rocket);
    }
}

void TLauncher::LaunchFountain(TPool& pool) const {
    pool.State = RandomInt(FallingSpray, SpinningWheel);
    pool.Load(0, "star1");
    pool.SetDepth(0, -1);
    SetFountainSpeed(pool);
    // A fountain starts on the side it drifts to, so it stays clear of the other half.
    const int32_t d = RandomInt(0, 50);
    const int32_t x = pool.GetSpeedX(0) < 0 ? SceneCenterX - d : SceneCenterX + d;
    pool.MoveTo(0, static_cast<float>(x), static_cast<float>(SceneHeight) - 40);
    pool.SetAngle(0, RandomStartAngle());
}

void TLauncher::Attempt(int32_t a, bool trace) {
    if (TPool* pool = Rockets.Pool(LaunchCursor); IsIdle(pool)) {
        // Fountains have no trace of their own, so with traces on only rockets go up.
        if (trace || RandomInt(1, 11) <= 6) {
            LaunchRocket(*pool, trace);
            LaunchTwins(*pool, a);
        } else {
            LaunchFountain(*pool);
        }
    }
    LaunchCursor = LaunchCursor + 1;
    if (LaunchCursor > RocketPoolCount) LaunchCursor = 1;
}

// In units of 80 ms.
int32_t TLauncher::NextInterval(int32_t a, bool trace) const {
    if (Tower.Phase() > TowerState::Standing || Greeting.Phase() > GreetingState::Idle) return 50;
    if (trace) return 10;
    if (a > 16) return RandomInt(40, 60); // a pause now and then
    return a;
}

int32_t TLauncher::LaunchEvent(int32_t rockets, bool trace, bool rushed) {
    const int32_t a = RandomInt(1, 20);
    const int32_t attempts = Attempts(a, rockets);
    for (int32_t i = 0; i < attempts; ++i)
        Attempt(a, trace);
    const int32_t units = NextInterval(a, trace);
    // For a minute after midnight the launcher fires as fast as it ever does.
    return (rushed ? 1 : units) * TimeUnitMs;
}

TPool* TLauncher::FreePool() const {
    for (int32_t k = 1; k <= RocketPoolCount; ++k)
        if (TPool* pool = Rockets.Pool(k); IsIdle(pool)) return pool;
    return nullptr;
}

std::vector<TPool*> TLauncher::FreePools() const {
    std::vector<TPool*> idle;
    for (int32_t k = 1; k <= RocketPoolCount; ++k)
        if (TPool* pool = Rockets.Pool(k); IsIdle(pool)) idle.push_back(pool);
    return idle;
}

} // namespace Uoskeva
