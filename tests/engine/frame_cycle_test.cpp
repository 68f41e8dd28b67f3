#include <sprites/album.h>
#include <sprites/pool.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

using namespace Sprites;

namespace {

constexpr int32_t SceneWidth = 32;
constexpr int32_t SceneHeight = 16;

TColor BackgroundAt(int32_t x, int32_t y) {
    return RGB(uint8_t(7 * x + 1), uint8_t(15 * y + 1), 90);
}

// A picture of one colour; with clear corners its four corner pixels are black, which keys
// out, so the mask has to do its part.
void Paint(TBitmap& bitmap, TColor colour, bool clearCorners) {
    const int32_t w = bitmap.Width(), h = bitmap.Height();
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
            bitmap.SetPixel(x, y, clearCorners && corner ? clBlack : colour);
        }
}

// The three layers as they should be, worked out pixel by pixel beside the engine.
class SceneModel {
  public:
    SceneModel() : Work(Size()), Screen(Size()) {
        for (int32_t y = 0; y < SceneHeight; ++y)
            for (int32_t x = 0; x < SceneWidth; ++x)
                Work[At(x, y)] = Screen[At(x, y)] = BackgroundAt(x, y);
    }

    void Restore(const TRect& r) {
        ForEach(r, [&](int32_t x, int32_t y) { Work[At(x, y)] = BackgroundAt(x, y); });
    }
    void Draw(int32_t left, int32_t top, const TBitmap& picture) {
        ForEach(Bounds(left, top, picture.Width(), picture.Height()), [&](int32_t x, int32_t y) {
            const TColor c = picture.Pixel(x - left, y - top);
            if (c != clBlack) Work[At(x, y)] = c;
        });
    }
    void Show(const TRect& r) {
        ForEach(r, [&](int32_t x, int32_t y) { Screen[At(x, y)] = Work[At(x, y)]; });
    }

    // Every pixel of Work and of the screen; the first difference of each is reported.
    void ExpectMatches(const TAlbum& album, const TBitmap& screen, const std::string& when) const {
        ExpectLayer(*album.Work, Work, "Work " + when);
        ExpectLayer(screen, Screen, "screen " + when);
    }

  private:
    static size_t Size() { return size_t(SceneWidth * SceneHeight); }
    static size_t At(int32_t x, int32_t y) { return size_t(y * SceneWidth + x); }
    template <class F> static void ForEach(const TRect& r, F f) {
        for (int32_t y = std::max(r.Top, 0); y < std::min(r.Bottom, SceneHeight); ++y)
            for (int32_t x = std::max(r.Left, 0); x < std::min(r.Right, SceneWidth); ++x)
                f(x, y);
    }
    static void ExpectLayer(const TBitmap& actual, const std::vector<TColor>& expected,
                            const std::string& what) {
        int32_t wrong = 0;
        for (int32_t y = 0; y < SceneHeight; ++y)
            for (int32_t x = 0; x < SceneWidth; ++x)
                if (actual.Pixel(x, y) != expected[At(x, y)] && wrong++ == 0)
                    ADD_FAILURE() << what << ": first wrong pixel at (" << x << ", " << y
                                  << "): " << std::hex << actual.Pixel(x, y) << " instead of "
                                  << expected[At(x, y)];
        EXPECT_EQ(wrong, 0) << what;
    }

    std::vector<TColor> Work;
    std::vector<TColor> Screen;
};

// One sprite of the model: where it was drawn last and where it goes this tick.
struct ModelSprite {
    const TBitmap* Picture;
    int32_t X = 0; // a loaded sprite starts at the origin until its first step
    int32_t Y = 0;
    bool Traced = false;
    int32_t NewX = 0;
    int32_t NewY = 0;
    TRect At(int32_t x, int32_t y) const {
        return Bounds(x, y, Picture->Width(), Picture->Height());
    }
};

// A pool's tick on the model, its sprites given in draw order.
void ModelTick(SceneModel& model, const std::vector<ModelSprite*>& drawOrder) {
    for (const ModelSprite* s : drawOrder)
        if (!s->Traced) model.Restore(s->At(s->X, s->Y));
    for (const ModelSprite* s : drawOrder)
        model.Draw(s->NewX, s->NewY, *s->Picture);
    for (ModelSprite* s : drawOrder) {
        TRect both;
        UnionRect(both, s->At(s->X, s->Y), s->At(s->NewX, s->NewY));
        model.Show(both);
        s->X = s->NewX;
        s->Y = s->NewY;
    }
}

class FrameCycleTest : public testing::Test {
  protected:
    void SetUp() override {
        for (int32_t y = 0; y < SceneHeight; ++y)
            for (int32_t x = 0; x < SceneWidth; ++x)
                Graphic.SetPixel(x, y, BackgroundAt(x, y));
        Album = std::make_unique<TAlbum>(Screen.Canvas(), Graphic);
        Paint(Red, clRed, true);
        Paint(Lime, clLime, true);
        Paint(Blue, clBlue, true);
        Album->AddToon("red", Red, 1, 1, 1, 4, 4, 0, clBlack);
        Album->AddToon("lime", Lime, 1, 1, 1, 4, 4, 0, clBlack);
        Album->AddToon("blue", Blue, 1, 1, 1, 4, 4, 0, clBlack);
        TBitmap strip(12, 4);
        Paint(strip, clYellow, false);
        Album->AddToon("strip", strip, 3, 1, 3, 4, 4, 0, clBlack);
        Album->Paint(Album->GetRect());
    }

    // A sprite of Toon set going from (X, Y) with speed (VX, VY).
    void Launch(TPool& pool, int32_t index, const char* toon, int32_t x, int32_t y, float vx,
                float vy) {
        pool.Load(index, toon);
        pool.MoveTo(index, float(x), float(y));
        pool.SetSpeed(index, vx, vy);
    }

    bool Holds(const TBitmap& bitmap, const TRect& r, TColor colour) const {
        for (int32_t y = r.Top; y < r.Bottom; ++y)
            for (int32_t x = r.Left; x < r.Right; ++x)
                if (bitmap.Pixel(x, y) != colour) return false;
        return true;
    }
    bool WorkAndScreenHold(const TRect& r, TColor colour) const {
        return Holds(*Album->Work, r, colour) && Holds(Screen, r, colour);
    }

    TBitmap Graphic{SceneWidth, SceneHeight};
    TBitmap Screen{SceneWidth, SceneHeight};
    TBitmap Red{4, 4}, Lime{4, 4}, Blue{4, 4};
    std::unique_ptr<TAlbum> Album;
};

} // namespace

// ---------------------------------------------------------------- pixels

// Lime passes under the still red sprite (linked later at the same depth), blue over it
// (greater depth).
TEST_F(FrameCycleTest, SpritesMovingAcrossAStillOneOfTheSamePoolRedrawEveryPixel) {
    TPool& pool = *Album->NewPool(2);
    Launch(pool, 0, "red", 12, 6, 0, 0);
    Launch(pool, 1, "lime", 2, 6, 2, 0);
    Launch(pool, 2, "blue", 22, 7, -2, 0);
    pool.SetDepth(2, 1);
    ModelSprite red{&Red}, lime{&Lime}, blue{&Blue};
    SceneModel model;
    for (int32_t tick = 1; tick <= 10; ++tick) {
        red.NewX = 12, red.NewY = 6;
        lime.NewX = 2 + 2 * tick, lime.NewY = 6;
        blue.NewX = 22 - 2 * tick, blue.NewY = 7;
        pool.Animate();
        ModelTick(model, {&lime, &red, &blue});
        model.ExpectMatches(*Album, Screen, "after tick " + std::to_string(tick));
    }
}

// The pools know nothing of one another: the mover's erase takes a bite out of the still
// sprite, which its own pool mends at its next tick.
TEST_F(FrameCycleTest, ASpriteMovingAcrossOneOfAnotherPoolBitesItUntilItsPoolRedrawsIt) {
    TPool& still = *Album->NewPool(0);
    TPool& moving = *Album->NewPool(0);
    Launch(still, 0, "red", 12, 6, 0, 0);
    Launch(moving, 0, "lime", 4, 5, 2, 0.5f);
    ModelSprite red{&Red}, lime{&Lime};
    SceneModel model;
    for (int32_t tick = 1; tick <= 10; ++tick) {
        red.NewX = 12, red.NewY = 6;
        lime.NewX = 4 + 2 * tick, lime.NewY = 5 + tick / 2;
        still.Animate();
        ModelTick(model, {&red});
        moving.Animate();
        ModelTick(model, {&lime});
        model.ExpectMatches(*Album, Screen, "after tick " + std::to_string(tick));
    }
}

TEST_F(FrameCycleTest, ATracedSpriteLeavesItsPathOnWorkAndScreen) {
    TPool& pool = *Album->NewPool(0);
    Launch(pool, 0, "red", 2, 3, 3, 1);
    pool.SetTrace(0, true);
    ModelSprite red{&Red};
    red.Traced = true;
    SceneModel model;
    for (int32_t tick = 1; tick <= 7; ++tick) {
        red.NewX = 2 + 3 * tick, red.NewY = 3 + tick;
        pool.Animate();
        ModelTick(model, {&red});
        model.ExpectMatches(*Album, Screen, "after tick " + std::to_string(tick));
    }
    EXPECT_TRUE(WorkAndScreenHold(Rect(6, 5, 8, 7), clRed)); // from tick 1
}

TEST_F(FrameCycleTest, AnActiveHiddenSpriteIsErasedOnWorkButStaysOnTheScreen) {
    TPool& pool = *Album->NewPool(0);
    Launch(pool, 0, "red", 8, 8, 0, 0);
    pool.Animate();
    pool.SetShown(0, false);
    pool.Animate();
    EXPECT_EQ(Album->Work->Pixel(9, 9), BackgroundAt(9, 9));
    EXPECT_EQ(Screen.Pixel(9, 9), clRed);
}

// Back from the far top of the range in one tick: the rectangle shown, old and new place
// together, is higher than int32_t holds.
TEST_F(FrameCycleTest, ASpriteBackFromTheEndOfTheIntRangeIsShownWhereItLands) {
    TPool& pool = *Album->NewPool(0);
    Launch(pool, 0, "red", 8, 0, 0, 0);
    pool.SetEdges(0, EdgeFree);
    pool.MoveTo(0, 8, float(INT_MIN));
    pool.Animate();
    EXPECT_EQ(pool.GetY(0), INT_MIN);
    pool.MoveTo(0, 8, 8);
    pool.Animate();
    EXPECT_TRUE(WorkAndScreenHold(Rect(9, 9, 11, 11), clRed));
}

TEST_F(FrameCycleTest, AnEmptyPoolChangesNothing) {
    TPool& pool = *Album->NewPool(5);
    pool.Animate();
    SceneModel().ExpectMatches(*Album, Screen, "after an empty tick");
}

TEST_F(FrameCycleTest, AfterASmallerToonTheRestOfTheOldImageStays) {
    TBitmap big(6, 6), small(2, 2);
    Paint(big, clRed, false);
    Paint(small, clLime, false);
    Album->AddToon("big", big, 1, 1, 1, 6, 6, 0, clBlack);
    Album->AddToon("small", small, 1, 1, 1, 2, 2, 0, clBlack);
    TPool& pool = *Album->NewPool(0);
    Launch(pool, 0, "big", 4, 4, 0, 0);
    pool.Animate();
    pool.SetToon(0, "small");
    pool.Animate();
    EXPECT_TRUE(WorkAndScreenHold(Rect(4, 4, 6, 6), clLime));
    EXPECT_TRUE(WorkAndScreenHold(Rect(6, 4, 10, 10), clRed));
    EXPECT_TRUE(WorkAndScreenHold(Rect(4, 6, 6, 10), clRed));
    EXPECT_EQ(pool.GetSprite(0)->SourceRect, Rect(0, 0, 2, 2));
}

// Blue is registered first, yellow later and overlapping it; a sprite behind the decors is
// hidden only by the last decor it touches.
TEST_F(FrameCycleTest, ASpriteBehindTheDecorsIsHiddenOnlyByTheLastOneItTouches) {
    TBitmap left(8, 6), right(8, 6), wide(8, 4);
    Paint(left, clBlue, false);
    Paint(right, clYellow, false);
    Paint(wide, clPurple, false);
    Album->AddDecor("left", left, 4, 4, 8, 6);
    Album->AddDecor("right", right, 8, 4, 8, 6);
    Album->AddToon("wide", wide, 1, 1, 1, 8, 4, 0, clBlack);
    Album->Paint(Album->GetRect());
    TPool& pool = *Album->NewPool(0);
    Launch(pool, 0, "wide", 6, 5, 0, 0);
    pool.SetDepth(0, -1);
    pool.Animate();
    EXPECT_TRUE(WorkAndScreenHold(Rect(6, 5, 8, 9), clPurple));  // in front of the first
    EXPECT_TRUE(WorkAndScreenHold(Rect(8, 5, 14, 9), clYellow)); // behind the last
    EXPECT_TRUE(WorkAndScreenHold(Rect(4, 4, 6, 10), clBlue));

    pool.SetDepth(0, 0); // in front of every decor
    pool.Animate();
    EXPECT_TRUE(WorkAndScreenHold(Rect(6, 5, 14, 9), clPurple));
    EXPECT_TRUE(WorkAndScreenHold(Rect(8, 4, 16, 5), clYellow));
}

// ---------------------------------------------------------------- counters and frames

TEST_F(FrameCycleTest, CountdownRunsDownAndReloadsDelayStopsAtZero) {
    TPool& pool = *Album->NewPool(1);
    pool.NewSprite(0, 0);
    pool.NewSprite(1, 0);
    pool.SetCountdown(0, 3);
    pool.SetDelay(0, 2);
    std::vector<int32_t> countdowns, delays;
    for (int32_t tick = 0; tick < 8; ++tick) {
        pool.Animate();
        countdowns.push_back(pool.GetCountdown(0));
        delays.push_back(pool.GetDelay(0));
    }
    EXPECT_EQ(countdowns, (std::vector<int32_t>{2, 1, 0, 3, 2, 1, 0, 3}));
    EXPECT_EQ(delays, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pool.GetCountdown(1), 0); // 0 does not run
}

TEST_F(FrameCycleTest, AnInactiveSpriteKeepsItsCountdownAndPlaceButItsDelayRuns) {
    TPool& pool = *Album->NewPool(0);
    Launch(pool, 0, "red", 8, 8, 1, 0);
    pool.Animate();
    pool.SetActive(0, false);
    pool.SetCountdown(0, 5);
    pool.SetDelay(0, 5);
    pool.Animate();
    pool.Animate();
    EXPECT_EQ(pool.GetCountdown(0), 5);
    EXPECT_EQ(pool.GetDelay(0), 3);
    EXPECT_EQ(pool.GetX(0), 9);
    EXPECT_TRUE(WorkAndScreenHold(Rect(10, 9, 12, 11), clRed)); // where it was drawn
}

// The countdown set by a brake can be as low as the lowest integer; it must not overflow.
TEST_F(FrameCycleTest, CountdownAtTheLowestIntegerReloadsWithoutOverflow) {
    TPool& pool = *Album->NewPool(0);
    pool.NewSprite(0, 0);
    TSprite& s = *pool.GetSprite(0);
    s.Countdown = s.CountdownReload = INT_MIN;
    pool.Animate();
    EXPECT_EQ(s.Countdown, INT_MIN);
}

TEST_F(FrameCycleTest, FrameModesLoopForwardPingPongAndLoopBackward) {
    struct Case {
        int32_t mode, delay;
        std::vector<int32_t> drawn; // the frame each tick draws
    };
    const Case cases[] = {
        {1, 2, {0, 0, 1, 1, 2, 2, 0, 0, 1, 1}},
        {2, 1, {0, 1, 2, 2, 1, 0, 0, 1, 2, 2}},
        {3, 2, {0, 0, 2, 2, 1, 1, 0, 0, 2, 2}},
        {0, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TPool& pool = *Album->NewPool(0);
        pool.Load(0, "strip");
        pool.SetFrameDelay(0, c.delay);
        pool.GetSprite(0)->FrameMode = c.mode;
        std::vector<int32_t> drawn;
        for (size_t tick = 0; tick < c.drawn.size(); ++tick) {
            drawn.push_back(pool.GetSprite(0)->Frame);
            pool.Animate();
        }
        EXPECT_EQ(drawn, c.drawn) << "mode " << c.mode;
    }
}

TEST_F(FrameCycleTest, AOneFrameToonStaysOnFrameZeroInEveryMode) {
    for (const int32_t mode : {1, 2, 3}) {
        TPool& pool = *Album->NewPool(0);
        pool.Load(0, "red");
        pool.SetFrameDelay(0, 1);
        pool.GetSprite(0)->FrameMode = mode;
        for (int32_t tick = 0; tick < 5; ++tick) {
            pool.Animate();
            EXPECT_EQ(pool.GetSprite(0)->Frame, 0) << "mode " << mode;
        }
    }
}

// A frame number the toon lacks must never be read; such a frame draws nothing.
TEST_F(FrameCycleTest, AFrameOutsideTheToonOrAToonWithoutFramesDrawsNothing) {
    TBitmap picture(4, 4);
    Paint(picture, clRed, false);
    Album->AddToon("frameless", picture, 0, 1, 1, 4, 4, 0, clBlack);
    for (const int32_t mode : {1, 2, 3}) {
        TPool& pool = *Album->NewPool(0);
        Launch(pool, 0, "frameless", 20, 2, 0, 0);
        pool.SetFrameDelay(0, 1);
        pool.GetSprite(0)->FrameMode = mode;
        for (int32_t tick = 0; tick < 4; ++tick)
            pool.Animate();
        EXPECT_EQ(Album->Work->Pixel(21, 3), BackgroundAt(21, 3)) << "mode " << mode;
    }

    TPool& pool = *Album->NewPool(0);
    Launch(pool, 0, "strip", 8, 8, 0, 0);
    pool.Animate();
    TSprite& s = *pool.GetSprite(0);
    for (const int32_t frame : {7, -1, INT_MAX}) {
        s.Frame = frame;
        s.FrameDelay = 0;
        pool.Animate();
        EXPECT_EQ(Album->Work->Pixel(9, 9), BackgroundAt(9, 9)) << "frame " << frame;
    }
    s.Frame = INT_MAX;
    s.FrameDelay = 1;
    pool.Animate(); // loops forward past the last frame: back to frame 0
    EXPECT_EQ(s.Frame, 0);
}

// ---------------------------------------------------------------- trail mode

namespace {

// A pool whose leader in slot 0 stands at (100, 200) with the trail started; its sprites
// have no toon and fly freely.
class TrailTest : public FrameCycleTest {
  protected:
    void SetUp() override {
        FrameCycleTest::SetUp();
        Pool = Album->NewPool(3);
        for (int32_t i = 0; i <= 3; ++i) {
            Pool->NewSprite(i, 0);
            Pool->SetEdges(i, EdgeFree);
        }
        Pool->MoveTo(0, 100, 200);
        Pool->Animate();
        Pool->StartTrail();
    }
    TPool* Pool = nullptr;
};

} // namespace

TEST_F(TrailTest, FollowersTakeTheLeadersNewestPlacePlusTheirOffset) {
    for (const TTrailPoint& p : Pool->TrailRing) {
        ASSERT_EQ(p.X, 100);
        ASSERT_EQ(p.Y, 200);
    }
    EXPECT_EQ(Pool->Trail, 1);
    Pool->SetFollow(1, 10, -5, false);
    Pool->SetActive(2, false);             // placed all the same
    Pool->SetFollow(2, 2.5f, 3.5f, false); // rounded halves to even
    Pool->SetSpeed(0, 1, -2);
    Pool->Animate();
    EXPECT_EQ(Pool->TrailCursor, 1);
    const TSprite& f = *Pool->GetSprite(1);
    EXPECT_EQ(f.X, 111);
    EXPECT_EQ(f.Y, 193);
    EXPECT_EQ(Pool->GetX(1), 0); // its exact position is not used
    EXPECT_EQ(Pool->GetSprite(2)->X, 103);
    EXPECT_EQ(Pool->GetSprite(2)->Y, 202);
}

TEST_F(TrailTest, TurningFollowersStandAheadOfTheLeadersHeading) {
    struct Case {
        float vx, vy;
        int32_t dx, dy;
    };
    const Case cases[] = {{1, 0, 10, 0}, {0, -1, 0, -10}, {-1, 0, -10, 0}};
    Pool->SetFollow(1, 10, 99, true);
    for (const Case& c : cases) {
        Pool->SetSpeed(0, c.vx, c.vy);
        Pool->Animate();
        const TSprite& leader = *Pool->GetSprite(0);
        const TSprite& f = *Pool->GetSprite(1);
        EXPECT_EQ(f.X - leader.X, c.dx) << "heading of " << c.vx << ", " << c.vy;
        EXPECT_EQ(f.Y - leader.Y, c.dy) << "heading of " << c.vx << ", " << c.vy;
    }
}

// The lag is a plain field an owner may set to anything; the ring position must stay in
// 0..255 for every value.
TEST_F(TrailTest, TrailPositionOfAnyLagStaysInTheRing) {
    for (int32_t i = 0; i < 256; ++i)
        Pool->TrailRing[size_t(i)] = {i, 1000 + i};
    Pool->TrailCursor = 5;
    Pool->SetActive(0, false); // the ring stays as written
    struct Case {
        int32_t lag, position;
    };
    const Case cases[] = {{0, 5},     {5, 0},     {6, 255},     {-1, 6},
                          {300, 217}, {-300, 49}, {INT_MIN, 5}, {INT_MAX, 6}};
    for (const Case& c : cases) {
        Pool->GetSprite(1)->FollowLag = c.lag;
        Pool->Animate();
        EXPECT_EQ(Pool->GetSprite(1)->X, c.position) << "lag " << c.lag;
        EXPECT_EQ(Pool->GetSprite(1)->Y, 1000 + c.position) << "lag " << c.lag;
    }
}

TEST_F(TrailTest, ACursorSetOutsideTheRingStartsOver) {
    for (const int32_t cursor : {-4, 255, 300}) {
        Pool->TrailCursor = cursor;
        Pool->Animate();
        EXPECT_EQ(Pool->TrailCursor, 0) << "cursor " << cursor;
    }
}

TEST_F(FrameCycleTest, StartTrailWithoutALeaderKeepsTheRing) {
    TPool& pool = *Album->NewPool(2);
    pool.TrailRing[17] = {3, 4};
    pool.TrailCursor = 9;
    pool.StartTrail();
    EXPECT_EQ(pool.Trail, 1);
    EXPECT_EQ(pool.TrailCursor, 0);
    EXPECT_EQ(pool.TrailRing[17].X, 3);
    EXPECT_EQ(pool.TrailRing[0].X, 0);
}
