// Where the scene's view lies in a screen saver's host window: up to a 4K screen all of it, a
// larger window bounded, centred and in its own proportions.

#include "desktop/present/screensaver.h"

#include <gtest/gtest.h>

namespace {

using Uoskeva::ViewPlaceIn;

constexpr int64_t FourK = int64_t{3840} * 2160;

int64_t Pixels(const QRect& r) {
    return int64_t{r.width()} * r.height();
}

TEST(ScreenSaverPlace, WindowsUpTo4KAreCoveredWhole) {
    for (const QSize host :
         {QSize(1, 1), QSize(800, 500), QSize(3840, 2160), QSize(32767, 1), QSize(2560, 3240)})
        EXPECT_EQ(ViewPlaceIn(host), QRect(QPoint(0, 0), host))
            << host.width() << "x" << host.height();
}

TEST(ScreenSaverPlace, AHugeWindowGetsTheLargestCentredPartWithinTheBound) {
    for (const QSize host : {QSize(32767, 32767), QSize(3841, 2160), QSize(32767, 2000)}) {
        const QRect place = ViewPlaceIn(host);
        const std::string name = std::to_string(host.width()) + "x" + std::to_string(host.height());
        EXPECT_LE(Pixels(place), FourK) << name;
        EXPECT_GE(Pixels(place), FourK * 99 / 100) << name;
        const double aspect = double(place.width()) / place.height();
        EXPECT_NEAR(aspect / (double(host.width()) / host.height()), 1.0, 0.002) << name;
        EXPECT_LE(std::abs(place.left() - (host.width() - place.right() - 1)), 1) << name;
        EXPECT_LE(std::abs(place.top() - (host.height() - place.bottom() - 1)), 1) << name;
    }
}

} // namespace
