// The year on the tower: written in the picture's place and style for any year, standing in
// the skyline and exact on every frame of the flight, and the coming year of a countdown,
// on the countdown zone's clock.

#include "core/newyear/countdown_zone.h"
#include "core/options/apply_options.h"
#include "core/parts/pictures.h"
#include "core/parts/tower.h"
#include "core/parts/tower_year.h"
#include "show_under_test.h"

#include <sprites/tables.h>

#include <QDateTime>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using Sprites::TBitmap;
using Sprites::TRect;
using Uoskeva::YearBand;
using Uoskeva::YearDigits;

using TPixels = std::set<std::pair<int32_t, int32_t>>;

// The white pixels of the band placed at (Left, Top) in Bitmap, relative to the band.
TPixels WhiteInBand(const TBitmap& bitmap, int32_t left, int32_t top) {
    TPixels white;
    for (int32_t y = 0; y < YearBand.Height(); ++y)
        for (int32_t x = 0; x < YearBand.Width(); ++x)
            if (bitmap.Pixel(left + x, top + y) == Sprites::clWhite) white.emplace(x, y);
    return white;
}

TPixels YearAsLettered(int32_t year) {
    Uoskeva::TPictures pictures;
    Uoskeva::LetterTowerYear(pictures.Image11.Picture, year);
    return WhiteInBand(pictures.Image11.Picture, YearBand.Left, YearBand.Top);
}

// Digits drawn apart from each other make as many runs of lit columns as there are digits.
int32_t ColumnRuns(const TPixels& white) {
    std::set<int32_t> columns;
    for (const auto& [x, y] : white)
        columns.insert(x);
    int32_t runs = 0;
    int32_t previous = -2;
    for (const int32_t x : columns) {
        if (x != previous + 1) ++runs;
        previous = x;
    }
    return runs;
}

TEST(TowerYear, DigitsInWhiteFillTheBoxOfThePicturesYearAndNothingElseChanges) {
    const Uoskeva::TPictures original;
    for (const int32_t year : {1, 7, 42, 2027, 9999}) {
        SCOPED_TRACE(year);
        Uoskeva::TPictures pictures;
        TBitmap& tower = pictures.Image11.Picture;
        Uoskeva::LetterTowerYear(tower, year);

        TRect lit;
        int32_t changedOutside = 0;
        for (int32_t y = 0; y < tower.Height(); ++y)
            for (int32_t x = 0; x < tower.Width(); ++x) {
                const Sprites::TColor pixel = tower.Pixel(x, y);
                const TRect at = Sprites::Bounds(x, y, 1, 1);
                TRect inBand;
                if (!Sprites::IntersectRect(inBand, at, YearBand)) {
                    changedOutside += pixel != original.Image11.Picture.Pixel(x, y) ? 1 : 0;
                    continue;
                }
                ASSERT_TRUE(pixel == Sprites::clWhite || pixel == Sprites::clBlack);
                if (pixel == Sprites::clWhite) Sprites::UnionRect(lit, lit, at);
            }
        EXPECT_EQ(changedOutside, 0);
        TRect inDigits;
        ASSERT_TRUE(Sprites::IntersectRect(inDigits, lit, YearDigits));
        EXPECT_EQ(inDigits, lit) << "white outside the digits' box";
        EXPECT_GE(lit.Height(), YearDigits.Height() - 1);
        EXPECT_LE(std::abs((lit.Left - YearDigits.Left) - (YearDigits.Right - lit.Right)), 1)
            << "centred";
        EXPECT_EQ(ColumnRuns(YearAsLettered(year)), int32_t(std::to_string(year).size()));
    }
    EXPECT_NE(YearAsLettered(2027), YearAsLettered(2028));
    EXPECT_NE(YearAsLettered(2027),
              WhiteInBand(original.Image11.Picture, YearBand.Left, YearBand.Top));
}

class TowerYearTest : public TSeededShowTest {
  protected:
    TowerYearTest() : TSeededShowTest(1001) {}

    TPixels InScene(int32_t towerX, int32_t towerY) const {
        return WhiteInBand(*Show->Album()->Work, towerX + YearBand.Left, towerY + YearBand.Top);
    }
    TPixels Standing() const {
        Show->PaintScene();
        return InScene(Show->Tower().X(), Show->Tower().Y());
    }
};

// Standing, on frames all through the flight while the band is in the scene, and landed.
TEST_F(TowerYearTest, TheYearStandsInTheSkylineAndFliesWithTheTower) {
    Show->ShowYear(2027);
    const TPixels year = YearAsLettered(2027);
    EXPECT_EQ(Standing(), year);

    Show->StartSurprise();
    int32_t framesSeen = 0;
    for (int32_t tick = 1; tick < 4000 && Show->Tower().Pool().State != 0; ++tick) {
        Show->TowerStep();
        const int32_t y = Show->Tower().Pool().GetY(0);
        const bool bandInScene =
            y + YearBand.Top >= 0 && y + YearBand.Bottom <= Show->Album()->GetHeight();
        if (tick % 37 != 0 || !bandInScene || Show->Tower().Pool().State == 0) continue;
        EXPECT_EQ(InScene(Show->Tower().Pool().GetX(0), y), year) << "tick " << tick;
        ++framesSeen;
    }
    EXPECT_EQ(Show->Tower().Pool().State, 0) << "landed";
    EXPECT_GT(framesSeen, 20);
    EXPECT_EQ(Standing(), year);
}

TEST_F(TowerYearTest, ACountdownShowsTheComingYearOnItsZonesClock) {
    // 20:00 on New Year's Eve in London is already 5 in the morning of 1 January in Tokyo.
    const int64_t now = QDateTime(QDate(2026, 12, 31), QTime(20, 0), Qt::UTC).toMSecsSinceEpoch();
    Uoskeva::TShowOptions options;
    options.Countdown = true;
    options.Zone = Uoskeva::ReadTimeZone("Asia/Tokyo");
    Uoskeva::ApplyYearOption(*Show, options, now);
    EXPECT_EQ(Standing(), YearAsLettered(2028));

    options.Zone = Uoskeva::ReadTimeZone("Europe/London");
    Uoskeva::ApplyYearOption(*Show, options, now);
    EXPECT_EQ(Standing(), YearAsLettered(2027));

    options.Year = 1999; // given, it wins over the countdown's
    Uoskeva::ApplyYearOption(*Show, options, now);
    EXPECT_EQ(Standing(), YearAsLettered(1999));

    // Without the countdown or a year, the tower keeps the year it has.
    Uoskeva::ApplyYearOption(*Show, Uoskeva::TShowOptions{}, now);
    EXPECT_EQ(Standing(), YearAsLettered(1999));
}

// 9999 is the last year --year takes, and the last the countdown writes: a countdown to the
// New Year of 10000 leaves the tower with the year it has.
TEST_F(TowerYearTest, ACountdownWritesNoYearPastTheLastOneTheOptionTakes) {
    const auto eve = [](int year) {
        return QDateTime(QDate(year, 12, 31), QTime(20, 0), Qt::UTC).toMSecsSinceEpoch();
    };
    Uoskeva::TShowOptions options;
    options.Countdown = true;
    options.Zone = Uoskeva::ReadTimeZone("UTC");
    const TPixels own = Standing();

    Uoskeva::ApplyYearOption(*Show, options, eve(9999));
    EXPECT_EQ(Standing(), own);

    Uoskeva::ApplyYearOption(*Show, options, eve(9998));
    EXPECT_EQ(Standing(), YearAsLettered(9999));
    Uoskeva::ApplyYearOption(*Show, options, eve(9999));
    EXPECT_EQ(Standing(), YearAsLettered(9999));
}

} // namespace
