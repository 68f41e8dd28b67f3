// What a recording hands its encoder: the part of each frame that changed, and the YUV of a
// picture converted a changed rectangle at a time, which must equal the picture converted
// whole.

#include "recording/ffmpeg/yuv_picture.h"
#include "recording/frame_picture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using Uoskeva::TScaleMode;
using Uoskeva::Record::TFramePicture;
using Uoskeva::Record::TPictureArea;
using Uoskeva::Record::TYuvPicture;
using Uoskeva::Record::TYuvPlanes;

// Y, U and V planes of a picture, with strides wider than the rows, as the encoder's are.
struct TPlanes {
    TPlanes(int32_t width, int32_t height)
        : LumaStride(width + 5), ChromaStride((width + 1) / 2 + 3),
          Luma(static_cast<size_t>(LumaStride) * height, 0),
          U(static_cast<size_t>(ChromaStride) * ((height + 1) / 2), 0), V(U) {}
    TYuvPlanes View() {
        return {{Luma.data(), U.data(), V.data()}, {LumaStride, ChromaStride, ChromaStride}};
    }
    bool operator==(const TPlanes&) const = default;

    int LumaStride;
    int ChromaStride;
    std::vector<uint8_t> Luma, U, V;
};

struct TPixels {
    TPixels(int32_t width, int32_t height)
        : Width(width), Height(height), Words(static_cast<size_t>(width) * height) {}
    uint32_t& At(int32_t x, int32_t y) { return Words[static_cast<size_t>(y) * Width + x]; }
    TPlanes Converted() {
        TPlanes planes(Width, Height);
        TYuvPicture(Width, Height).Convert(Words.data(), Width * 4, {}, planes.View());
        return planes;
    }

    int32_t Width, Height;
    std::vector<uint32_t> Words;
};

TEST(RecordedPicture, KnownColoursGetBt601LimitedRangeValues) {
    struct Case {
        uint32_t Rgb;
        uint8_t Y, U, V;
    };
    // Within one step of the standard's exact values (green: 144.6).
    const Case cases[] = {{0xff000000, 16, 128, 128}, {0xffffffff, 235, 128, 128},
                          {0xffff0000, 82, 90, 240},  {0xff00ff00, 144, 54, 34},
                          {0xff0000ff, 41, 240, 110}, {0xff808080, 126, 128, 128}};
    for (const Case& c : cases) {
        TPixels pixels(3, 3); // odd sides: the last column and row repeat their edge
        std::fill(pixels.Words.begin(), pixels.Words.end(), c.Rgb);
        const TPlanes planes = pixels.Converted();
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(planes.Luma[y * planes.LumaStride + x], c.Y) << std::hex << c.Rgb;
        for (int i : {0, 1, planes.ChromaStride, planes.ChromaStride + 1}) {
            EXPECT_EQ(planes.U[i], c.U) << std::hex << c.Rgb;
            EXPECT_EQ(planes.V[i], c.V) << std::hex << c.Rgb;
        }
    }
}

// HD pictures, from 720 rows on, take BT.709's matrix, as players assume of them.
TEST(RecordedPicture, HdPicturesGetBt709LimitedRangeValues) {
    struct Case {
        uint32_t Rgb;
        int Y, U, V;
    };
    // The standard's values, rounded; the fixed point may be one step off.
    const Case cases[] = {{0xff000000, 16, 128, 128}, {0xffffffff, 235, 128, 128},
                          {0xffff0000, 63, 102, 240}, {0xff00ff00, 173, 42, 26},
                          {0xff0000ff, 32, 240, 118}, {0xff808080, 126, 128, 128}};
    for (const int32_t height : {719, 720}) {
        for (const Case& c : cases) {
            TPixels pixels(3, height);
            std::fill(pixels.Words.begin(), pixels.Words.end(), c.Rgb);
            const TPlanes planes = pixels.Converted();
            const int y = planes.Luma[planes.LumaStride + 1], u = planes.U[1], v = planes.V[1];
            const bool near =
                std::abs(y - c.Y) <= 1 && std::abs(u - c.U) <= 1 && std::abs(v - c.V) <= 1;
            // Below 720 rows the matrix is BT.601's, which differs for every colour but greys.
            const bool grey = c.U == 128;
            EXPECT_EQ(near, height == 720 || grey)
                << std::hex << c.Rgb << std::dec << " at " << height << " rows: " << y << ", " << u
                << ", " << v;
        }
    }
}

TEST(RecordedPicture, ChromaIsTheRoundedMeanOfEachBlock) {
    TPixels pixels(2, 2);
    pixels.Words = {0xff000000, 0xffff0000, 0xff000000, 0xff000000}; // a quarter red
    const TPlanes planes = pixels.Converted();
    // The block's mean is (64, 0, 0): U 128 + (128 - 38 * 64) / 256 rounded down, V 128 + 28.
    EXPECT_EQ(planes.U[0], 119);
    EXPECT_EQ(planes.V[0], 156);
}

// Changed rectangles of every parity, at the edges and inside, on pictures of odd and even
// sides: converting only the rectangle gives the planes of converting the whole picture.
TEST(RecordedPicture, ARectangleConvertedAgainEqualsTheWholePictureConverted) {
    std::mt19937 random(20251231);
    for (const auto& [width, height] : {std::pair{37, 23}, {38, 24}, {1, 1}, {64, 5}}) {
        TPixels pixels(width, height);
        for (uint32_t& p : pixels.Words)
            p = 0xff000000 | (random() & 0xffffff);
        TPlanes incremental(width, height);
        TYuvPicture picture(width, height);
        picture.Convert(pixels.Words.data(), width * 4, {}, incremental.View());
        for (int round = 0; round < 40; ++round) {
            std::uniform_int_distribution<int32_t> column(0, width - 1), row(0, height - 1);
            const int32_t x = column(random), y = row(random);
            const TPictureArea changed{x, y, std::uniform_int_distribution(1, width - x)(random),
                                       std::uniform_int_distribution(1, height - y)(random)};
            for (int32_t b = changed.Y; b < changed.Y + changed.Height; ++b)
                for (int32_t a = changed.X; a < changed.X + changed.Width; ++a)
                    pixels.At(a, b) = 0xff000000 | (random() & 0xffffff);
            picture.Convert(pixels.Words.data(), width * 4, changed, incremental.View());
            ASSERT_EQ(incremental, pixels.Converted())
                << width << " x " << height << ", changed " << changed.X << "," << changed.Y << " "
                << changed.Width << " x " << changed.Height;
        }
    }
}

QImage Scene(QSize size) {
    QImage scene(size, QImage::Format_RGB32);
    scene.fill(0xff102030);
    return scene;
}

TEST(RecordedPicture, AFrameSaysWhichPartOfItChanged) {
    const QSize sceneSize(40, 30);
    QImage scene = Scene(sceneSize);
    // By a whole factor of 3, centred in 130 x 100: the scene lands at (5, 5).
    TFramePicture scaled(sceneSize, {130, 100}, TScaleMode::Whole);
    TFramePicture bare(sceneSize, {}, TScaleMode::Whole);
    EXPECT_EQ(scaled.Of(scene).Changed, QRect(0, 0, 130, 100));
    EXPECT_EQ(bare.Of(scene).Changed, QRect(0, 0, 40, 30));
    EXPECT_TRUE(scaled.Of(scene).Changed.isEmpty());
    EXPECT_TRUE(bare.Of(scene).Changed.isEmpty());

    scene.setPixel(7, 4, 0xffffffff);
    scene.setPixel(2, 9, 0xffffffff);
    EXPECT_EQ(bare.Of(scene).Changed, QRect(QPoint(2, 4), QPoint(7, 9)));
    const TFramePicture::TFrame frame = scaled.Of(scene);
    EXPECT_EQ(frame.Changed,
              QRect(QPoint(5 + 2 * 3, 5 + 4 * 3), QPoint(5 + 8 * 3 - 1, 5 + 10 * 3 - 1)));
    EXPECT_EQ(frame.Image.pixel(5 + 7 * 3 + 2, 5 + 4 * 3 + 2), 0xffffffff);

    // A change back is a change too, and one at the last column is found from the right.
    scene.setPixel(7, 4, 0xff102030);
    scene.setPixel(39, 4, 0xff0000ff);
    EXPECT_EQ(bare.Of(scene).Changed, QRect(QPoint(7, 4), QPoint(39, 4)));
}

// A few pixels changed anywhere, across the runs the rows are compared in: the changed area is
// exactly the rectangle around them.
TEST(RecordedPicture, TheChangedAreaIsTheBoundsOfTheChangedPixels) {
    std::mt19937 random(7);
    const QSize sceneSize(70, 20);
    QImage scene = Scene(sceneSize);
    TFramePicture bare(sceneSize, {}, TScaleMode::Whole);
    bare.Of(scene);
    for (int round = 0; round < 200; ++round) {
        QRect bounds;
        const int count = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < count; ++i) {
            const QPoint at(static_cast<int>(random() % 70), static_cast<int>(random() % 20));
            scene.setPixel(at, 0xff000000 | static_cast<uint32_t>(round * 4 + i + 1)); // new
            bounds |= QRect(at, QSize(1, 1));
        }
        ASSERT_EQ(bare.Of(scene).Changed, bounds) << "round " << round;
    }
}

} // namespace
