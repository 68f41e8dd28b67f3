#include "desktop/form.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <sprites/qt/image.h>

#include <cmath>

using Uoskeva::TForm1;

namespace {

// Scene pixels that do not become one Factor x Factor block of their own colour in Shown.
int32_t BlurredPixels(const QImage& scene, const QImage& shown, int32_t factor) {
    int32_t differing = 0;
    for (int y = 0; y < scene.height(); y += 7)
        for (int x = 0; x < scene.width(); x += 5) {
            const QRgb want = scene.pixel(x, y);
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    differing += shown.pixel(factor * x + dx, factor * y + dy) != want;
        }
    return differing;
}

} // namespace

// On a screen of 1.5 the program's rounding makes the factor 2, and every scene pixel becomes
// a 2 x 2 block of one colour: pixel art stays crisp, never blurred by a fractional scale.
TEST(HighDpi, AScreenOfOneAndAHalfShowsTheSceneByWholePixels) {
    TForm1 form;
    form.Timer1.SetEnabled(false);
    form.Timer2.SetEnabled(false);
    form.PaintBox1Paint();
    EXPECT_EQ(form.devicePixelRatioF(), 2.0) << "the screen's 1.5 rounded to a whole factor";

    const QImage scene = Sprites::QtPlatform::ImageOf(form.Show.Scene().Canvas().Bitmap());
    const QImage shown = form.PaintBox1.grab().toImage();
    ASSERT_EQ(shown.size(), scene.size() * 2);
    EXPECT_EQ(BlurredPixels(scene, shown.convertToFormat(QImage::Format_RGB32), 2), 0);
}
