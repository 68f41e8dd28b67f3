#include <sprites/album.h>
#include <sprites/pool.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

using namespace Sprites;

namespace {

constexpr int32_t SceneWidth = 24;
constexpr int32_t SceneHeight = 16;

// Every pixel of the scene has its own colour, so a rectangle restored from the wrong place
// shows.
TColor BackgroundAt(int32_t x, int32_t y) {
    return RGB(uint8_t(10 * x + 1), uint8_t(15 * y + 1), 200);
}

void Fill(TBitmap& bitmap, TColor colour) {
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        for (int32_t x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixel(x, y, colour);
}

// A scene shown on a screen bitmap, with a solid red toon of 4 x 4.
class PoolTest : public testing::Test {
  protected:
    void SetUp() override {
        for (int32_t y = 0; y < SceneHeight; ++y)
            for (int32_t x = 0; x < SceneWidth; ++x)
                Graphic.SetPixel(x, y, BackgroundAt(x, y));
        Album = std::make_unique<TAlbum>(Screen.Canvas(), Graphic);
        TBitmap red(4, 4);
        Fill(red, clRed);
        Album->AddToon("Red", red, 1, 1, 1, 4, 4, 0, clBlack);
        Album->Paint(Album->GetRect());
    }

    // True when every pixel of R on Bitmap is Colour (or the background, with Colour
    // left out).
    static bool Holds(const TBitmap& bitmap, const TRect& r, const TColor* colour) {
        for (int32_t y = r.Top; y < r.Bottom; ++y)
            for (int32_t x = r.Left; x < r.Right; ++x)
                if (bitmap.Pixel(x, y) != (colour ? *colour : BackgroundAt(x, y))) return false;
        return true;
    }
    bool WorkAndScreenHold(const TRect& r, TColor colour) const {
        return Holds(*Album->Work, r, &colour) && Holds(Screen, r, &colour);
    }
    bool WorkAndScreenShowBackground(const TRect& r) const {
        return Holds(*Album->Work, r, nullptr) && Holds(Screen, r, nullptr);
    }

    // A red sprite drawn at (X, Y) by one frame cycle.
    TPool& PoolWithRedSpriteAt(int32_t x, int32_t y) {
        TPool& pool = *Album->NewPool(3);
        pool.Load(0, "red");
        pool.MoveTo(0, float(x), float(y));
        pool.Animate();
        return pool;
    }

    TBitmap Graphic{SceneWidth, SceneHeight};
    TBitmap Screen{SceneWidth, SceneHeight};
    std::unique_ptr<TAlbum> Album;
};

// The slots of the draw list from Head on; every Prev must point back.
std::vector<int32_t> DrawOrder(const TPool& pool) {
    std::vector<int32_t> order;
    const TSprite* prev = nullptr;
    for (const TSprite* s = pool.Head; s != nullptr; s = s->Next) {
        EXPECT_EQ(s->Prev, prev) << "at slot " << s->Index;
        order.push_back(s->Index);
        prev = s;
    }
    return order;
}

} // namespace

// ---------------------------------------------------------------- slots

TEST_F(PoolTest, CountGivesSlotsZeroToCountAllEmpty) {
    for (const int32_t count : {-1, 0, 14}) {
        TPool& pool = *Album->NewPool(count);
        EXPECT_EQ(pool.Count, count);
        EXPECT_EQ(pool.Slots.size(), size_t(count + 1));
        EXPECT_EQ(pool.CountSprites(), 0);
        EXPECT_EQ(pool.Head, nullptr);
        EXPECT_EQ(pool.Album, Album.get());
        EXPECT_EQ(pool.Trail, 0);
        EXPECT_EQ(pool.State, 0);
    }
    EXPECT_EQ(Album->Pools.size(), 3u);
}

TEST_F(PoolTest, CountBelowMinusOneMakesAPoolWithoutSlotsNotANegativeTable) {
    for (const int32_t count : {-2, -7, INT_MIN}) {
        TPool& pool = *Album->NewPool(count);
        EXPECT_EQ(pool.Count, -1);
        EXPECT_TRUE(pool.Slots.empty());
        EXPECT_FALSE(pool.NewSprite(0, 0));
        EXPECT_EQ(pool.GetSprite(0), nullptr);
        pool.Animate();
    }
}

TEST_F(PoolTest, SlotsOutsideTheRangeHoldNothing) {
    TPool& pool = *Album->NewPool(2);
    EXPECT_FALSE(pool.NewSprite(-1, 0));
    EXPECT_FALSE(pool.NewSprite(3, 0));
    EXPECT_FALSE(pool.Load(3, "red"));
    EXPECT_EQ(pool.GetSprite(-1), nullptr);
    EXPECT_EQ(pool.GetSprite(3), nullptr);
    EXPECT_EQ(pool.GetSprite(INT_MIN), nullptr);
    EXPECT_EQ(pool.CountSprites(), 0);
}

TEST_F(PoolTest, NewSpriteMakesTheKindWithTheSceneAsLimitsButNoToon) {
    TPool& pool = *Album->NewPool(4);
    const TSpriteKind kinds[] = {TSpriteKind::Sprite, TSpriteKind::Ellipse, TSpriteKind::Wanderer,
                                 TSpriteKind::Ball};
    for (int32_t k = 0; k < 4; ++k) {
        ASSERT_TRUE(pool.NewSprite(k, k));
        const TSprite& s = *pool.GetSprite(k);
        EXPECT_EQ(s.Kind(), kinds[k]);
        EXPECT_EQ(s.Index, k);
        EXPECT_EQ(s.Limits, Rect(0, 0, SceneWidth, SceneHeight));
        EXPECT_EQ(s.Span, s.Limits);
        EXPECT_EQ(s.Toon, nullptr);
        EXPECT_TRUE(TestBit(SpriteFlag::Active, s.Flags));
        EXPECT_FALSE(TestBit(SpriteFlag::Shown, s.Flags));
    }
    EXPECT_EQ(pool.CountSprites(), 4);
}

TEST_F(PoolTest, NewSpriteOfAnUnknownKindLeavesTheSlot) {
    TPool& pool = *Album->NewPool(1);
    pool.NewSprite(0, 3);
    const TSprite* before = pool.GetSprite(0);
    EXPECT_FALSE(pool.NewSprite(0, 4));
    EXPECT_FALSE(pool.NewSprite(0, -1));
    EXPECT_EQ(pool.GetSprite(0), before);
    EXPECT_EQ(DrawOrder(pool), (std::vector<int32_t>{0}));
}

// ---------------------------------------------------------------- draw list

TEST_F(PoolTest, DrawListIsByDepthWithTheLaterLinkedFirstAmongEquals) {
    TPool& pool = *Album->NewPool(2);
    pool.NewSprite(0, 0); // A, depth 0
    pool.NewSprite(1, 0); // B, depth -1
    pool.SetDepth(1, -1);
    pool.NewSprite(2, 0); // C, depth 0
    EXPECT_EQ(DrawOrder(pool), (std::vector<int32_t>{1, 2, 0}));

    pool.SetDepth(0, 0); // equal depth: A still moves ahead of C
    EXPECT_EQ(DrawOrder(pool), (std::vector<int32_t>{1, 0, 2}));
    pool.SetDepth(1, 9);
    EXPECT_EQ(DrawOrder(pool), (std::vector<int32_t>{0, 2, 1}));
}

TEST_F(PoolTest, KillUnlinksFromTheHeadTheMiddleAndTheEnd) {
    TPool& pool = *Album->NewPool(3);
    for (int32_t i = 0; i < 4; ++i) {
        pool.NewSprite(i, 0);
        pool.SetDepth(i, i);
    }
    pool.Kill(2);
    EXPECT_EQ(DrawOrder(pool), (std::vector<int32_t>{0, 1, 3}));
    pool.Kill(0);
    EXPECT_EQ(DrawOrder(pool), (std::vector<int32_t>{1, 3}));
    pool.Kill(3);
    EXPECT_EQ(DrawOrder(pool), (std::vector<int32_t>{1}));
    pool.Kill(1);
    EXPECT_EQ(pool.Head, nullptr);
    EXPECT_EQ(pool.CountSprites(), 0);
    pool.Kill(1); // already empty
}

TEST_F(PoolTest, CopyKeepsThePlaceOfDepthZeroUntilSetDepth) {
    TPool& pool = *Album->NewPool(2);
    pool.NewSprite(0, 0);
    pool.SetDepth(0, -2);
    pool.NewSprite(1, 0);
    pool.SetDepth(1, 5);
    TPool& source = *Album->NewPool(0);
    source.NewSprite(0, 0);
    source.SetDepth(0, 7);

    pool.CopySprite(2, *source.GetSprite(0));
    EXPECT_EQ(pool.GetSprite(2)->Depth, 7);
    EXPECT_EQ(DrawOrder(pool), (std::vector<int32_t>{0, 2, 1}));
    pool.SetDepth(2, 7);
    EXPECT_EQ(DrawOrder(pool), (std::vector<int32_t>{0, 1, 2}));
}

// ---------------------------------------------------------------- toons

TEST_F(PoolTest, LoadMakesAShownSpriteOfTheToonAtTheOrigin) {
    TPool& pool = *Album->NewPool(1);
    ASSERT_TRUE(pool.Load(0, "RED"));
    const TSprite& s = *pool.GetSprite(0);
    EXPECT_EQ(s.Toon, Album->FindToon("red"));
    EXPECT_TRUE(TestBit(SpriteFlag::Active, s.Flags));
    EXPECT_TRUE(TestBit(SpriteFlag::Shown, s.Flags));
    EXPECT_TRUE(TestBit(SpriteFlag::NewToon, s.Flags));
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.PosX, 0.0f);
    EXPECT_EQ(s.PosY, 0.0f);
    EXPECT_EQ(s.HalfWidth, 2);
    EXPECT_EQ(s.Limits, Album->GetRect());
    // Wrapping edges let the frame leave the limits wholly before it wraps.
    EXPECT_EQ(s.Span, Rect(-4, -4, SceneWidth, SceneHeight));
}

TEST_F(PoolTest, LoadOfAnUnknownToonLeavesTheSlotAsItWas) {
    TPool& pool = *Album->NewPool(1);
    pool.Load(0, "red");
    const TSprite* before = pool.GetSprite(0);
    EXPECT_FALSE(pool.Load(0, "star1"));
    EXPECT_FALSE(pool.Load(1, "STAR1"));
    EXPECT_EQ(pool.GetSprite(0), before);
    EXPECT_EQ(pool.GetSprite(1), nullptr);
}

TEST_F(PoolTest, SetToonOfAnUnknownNameDetachesTheToonAndLeavesTheImage) {
    TPool& pool = PoolWithRedSpriteAt(4, 4);
    pool.SetToon(0, "nothing");
    EXPECT_EQ(pool.GetSprite(0)->Toon, nullptr);
    EXPECT_FALSE(TestBit(SpriteFlag::Shown, pool.GetSprite(0)->Flags));
    pool.SetSpeed(0, 3, 0);
    pool.Animate();
    pool.Animate();
    EXPECT_TRUE(WorkAndScreenHold(Rect(4, 4, 8, 8), clRed)); // neither erased nor redrawn
    EXPECT_TRUE(WorkAndScreenShowBackground(Rect(8, 4, 18, 8)));
    EXPECT_EQ(pool.CountSprites(), 1);
}

// ---------------------------------------------------------------- removal

TEST_F(PoolTest, KillOfAnUntracedSpriteRestoresTheBackgroundAtOnce) {
    TPool& pool = PoolWithRedSpriteAt(4, 4);
    ASSERT_TRUE(WorkAndScreenHold(Rect(4, 4, 8, 8), clRed));
    pool.Kill(0);
    EXPECT_TRUE(WorkAndScreenShowBackground(Rect(4, 4, 8, 8)));
    EXPECT_EQ(pool.GetSprite(0), nullptr);
}

TEST_F(PoolTest, KillOfATracedSpriteLeavesItsImage) {
    TPool& pool = PoolWithRedSpriteAt(4, 4);
    pool.SetTrace(0, true);
    pool.Kill(0);
    EXPECT_TRUE(WorkAndScreenHold(Rect(4, 4, 8, 8), clRed));
    EXPECT_EQ(pool.CountSprites(), 0);
}

TEST_F(PoolTest, NewSpriteOnAnOccupiedSlotErasesTheOldOne) {
    TPool& pool = PoolWithRedSpriteAt(4, 4);
    EXPECT_TRUE(pool.NewSprite(0, 0));
    EXPECT_TRUE(WorkAndScreenShowBackground(Rect(4, 4, 8, 8)));
    EXPECT_EQ(pool.GetSprite(0)->Toon, nullptr);
    EXPECT_EQ(DrawOrder(pool), (std::vector<int32_t>{0}));
}

TEST_F(PoolTest, EraseSpriteHidesAndRestoresWhateverItsFlags) {
    TPool& pool = PoolWithRedSpriteAt(4, 4);
    pool.SetTrace(0, true);
    pool.SetActive(0, false);
    pool.EraseSprite(0);
    EXPECT_TRUE(WorkAndScreenShowBackground(Rect(4, 4, 8, 8)));
    EXPECT_FALSE(TestBit(SpriteFlag::Shown, pool.GetSprite(0)->Flags));
    EXPECT_EQ(pool.GetSprite(0)->EraseRect, Rect(4, 4, 8, 8));
}

TEST_F(PoolTest, DestroyRestoresTheBackgroundUnderEverySpriteWithAToon) {
    TPool& pool = *Album->NewPool(3);
    const int32_t places[][2] = {{0, 0}, {6, 2}, {12, 8}};
    for (int32_t i = 0; i < 3; ++i) {
        pool.Load(i, "red");
        pool.MoveTo(i, float(places[i][0]), float(places[i][1]));
    }
    pool.NewSprite(3, 0); // no toon: nothing to restore
    pool.Animate();
    pool.SetTrace(0, true);
    pool.SetActive(1, false);
    pool.SetShown(2, false);
    Album->Pools.clear();
    EXPECT_TRUE(WorkAndScreenShowBackground(Album->GetRect()));
}

// ---------------------------------------------------------------- copies

TEST_F(PoolTest, CopyFromTakesTheStateAndTheKindButKeepsItsOwnSlot) {
    TPool& from = *Album->NewPool(4);
    from.NewSprite(4, 3);
    static_cast<TBall&>(*from.GetSprite(4)).BallTag = 0xBEEF;
    from.SetToon(4, "red");
    from.MoveTo(4, 7, 9);
    from.SetSpeed(4, 1.5f, -2);
    from.SetCountdown(4, 12);

    TPool& to = *Album->NewPool(1);
    to.CopyFrom(1, 4, from);
    const TSprite& copy = *to.GetSprite(1);
    EXPECT_EQ(copy.Kind(), TSpriteKind::Ball);
    EXPECT_EQ(static_cast<const TBall&>(copy).BallTag, 0xBEEFu);
    EXPECT_EQ(copy.Index, 1);
    EXPECT_EQ(copy.Toon, Album->FindToon("red"));
    EXPECT_EQ(to.GetX(1), 7);
    EXPECT_EQ(to.GetSpeedY(1), -2.0f);
    EXPECT_EQ(to.GetCountdown(1), 12);
    EXPECT_EQ(DrawOrder(to), (std::vector<int32_t>{1}));
}

TEST_F(PoolTest, CopyFromAnEmptyOrOutOfRangeSlotLeavesTheTarget) {
    TPool& from = *Album->NewPool(1);
    TPool& to = *Album->NewPool(1);
    to.NewSprite(0, 0);
    const TSprite* before = to.GetSprite(0);
    for (const int32_t source : {-1, 1, 2}) {
        to.CopyFrom(0, source, from);
        to.CopyFrom(1, source, from);
    }
    EXPECT_EQ(to.GetSprite(0), before);
    EXPECT_EQ(to.GetSprite(1), nullptr);
}

TEST_F(PoolTest, CopySpriteToASlotOutOfRangeIsANoOp) {
    TPool& pool = *Album->NewPool(1);
    pool.NewSprite(0, 0);
    const TSprite& source = *pool.GetSprite(0);
    for (const int32_t index : {-1, 2, INT_MAX, INT_MIN})
        pool.CopySprite(index, source);
    EXPECT_EQ(pool.CountSprites(), 1);
    EXPECT_EQ(pool.Slots.size(), 2u);
    EXPECT_EQ(DrawOrder(pool), (std::vector<int32_t>{0}));
}

// The slot's old sprite is the source: the copy must come out as from an equal sprite kept
// elsewhere, and the freed source must not be read.
TEST_F(PoolTest, CopySpriteOntoTheSlotThatHoldsItCopiesBeforeFreeing) {
    const auto build = [this](TPool& pool, int32_t index) {
        pool.NewSprite(index, 1);
        pool.SetToon(index, "red");
        pool.SetDepth(index, 3);
        pool.MoveTo(index, 5, 6);
        pool.SetSpeed(index, 2, -1);
        pool.SetTrace(index, true);
        static_cast<TEllipse&>(*pool.GetSprite(index)).RadiusX = 12.5f;
    };
    TPool& self = *Album->NewPool(2);
    TPool& other = *Album->NewPool(2);
    TPool& elsewhere = *Album->NewPool(0);
    for (TPool* p : {&self, &other}) {
        p->NewSprite(0, 0);
        p->SetDepth(0, -1);
        build(*p, 1);
        p->NewSprite(2, 0);
        p->SetDepth(2, 5);
    }
    build(elsewhere, 0);

    self.CopySprite(1, *self.GetSprite(1));
    other.CopySprite(1, *elsewhere.GetSprite(0));

    const auto& a = static_cast<const TEllipse&>(*self.GetSprite(1));
    const auto& b = static_cast<const TEllipse&>(*other.GetSprite(1));
    EXPECT_EQ(a.Kind(), TSpriteKind::Ellipse);
    EXPECT_EQ(a.RadiusX, b.RadiusX);
    EXPECT_EQ(a.Toon, b.Toon);
    EXPECT_EQ(a.Depth, 3);
    EXPECT_EQ(a.Flags, b.Flags);
    EXPECT_EQ(a.PosX, b.PosX);
    EXPECT_EQ(a.SpeedX, b.SpeedX);
    EXPECT_EQ(a.Index, 1);
    EXPECT_EQ(DrawOrder(self), DrawOrder(other));
    EXPECT_EQ(DrawOrder(self), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(self.CountSprites(), 3);
}
