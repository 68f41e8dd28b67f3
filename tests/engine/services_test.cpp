// Text and pictures come from the services a program installs: without them the engine draws
// no text and loads no picture, and never fails harder than that; with Qt's, a bitmap and a
// QImage share pixels without a copy.

#include <sprites/qt/image.h>
#include <sprites/qt/services.h>
#include <sprites/services.h>
#include <sprites/surface.h>

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Sprites;

namespace {

// Puts other services in place for one test and the test binary's own back after it.
class TServicesSwap {
  public:
    explicit TServicesSwap(std::unique_ptr<TPlatformServices> services)
        : Saved(InstallPlatformServices(std::move(services))) {}
    ~TServicesSwap() { InstallPlatformServices(std::move(Saved)); }
    TServicesSwap(const TServicesSwap&) = delete;
    TServicesSwap& operator=(const TServicesSwap&) = delete;

  private:
    std::unique_ptr<TPlatformServices> Saved;
};

// Every text is a 5 x 7 cell with its baseline 5 below the top; the glyph is one pixel at the
// pen's start on the baseline, so the test sees where the engine asked for it.
class TDotServices final : public TPlatformServices {
  public:
    TTextExtent MeasureText(const TFont&, const std::string& text) const override {
        return {text.empty() ? 0 : 5, 7, 5};
    }
    void DrawText(const TPixelView& pixels, int32_t x, int32_t baseline, const TFont& font,
                  const std::string&) const override {
        if (x >= 0 && x < pixels.Width && baseline >= 0 && baseline < pixels.Height)
            pixels.Bits[baseline * pixels.StrideWords + x] =
                0xFF000000u | uint32_t(GetRValue(font.Color)) << 16 |
                uint32_t(GetGValue(font.Color)) << 8 | GetBValue(font.Color);
    }
    std::optional<TPicture> DecodePicture(const std::string& path) const override {
        if (path != "two-by-one") return std::nullopt;
        return TPicture{2, 1, {0x00FF0000u, 0xFF0000FFu}}; // alpha left out of the first
    }
};

} // namespace

TEST(Services, WithoutThemTextDrawsNothingMeasuresZeroAndPicturesDoNotLoad) {
    const TServicesSwap none(nullptr);
    TBitmap b(20, 20);
    TDamage damage;
    b.Canvas().Damage = &damage;
    b.Canvas().Brush.Color = clWhite;
    b.Canvas().TextOut(2, 2, "W");
    EXPECT_EQ(b.Pixel(2, 2), clBlack);
    EXPECT_TRUE(damage.Empty());
    EXPECT_EQ(b.Canvas().TextWidth("W"), 0);
    EXPECT_EQ(b.Canvas().TextHeight("W"), 0);
    EXPECT_FALSE(b.LoadFromFile("two-by-one"));
    EXPECT_EQ(b.GetRect(), Rect(0, 0, 20, 20)); // left as it was
}

TEST(Services, TextFillsItsCellWithTheBrushAndPutsTheBaselineAtTheAscent) {
    const TServicesSwap dots(std::make_unique<TDotServices>());
    TBitmap b(20, 20);
    TDamage damage;
    TCanvas& c = b.Canvas();
    c.Damage = &damage;
    c.Brush.Color = clYellow;
    c.Font.Color = clRed;
    c.TextOut(-2, 3, "W");
    EXPECT_EQ(b.Pixel(0, 3), clYellow);
    EXPECT_EQ(b.Pixel(2, 9), clYellow); // the cell's last column and row
    EXPECT_EQ(b.Pixel(3, 3), clBlack);
    EXPECT_EQ(b.Pixel(0, 10), clBlack);
    EXPECT_FALSE(damage.Empty());
    c.Brush.Style = bsClear;
    c.TextOut(4, 10, "W");
    EXPECT_EQ(b.Pixel(4, 15), clRed);
    EXPECT_EQ(b.Pixel(5, 15), clBlack); // no background without a brush
    EXPECT_EQ(c.TextWidth("W"), 5);
    EXPECT_EQ(c.TextHeight(""), 7);
}

TEST(Services, ADecodedPictureArrivesOpaqueAsAColourBitmap) {
    const TServicesSwap dots(std::make_unique<TDotServices>());
    TBitmap b(3, 3);
    b.SetMonochrome(true);
    ASSERT_TRUE(b.LoadFromFile("two-by-one"));
    EXPECT_EQ(b.GetRect(), Rect(0, 0, 2, 1));
    EXPECT_FALSE(b.Monochrome());
    EXPECT_EQ(b.Words()[0], 0xFFFF0000u);
    EXPECT_EQ(b.Pixel(1, 0), clBlue);
}

TEST(Services, AssignPixelsCopiesRowsAtTheirStride) {
    const std::vector<uint32_t> rows{0xFF010203u, 0xFF040506u, 0xDEADBEEFu, // a gap word
                                     0xFF070809u, 0xFF0A0B0Cu, 0xDEADBEEFu};
    TBitmap b;
    b.AssignPixels(rows.data(), 2, 2, 3);
    ASSERT_EQ(b.GetRect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(b.Pixel(1, 1), RGB(0x0A, 0x0B, 0x0C));
    EXPECT_EQ(b.Pixel(0, 1), RGB(0x07, 0x08, 0x09));
    b.AssignPixels(nullptr, 5, 5, 5);
    EXPECT_EQ(b.GetRect(), TRect{});
}

TEST(QtAdapter, ImageOfABitmapSharesItsPixelsWithoutACopy) {
    TBitmap b(7, 5);
    const QImage view = QtPlatform::ImageOf(b);
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(b.Words()));
    EXPECT_EQ(view.format(), QImage::Format_RGB32);
    b.SetPixel(6, 4, clAqua);
    EXPECT_EQ(view.pixel(6, 4), 0xFF00FFFFu); // drawn after the view was taken
    EXPECT_TRUE(QtPlatform::ImageOf(TBitmap()).isNull());
}

TEST(QtAdapter, PicturesRoundTripThroughAFileAndAQImageExactly) {
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 255));
    picture.setPixel(2, 1, qRgba(200, 100, 50, 255));
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    ASSERT_TRUE(picture.save(path));

    TBitmap loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path.toStdString()));
    EXPECT_EQ(loaded.Pixel(2, 1), RGB(200, 100, 50));
    EXPECT_EQ(loaded.Pixel(0, 0), RGB(10, 20, 30));
    TBitmap assigned;
    QtPlatform::Assign(assigned, picture);
    EXPECT_TRUE(QtPlatform::ImageOf(assigned) == QtPlatform::ImageOf(loaded));
    EXPECT_FALSE(loaded.LoadFromFile((dir.path() + "/missing.png").toStdString()));
    EXPECT_EQ(loaded.GetRect(), Rect(0, 0, 3, 2));
}
