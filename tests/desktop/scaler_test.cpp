/*
 * Checks where a scene is placed in an output and which pixels the scaler then writes there, in
 * whole factors and in fitted scaling. The helpers build source images from seeded noise or one
 * colour and configure a scaler with the place computed for the same sizes and mode. The tests
 * then count output pixels that differ from a value computed in the test or from a second,
 * complete scaling. Outputs start out in a known colour, so a pixel left unwritten can be told
 * from one that was written.
 */
#include "desktop/present/scaler.h"

#include <QImage>
#include <gtest/gtest.h>

#include <random>

using Uoskeva::PlaceScene;
using Uoskeva::TScaleMode;
using Uoskeva::TScaler;
using Uoskeva::TViewPixels;

namespace {

constexpr QRgb Marker = 0xff123456;

// The fixed seed gives the same pixels on every run, so a failure can be repeated. Alpha is set to
// 0xff because pixel() reads an RGB32 image as opaque, and comparisons cover the whole QRgb value.
QImage Noise(QSize size, uint32_t seed) {
    QImage image(size, QImage::Format_RGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    return image;
}

QImage Filled(QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The mode goes to both PlaceScene and Configure; the two must agree, or the place would not suit
// the way of scaling.
TScaler ScalerFor(QSize scene, QSize target, TScaleMode mode) {
    TScaler scaler;
    scaler.Configure(scene, PlaceScene(scene, target, mode), mode);
    return scaler;
}

} // namespace

TEST(PlaceScene, WholeFactorsFitCentredAndFitKeepsTheAspect) {
    const QSize scene(605, 386);
    struct Case {
        QSize target;
        TScaleMode mode;
        QRect expected;
    };
    // At 1920x1080 the width allows factor 3 but the height only 2, giving 1210x772 with margins
    // 710 / 2 = 355 and 308 / 2 = 154. Fitted, the height decides: 605 * 1080 / 386 is about
    // 1692.7, rounded to 1693. Odd margins round towards zero, so 600 - 605 = -5 gives a left edge
    // of -2.
    const Case cases[] = {
        {{1920, 1080}, TScaleMode::Whole, {355, 154, 1210, 772}},
        {{3840, 2160}, TScaleMode::Whole, {407, 115, 3025, 1930}},
        {{605, 386}, TScaleMode::Whole, {0, 0, 605, 386}},
        // Smaller than the scene: factor 1, cut equally on both sides.
        {{600, 380}, TScaleMode::Whole, {-2, -3, 605, 386}},
        {{1920, 1080}, TScaleMode::Fit, {113, 0, 1693, 1080}},
        {{1210, 2000}, TScaleMode::Fit, {0, 614, 1210, 772}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceScene(scene, c.target, c.mode), c.expected)
            << c.target.width() << "x" << c.target.height();
}

// Every scene pixel becomes a k x k block of its own colour, and the border stays black; an
// area that starts and ends inside blocks (a shared segment's) gets the same pixels.
TEST(Scaler, WholeFactorsMakeExactBlocksOnBlack) {
    const QSize scene(13, 7);
    const QImage source = Noise(scene, 1);
    for (const int k : {2, 3, 4, 5, 7}) {
        // The 10 spare columns are fewer than the scene's 13, so the width holds the factor at k,
        // although the 7 spare rows would allow k + 1. They also leave a border on all four sides.
        const QSize outputSize = scene * k + QSize(10, 7);
        QImage output = Filled(outputSize, 0xff000000);
        const TScaler scaler = ScalerFor(scene, outputSize, TScaleMode::Whole);
        // Stops here on a mismatch, as the expected pixels and the areas below are all computed
        // from k.
        ASSERT_EQ(scaler.Factor(), k);
        scaler.Scale(source, source.rect(), output);
        const QRect place = scaler.Placement();
        const auto want = [&](int x, int y) -> QRgb {
            return place.contains(x, y)
                       ? source.pixel((x - place.left()) / k, (y - place.top()) / k)
                       : 0xff000000;
        };
        int wrong = 0;
        for (int y = 0; y < outputSize.height(); ++y)
            for (int x = 0; x < outputSize.width(); ++x)
                wrong += output.pixel(x, y) != want(x, y);
        EXPECT_EQ(wrong, 0) << "factor " << k;

        // Offsets are from the place's corner. With k = 3 the first area covers columns 1 to 19,
        // from inside block 0 to inside block 6; the second is just the last column of block 0;
        // the third covers columns 7 to 33, ending on the first column of block 11.
        for (const QRect& area : {QRect(place.left() + 1, place.top() + 1, 6 * k + 1, k + 1),
                                  QRect(place.left() + k - 1, place.top(), 1, 2),
                                  QRect(place.left() + 2 * k + 1, place.top() + 3, 9 * k, 3)}) {
            // A fresh marker image makes a pixel that ScaleArea skips show up as wrong; only
            // pixels inside the area are compared.
            QImage part = Filled(outputSize, Marker);
            scaler.ScaleArea(source, area, TViewPixels::Of(part));
            int wrongInArea = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    wrongInArea += part.pixel(x, y) != want(x, y);
            EXPECT_EQ(wrongInArea, 0) << "factor " << k << ", area from " << area.left();
        }
    }
}

TEST(Scaler, FitFillsItsPlaceWithoutGaps) {
    const QSize scene(605, 386), outputSize(1920, 1080);
    QImage output = Filled(outputSize, 0xff000000);
    const TScaler scaler = ScalerFor(scene, outputSize, TScaleMode::Fit);
    // Blending equal colours gives the same colour, so any other value inside the place is a gap
    // or a mix with the border.
    scaler.Scale(Filled(scene, 0xffc08040), QRect(QPoint(), scene), output);
    const QRect place = scaler.Placement();
    int wrong = 0;
    for (int y = 0; y < outputSize.height(); ++y)
        for (int x = 0; x < outputSize.width(); ++x)
            wrong += output.pixel(x, y) != (place.contains(x, y) ? 0xffc08040 : 0xff000000);
    EXPECT_EQ(wrong, 0);
    // The tolerance is the change in aspect that one pixel of width makes.
    EXPECT_NEAR(double(place.width()) / place.height(), 605.0 / 386.0, 1.0 / place.height());
}

// Sample centres meet: a black and a white pixel doubled give black, a quarter, three
// quarters, white.
TEST(Scaler, FitBlendsBilinearly) {
    QImage source(2, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, 0xff000000);
    source.setPixel(1, 0, 0xffffffff);
    QImage output = Filled({4, 1}, Marker);
    TScaler scaler;
    // Output centres fall at source positions (x + 0.5) / 2 - 0.5, that is -0.25, 0.25, 0.75 and
    // 1.25. The outer two are held to the end pixels; the inner ones give 63.75 and 191.25,
    // expected rounded down.
    scaler.Configure(source.size(), QRect(0, 0, 4, 1), TScaleMode::Fit);
    scaler.Scale(source, source.rect(), output);
    EXPECT_EQ(qRed(output.pixel(0, 0)), 0);
    EXPECT_EQ(qRed(output.pixel(1, 0)), 63);
    EXPECT_EQ(qRed(output.pixel(2, 0)), 191);
    EXPECT_EQ(qRed(output.pixel(3, 0)), 255);
}

// Re-scaling only what changed gives the pixels a scaling of the whole new scene gives,
// filtered edges of the rectangle included, and leaves every other output pixel alone.
TEST(Scaler, ChangedRectanglesRescaleExactlyAndNothingElse) {
    const QSize scene(61, 38);
    // Two opposite corners, an inner rectangle and a single column of full height, so that
    // filtering is tried both at the scene's edges and between changed and unchanged pixels.
    const QRect changes[] = {{0, 0, 5, 4}, {20, 11, 9, 7}, {56, 30, 5, 8}, {30, 0, 1, 38}};
    for (const TScaleMode mode : {TScaleMode::Whole, TScaleMode::Fit})
        for (const QSize outputSize : {QSize(192, 108), QSize(250, 90), QSize(200, 200)}) {
            const TScaler scaler = ScalerFor(scene, outputSize, mode);
            QImage before = Noise(scene, 2);
            QImage output = Filled(outputSize, Marker);
            scaler.Scale(before, before.rect(), output);
            for (const QRect& change : changes) {
                QImage after = before.copy();
                const QImage patch = Noise(change.size(), 3);
                for (int y = 0; y < change.height(); ++y)
                    for (int x = 0; x < change.width(); ++x)
                        after.setPixel(change.left() + x, change.top() + y, patch.pixel(x, y));

                QImage partial = output.copy();
                const QRect touched = scaler.Scale(after, change, partial);
                // Starts from the same marker as the first output, so the border compares equal
                // when neither scaling writes to it.
                QImage whole = Filled(outputSize, Marker);
                scaler.Scale(after, after.rect(), whole);
                int wrong = 0, outsideTouched = 0;
                for (int y = 0; y < outputSize.height(); ++y)
                    for (int x = 0; x < outputSize.width(); ++x) {
                        wrong += partial.pixel(x, y) != whole.pixel(x, y);
                        if (!touched.contains(x, y))
                            outsideTouched += partial.pixel(x, y) != output.pixel(x, y);
                    }
                EXPECT_EQ(wrong, 0) << int(mode) << " " << outputSize.width() << " at "
                                    << change.left() << "," << change.top();
                EXPECT_EQ(outsideTouched, 0);
                // The next change builds on this partly rescaled output, so the scene must move on
                // with it.
                output = partial;
                before = after;
            }
        }
}
