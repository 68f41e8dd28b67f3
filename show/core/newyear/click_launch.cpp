#include "click_launch.h"

#include "core/parts/launcher.h"
#include "core/parts/rocket_states.h"
#include "core/show.h"

#include <sprites/tables.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Uoskeva {

namespace {

using Sprites::TPool;

constexpr float AimedSpeed = 2.5f; // pixels per tick, as fast as the launcher's rockets start
constexpr int32_t HalfStar = 4;    // "star1" is 8 x 8; its middle is what bursts at the point
constexpr int32_t LaunchRise = 20; // the launcher's rockets start this far above the bottom
constexpr int32_t FanTop = 60;     // the finale's bursts, between these heights
constexpr int32_t FanBottom = 150;

bool InScene(const TShow& show, int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < show.Scene().Width() && y < show.Scene().Height();
}

} // namespace

// Without gravity the flight is a straight line; its speed is trimmed so that a whole number
// of ticks ends exactly on the point, and the pool's countdown says when that is.
void LaunchAimedRocket(TShow& show, TPool& pool, int32_t x, int32_t y) {
    const float targetTop = static_cast<float>(y - HalfStar);
    const float startTop =
        std::max(static_cast<float>(show.Scene().Height() - LaunchRise), targetTop);
    const float rise = startTop - targetTop;
    const int32_t ticks = std::max(1, static_cast<int32_t>(std::ceil(rise / AimedSpeed)));
    pool.State = RocketState::AimedRising;
    pool.Load(0, "star1");
    pool.SetTrace(0, show.Trace());
    pool.SetDepth(0, -1); // behind the tower, as every rocket
    pool.SetEdges(0, Sprites::EdgeFree);
    pool.MoveTo(0, static_cast<float>(x - HalfStar), startTop);
    pool.SetSpeed(0, 0, -rise / static_cast<float>(ticks));
    pool.SetFrame(0, 2);
    pool.SetFrameDelay(0, 0);
    pool.SetCountdown(0, ticks);
}

bool LaunchAt(TShow& show, int32_t x, int32_t y) {
    if (!InScene(show, x, y) || !show.Album()) return false;
    TPool* pool = show.Launcher().FreePool();
    if (!pool) return false;
    LaunchAimedRocket(show, *pool, x, y);
    return true;
}

int32_t FireEveryIdleRocketPool(TShow& show) {
    if (!show.Album()) return 0;
    const std::vector<TPool*> idle = show.Launcher().FreePools();
    const auto n = static_cast<int32_t>(idle.size());
    const int32_t width = show.Scene().Width();
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = width * (2 * i + 1) / (2 * n);
        LaunchAimedRocket(show, *idle[static_cast<size_t>(i)], x,
                          Sprites::RandomInt(FanTop, FanBottom));
    }
    return n;
}

} // namespace Uoskeva
