// Frames that leave out the copies nobody sees must end on the very pixels of frames that
// run every copy. Two albums built alike are driven alike, one inside BeginFrame/EndFrame and
// one not, and after every frame their Work and screens must agree pixel for pixel, and a
// view that copies only the damage of the pruned screen must show that screen.

#include "test_support.h"

#include <sprites/album.h>
#include <sprites/pool.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Sprites;

namespace {

// Wider than two words of 64 pixels, so that rows cross the pruning's word boundaries.
constexpr int32_t SceneWidth = 140;
constexpr int32_t SceneHeight = 60;

TColor BackgroundAt(int32_t x, int32_t y) {
    return RGB(uint8_t(7 * x + 1), uint8_t(15 * y + 1), uint8_t(90 + x * y));
}

// Opaque but for a black (keyed) pixel in each corner and one in the middle, so that every
// masked draw lets some of what lies under it through.
std::unique_ptr<TBitmap> Picture(int32_t w, int32_t h, TColor colour) {
    auto bitmap = std::make_unique<TBitmap>(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            const bool middle = x == w / 2 && y == h / 2;
            bitmap->SetPixel(x, y, corner || middle ? clBlack : colour);
        }
    return bitmap;
}

const char* const Toons[] = {"dot", "bar", "big"};

// An album over a painted background with three toons, a decor and Pools pools, the last of
// them following its leader in trail mode; its screen may be larger or smaller than it.
struct TWorld {
    TWorld(int32_t screenWidth, int32_t screenHeight, int32_t pools)
        : Graphic(SceneWidth, SceneHeight), Screen(screenWidth, screenHeight),
          View(screenWidth, screenHeight) {
        for (int32_t y = 0; y < SceneHeight; ++y)
            for (int32_t x = 0; x < SceneWidth; ++x)
                Graphic.SetPixel(x, y, BackgroundAt(x, y));
        Screen.Canvas().Damage = &Damage;
        Album = std::make_unique<TAlbum>(Screen.Canvas(), Graphic);
        Album->AddToon("dot", *Picture(8, 8, clYellow), 1, 1, 1, 8, 8, 0, clBlack);
        Album->AddToon("bar", *Picture(12, 4, clRed), 1, 1, 1, 12, 4, 0, clBlack);
        Album->AddToon("big", *Picture(16, 16, clAqua), 1, 1, 1, 16, 16, 0, clBlack);
        Album->AddDecor("house", *Picture(20, 20, clPurple), 60, 20, 20, 20);
        Album->Paint(Album->GetRect());
        for (int32_t p = 0; p < pools; ++p)
            Pools.push_back(Album->NewPool(5));
    }

    // What a window shows when it copies only the damage it is handed.
    void Present() {
        for (const TRect& r : Damage.Take())
            View.Canvas().CopyRect(r, Screen.Canvas(), r);
    }

    TBitmap Graphic;
    TBitmap Screen;
    TBitmap View;
    TDamage Damage{4};
    std::unique_ptr<TAlbum> Album;
    std::vector<TPool*> Pools;
};

// The first differing pixel, or empty.
std::string Difference(const TBitmap& a, const TBitmap& b) {
    for (int32_t y = 0; y < a.Height(); ++y)
        for (int32_t x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                // Built from a string, not a literal: GCC 12 warns falsely on "(" + string.
                return std::string("(") + std::to_string(x) + ", " + std::to_string(y) +
                       "): " + TestSupport::Hex(a.Pixel(x, y)) + " instead of " +
                       TestSupport::Hex(b.Pixel(x, y));
    return {};
}

// What happens to a world: its ticks and whatever is done to its pools between them.
using TAction = std::function<void(TWorld&)>;

void AnimateAll(TWorld& w) {
    for (TPool* pool : w.Pools)
        pool->Animate();
}

// Runs the same ticks on a pruned and a plain world, a frame of several at a time, and
// checks them after every frame.
class TTwins {
  public:
    TTwins(int32_t screenWidth, int32_t screenHeight, int32_t pools)
        : Pruned(screenWidth, screenHeight, pools), Plain(screenWidth, screenHeight, pools) {}

    void Both(const TAction& act) {
        act(Pruned);
        act(Plain);
    }

    // Each tick is the actions before it, then every pool animated.
    void Frame(const std::vector<TAction>& ticks, const std::string& what) {
        Pruned.Album->BeginFrame();
        for (const TAction& tick : ticks)
            tick(Pruned);
        Pruned.Album->EndFrame();
        for (const TAction& tick : ticks)
            tick(Plain);
        Pruned.Present();
        EXPECT_EQ(Difference(*Pruned.Album->Work, *Plain.Album->Work), "") << "Work, " << what;
        EXPECT_EQ(Difference(Pruned.Screen, Plain.Screen), "") << "screen, " << what;
        EXPECT_EQ(Difference(Pruned.View, Pruned.Screen), "")
            << "a view fed by the damage, " << what;
    }

    TWorld Pruned;
    TWorld Plain;
};

void Load(TWorld& w, size_t pool, int32_t slot, const char* toon, float x, float y, float vx,
          float vy) {
    TPool& p = *w.Pools[pool];
    p.Load(slot, toon);
    p.MoveTo(slot, x, y);
    p.SetSpeed(slot, vx, vy);
    p.SetEdges(slot, EdgeFree);
}

std::vector<TAction> Ticks(int32_t n, const TAction& before = {}) {
    return std::vector<TAction>(size_t(n), [before](TWorld& w) {
        if (before) before(w);
        AnimateAll(w);
    });
}

// ---------------------------------------------------------------- cases worth naming

struct TCase {
    const char* Name;
    TAction SetUp;
    // Done between the third and the fourth of six ticks.
    TAction MidFrame;
};

const TCase Cases[] = {
    {"a sprite hidden in the middle of a frame keeps its last image on the screen",
     [](TWorld& w) { Load(w, 0, 0, "dot", 10, 10, 2, 1); },
     [](TWorld& w) { w.Pools[0]->SetShown(0, false); }},
    {"a traced sprite keeps every image it drew",
     [](TWorld& w) {
         Load(w, 0, 0, "dot", 10, 10, 3, 1);
         w.Pools[0]->SetTrace(0, true);
     },
     {}},
    {"a traced sprite killed in the middle of a frame stays where it was",
     [](TWorld& w) {
         Load(w, 0, 0, "big", 10, 10, 1, 2);
         w.Pools[0]->SetTrace(0, true);
     },
     [](TWorld& w) { w.Pools[0]->Kill(0); }},
    {"a later pool's erase bites a sprite drawn before it in the same tick",
     [](TWorld& w) {
         Load(w, 0, 0, "big", 20, 20, 0, 0);
         Load(w, 1, 0, "bar", 14, 22, 1, 0);
     },
     {}},
    {"a sprite drawn over another's restored place reads what the restore wrote",
     [](TWorld& w) {
         Load(w, 0, 0, "dot", 30, 30, 2, 0);
         Load(w, 1, 0, "big", 26, 26, 0, 0);
     },
     {}},
    {"a sprite passing behind the decor",
     [](TWorld& w) {
         Load(w, 0, 0, "dot", 50, 24, 3, 1);
         w.Pools[0]->SetDepth(0, -1);
     },
     {}},
    {"a sprite that wraps copies a band across the scene",
     [](TWorld& w) {
         Load(w, 0, 0, "bar", 130, 30, 4, 0);
         w.Pools[0]->SetEdges(0, EdgeWrap);
     },
     {}},
    {"the whole scene painted again in the middle of a frame",
     [](TWorld& w) { Load(w, 0, 0, "dot", 10, 10, 2, 2); },
     [](TWorld& w) { w.Album->Paint(w.Album->GetRect()); }},
};

TEST(FramePruning, NamedCasesEndOnThePixelsOfEveryCopy) {
    for (const TCase& c : Cases) {
        TTwins twins(SceneWidth + 10, SceneHeight - 8, 2);
        twins.Both(c.SetUp);
        for (int32_t frame = 0; frame < 4; ++frame) {
            std::vector<TAction> ticks = Ticks(3);
            if (frame == 1 && c.MidFrame) ticks.push_back(c.MidFrame);
            for (const TAction& tick : Ticks(3))
                ticks.push_back(tick);
            twins.Frame(ticks, std::string(c.Name) + ", frame " + std::to_string(frame));
        }
    }
}

// ---------------------------------------------------------------- anything at all

// Random pools, sprites, speeds, edges, depths and traces, changed between random ticks of
// frames of random lengths; the same seed draws the same for both twins.
class TRandomShow {
  public:
    explicit TRandomShow(uint32_t seed) : Random(seed) {}

    TAction NextTick() {
        std::vector<TAction> acts;
        const int32_t changes = Int(0, 3);
        for (int32_t i = 0; i < changes; ++i)
            acts.push_back(Change());
        return [acts](TWorld& w) {
            for (const TAction& act : acts)
                act(w);
            AnimateAll(w);
        };
    }
    int32_t Int(int32_t a, int32_t b) {
        return std::uniform_int_distribution<int32_t>(a, b)(Random);
    }
    float Float(float a, float b) { return std::uniform_real_distribution<float>(a, b)(Random); }

  private:
    TAction Change() {
        const size_t pool = size_t(Int(0, 2));
        const int32_t slot = Int(0, 5);
        switch (Int(0, 9)) {
        case 0:
        case 1:
        case 2: {
            const char* toon = Toons[Int(0, 2)];
            const float x = Float(-10, SceneWidth), y = Float(-10, SceneHeight);
            const float vx = Float(-5, 5), vy = Float(-5, 5);
            const int32_t edge = Int(0, 3), depth = Int(-1, 1);
            return [=](TWorld& w) {
                Load(w, pool, slot, toon, x, y, vx, vy);
                w.Pools[pool]->SetEdges(slot, edge);
                w.Pools[pool]->SetDepth(slot, depth);
            };
        }
        case 3:
            return [=](TWorld& w) { w.Pools[pool]->Kill(slot); };
        case 4: {
            const bool on = Int(0, 1) == 1;
            return [=](TWorld& w) { w.Pools[pool]->SetShown(slot, on); };
        }
        case 5: {
            const bool on = Int(0, 3) > 0;
            return [=](TWorld& w) { w.Pools[pool]->SetActive(slot, on); };
        }
        case 6: {
            const bool on = Int(0, 2) == 0;
            return [=](TWorld& w) { w.Pools[pool]->SetTrace(slot, on); };
        }
        case 7:
            return [=](TWorld& w) { w.Pools[pool]->EraseSprite(slot); };
        case 8: {
            const char* toon = Toons[Int(0, 2)];
            return [=](TWorld& w) { w.Pools[pool]->SetToon(slot, toon); };
        }
        default:
            // Rarely: the whole scene again, which wipes the traces.
            if (Int(0, 9) > 0) return [](TWorld&) {};
            return [](TWorld& w) { w.Album->Paint(w.Album->GetRect()); };
        }
    }

    std::mt19937 Random;
};

TEST(FramePruning, RandomFramesEndOnThePixelsOfEveryCopy) {
    const struct {
        int32_t Width, Height;
    } screens[] = {{SceneWidth, SceneHeight}, {SceneWidth + 13, SceneHeight + 7}, {100, 41}};
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        const auto& screen = screens[seed % 3];
        TTwins twins(screen.Width, screen.Height, 3);
        // The third pool's slots 1.. follow its leader.
        twins.Both([](TWorld& w) {
            Load(w, 2, 0, "dot", 40, 40, 1.5f, -0.5f);
            w.Pools[2]->StartTrail();
        });
        TRandomShow show(seed);
        for (int32_t frame = 0; frame < 30 && !testing::Test::HasFailure(); ++frame) {
            std::vector<TAction> ticks;
            for (int32_t t = show.Int(1, 8); t > 0; --t)
                ticks.push_back(show.NextTick());
            twins.Frame(ticks, "seed " + std::to_string(seed) + ", frame " + std::to_string(frame));
        }
    }
}

// ---------------------------------------------------------------- what it saves

// A sprite moving a pixel a tick, six ticks a frame: the draws of the first five are
// overwritten by the next tick's erase before anything reads them, and of each tick's
// copies to the screen only the strip the sprite leaves behind survives.
TEST(FramePruning, OfSixTicksOnlyTheLastDrawRunsAndTheRestShrinkToStrips) {
    TWorld world(SceneWidth, SceneHeight, 1);
    Load(world, 0, 0, "dot", 10, 10, 1, 0);
    world.Pools[0]->Animate();
    const TFrameCounts before = world.Album->FrameCounts();
    constexpr int32_t Frames = 10;
    for (int32_t f = 0; f < Frames; ++f) {
        const TAlbumFrame frame(world.Album.get());
        for (int32_t t = 0; t < 6; ++t)
            world.Pools[0]->Animate();
    }
    const TFrameCounts& after = world.Album->FrameCounts();
    // Per tick: restore, draw, show. Per frame run: the last draw, its show and the restore
    // under it, and a one-pixel column of each earlier tick's restore and show.
    EXPECT_EQ(after.Gathered - before.Gathered, Frames * 6 * 3);
    EXPECT_EQ(after.Run - before.Run, Frames * (3 + 5 * 2));
    const int64_t pixelsPerTick = 8 * 8 + 8 * 8 + 9 * 8;
    EXPECT_EQ(after.PixelsGathered - before.PixelsGathered, Frames * 6 * pixelsPerTick);
    EXPECT_EQ(after.PixelsRun - before.PixelsRun, Frames * (pixelsPerTick + 5 * 2 * 8));
}

// Outside a frame nothing waits: every copy runs when it is asked for.
TEST(FramePruning, WithoutAFrameEveryCopyRunsAtOnce) {
    TWorld world(SceneWidth, SceneHeight, 1);
    Load(world, 0, 0, "dot", 10, 10, 1, 0);
    world.Pools[0]->Animate();
    EXPECT_EQ(world.Album->FrameCounts().Gathered, 0);
    EXPECT_EQ(world.Screen.Pixel(12, 12), clYellow);
}

} // namespace
