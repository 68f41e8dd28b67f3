#include "form.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using Uoskeva::TForm1;

// On a screen of scale factor 2 every scene pixel must become a 2 x 2 block of one colour:
// pixel art stays crisp, never blurred by a smoothing filter.
TEST(HighDpi, SceneIsScaledByWholePixelsWithoutBlur) {
    TForm1 form;
    form.Timer1.SetEnabled(false);
    form.Timer2.SetEnabled(false);
    form.PaintBox1Paint();
    const QImage& scene = form.Show.Scene.Canvas().Bitmap().Image();

    QImage doubled(form.PaintBox1.size() * 2, QImage::Format_RGB32);
    doubled.setDevicePixelRatio(2);
    form.PaintBox1.render(&doubled);

    int differing = 0;
    for (int y = 0; y < scene.height(); y += 7)
        for (int x = 0; x < scene.width(); x += 5) {
            const QRgb want = scene.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    differing += doubled.pixel(2 * x + dx, 2 * y + dy) != want;
        }
    EXPECT_EQ(differing, 0);
}
