#include <sprites/album.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Sprites;

namespace {

constexpr TColor Sky = RGB(10, 20, 30);

void Fill(TBitmap& bitmap, TColor colour) {
    bitmap.Canvas().Brush.Color = colour;
    bitmap.Canvas().Brush.Style = bsSolid;
    bitmap.Canvas().FillRect(bitmap.GetRect());
}

std::unique_ptr<TBitmap> Plain(int32_t width, int32_t height, TColor colour) {
    auto bitmap = std::make_unique<TBitmap>(width, height);
    Fill(*bitmap, colour);
    return bitmap;
}

class Catalogue : public testing::Test {
  protected:
    TBitmap ScreenBitmap{64, 48};
    std::unique_ptr<TBitmap> Backdrop = Plain(64, 48, Sky);
    TAlbum Album{ScreenBitmap.Canvas(), *Backdrop};

    std::vector<std::string> DecorNames() const {
        std::vector<std::string> names;
        for (const auto& entry : Album.Decors)
            names.push_back(entry.first);
        return names;
    }
};

TEST(UpperNameTest, TurnsOnlyLettersAToZIntoCapitals) {
    EXPECT_EQ(UpperName("Lettres14"), "LETTRES14");
    EXPECT_EQ(UpperName("star_1-b"), "STAR_1-B");
    EXPECT_EQ(UpperName("Fus\xc3\xa9"
                        "e"),
              "FUS\xc3\xa9"
              "E");
    EXPECT_EQ(UpperName(""), "");
}

TEST_F(Catalogue, FindsAToonInAnyCase) {
    const auto picture = Plain(8, 8, clRed);
    Album.AddToon("Star1", *picture, 1, 1, 1, 8, 8, 0, clBlack);
    ASSERT_EQ(Album.Toons.size(), 1u);
    EXPECT_EQ(Album.Toons[0].first, "STAR1");
    TToon* star = Album.Toons[0].second.get();
    for (const char* name : {"Star1", "star1", "STAR1", "sTaR1"})
        EXPECT_EQ(Album.FindToon(name), star) << name;
    for (const char* name : {"Star", "star12", "", "Star1 "})
        EXPECT_EQ(Album.FindToon(name), nullptr) << name;
}

TEST_F(Catalogue, FirstOfTwoToonsOfOneNameWins) {
    const auto picture = Plain(8, 8, clRed);
    Album.AddToon("Flamme", *picture, 1, 1, 1, 8, 8, 0, clBlack);
    Album.AddToon("flamme", *picture, 1, 1, 1, 4, 4, 0, clBlack);
    ASSERT_EQ(Album.Toons.size(), 2u);
    EXPECT_EQ(Album.FindToon("FLAMME"), Album.Toons[0].second.get());
    EXPECT_EQ(Album.FindToon("flamme")->FrameWidth, 8);
}

// A toon's memory follows its picture: a count far beyond it is refused before anything is
// allocated, and the toon a refused one would have shadowed stays the one found.
TEST_F(Catalogue, AToonPastTheFrameBoundIsRefused) {
    const auto picture = Plain(16, 16, clRed);
    Album.AddToon("Many", *picture, MaxToonFrames, 1, MaxToonFrames, 1, 1, 0, clBlack);
    ASSERT_NE(Album.FindToon("Many"), nullptr);
    EXPECT_EQ(Album.FindToon("Many")->FrameCount, MaxToonFrames);

    Album.AddToon("Many", *picture, MaxToonFrames + 1, 1, MaxToonFrames + 1, 1, 1, 0, clBlack);
    Album.AddToon("Huge", *picture, INT32_MAX, INT32_MAX, INT32_MAX, 16, 16, 0, clBlack);
    EXPECT_EQ(Album.Toons.size(), 1u);
    EXPECT_EQ(Album.FindToon("Huge"), nullptr);
    EXPECT_EQ(Album.FindToon("Many")->FrameCount, MaxToonFrames);
}

TEST_F(Catalogue, AddDecorReplacesAndAppendsAtTheEnd) {
    const auto picture = Plain(8, 8, clRed);
    EXPECT_FALSE(Album.HasDecors);
    Album.AddDecor("Tour", *picture, 1, 2, 8, 8);
    Album.AddDecor("Lune", *picture, 3, 4, 5, 6);
    EXPECT_TRUE(Album.HasDecors);
    EXPECT_EQ(DecorNames(), (std::vector<std::string>{"TOUR", "LUNE"}));

    Album.AddDecor("tour", *picture, 10, 20, 4, 4);
    EXPECT_EQ(DecorNames(), (std::vector<std::string>{"LUNE", "TOUR"}));
    const TDecor& tower = *Album.Decors[1].second;
    EXPECT_EQ(tower.Place, Rect(10, 20, 14, 24));
    EXPECT_EQ(tower.FrameCount, 1);
    EXPECT_EQ(tower.TransparentColor, clBlack);
    EXPECT_EQ(Album.Decors[0].second->Place, Rect(3, 4, 8, 10));
}

TEST_F(Catalogue, RemoveDecorKeepsHasDecorsTrueWhileAnyIsLeft) {
    const auto picture = Plain(8, 8, clRed);
    Album.AddDecor("Tour", *picture, 0, 0, 8, 8);
    Album.AddDecor("Lune", *picture, 0, 0, 8, 8);
    Album.RemoveDecor("nothing");
    EXPECT_EQ(Album.Decors.size(), 2u);
    Album.RemoveDecor("TOUR");
    EXPECT_TRUE(Album.HasDecors);
    EXPECT_EQ(DecorNames(), std::vector<std::string>{"LUNE"});
    Album.RemoveDecor("lune");
    EXPECT_FALSE(Album.HasDecors);
    EXPECT_TRUE(Album.Decors.empty());
    Album.RemoveDecor("lune");
    EXPECT_FALSE(Album.HasDecors);
}

// Freeing a decor must not touch toons cut from the same picture.
TEST_F(Catalogue, RemovingADecorLeavesToonsOfTheSamePicture) {
    const auto picture = Plain(8, 8, clRed);
    Album.AddToon("Tour", *picture, 1, 1, 1, 8, 8, 0, clBlack);
    Album.AddDecor("Tour", *picture, 0, 0, 8, 8);
    Album.RemoveDecor("Tour");
    const TToon* toon = Album.FindToon("Tour");
    ASSERT_NE(toon, nullptr);
    EXPECT_EQ(toon->Images[0]->Pixel(7, 7), clRed);
}

// Decor A (red, 10 x 10 at 0,0) under decor B (lime, 10 x 10 at 5,5, with a black corner).
TEST_F(Catalogue, LaterDecorIsOnTopAfterPaintAndBlackIsTransparent) {
    const auto red = Plain(10, 10, clRed);
    const auto lime = Plain(10, 10, clLime);
    lime->SetPixel(0, 0, clBlack);
    Album.AddDecor("A", *red, 0, 0, 10, 10);
    Album.AddDecor("B", *lime, 5, 5, 10, 10);
    Album.Paint(Album.GetRect());

    struct Probe {
        int32_t x, y;
        TColor expected;
    };
    for (const auto& p :
         {Probe{2, 2, clRed}, Probe{5, 5, clRed}, Probe{6, 6, clLime}, Probe{9, 9, clLime},
          Probe{14, 14, clLime}, Probe{15, 15, Sky}, Probe{30, 30, Sky}}) {
        EXPECT_EQ(Album.Background->Pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
        EXPECT_EQ(Album.Work->Pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
        EXPECT_EQ(ScreenBitmap.Pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

TEST_F(Catalogue, RemovedDecorShowsUntilTheBackgroundIsRebuilt) {
    const auto lime = Plain(10, 10, clLime);
    Album.AddDecor("B", *lime, 5, 5, 10, 10);
    Album.Paint(Album.GetRect());
    Album.RemoveDecor("B");
    Album.Paint(Album.GetRect());
    EXPECT_EQ(Album.Background->Pixel(8, 8), clLime);
    EXPECT_EQ(ScreenBitmap.Pixel(8, 8), clLime);
    Album.SetBackground(*Backdrop);
    Album.Paint(Album.GetRect());
    EXPECT_EQ(Album.Background->Pixel(8, 8), Sky);
    EXPECT_EQ(ScreenBitmap.Pixel(8, 8), Sky);
}

// ---------------------------------------------------------------- text toons

constexpr TColor GlyphColour = clYellow;
constexpr TColor OutlineColour = clRed;
constexpr TColor BackColour = clPurple;

TFont Greeting() {
    TFont font;
    font.Name = "Arial";
    font.Height = 27;
    font.Color = GlyphColour;
    return font;
}

// The measures of the font, taken the way the catalogue takes them.
struct Measure {
    TBitmap Bitmap{1, 1};
    Measure() { Bitmap.Canvas().Font = Greeting(); }
    int32_t Width(const std::string& s) const { return Bitmap.Canvas().TextWidth(s); }
    int32_t Height(const std::string& s) const { return Bitmap.Canvas().TextHeight(s); }
};

TEST_F(Catalogue, TextToonsOfAGreeting) {
    const std::string text = "HAPPY NEW YEAR";
    Album.AddTextToons("Lettres", text, Greeting(), OutlineColour, BackColour);
    ASSERT_EQ(Album.Toons.size(), text.size());

    const Measure measure;
    const int32_t centreOffset = measure.Width(text) / 2 + int32_t(text.size());
    const std::vector<int32_t> angles = {180, 155, 192, 129, 218, 103, 244,
                                         78,  270, 52,  295, 26,  321, 0};
    int32_t x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string name = "LETTRES" + std::to_string(i + 1);
        const std::string c(1, text[i]);
        SCOPED_TRACE(name);
        EXPECT_EQ(Album.Toons[i].first, name);
        const TToon& toon = *Album.Toons[i].second;
        EXPECT_EQ(toon.FrameCount, 1);
        EXPECT_EQ(toon.TransparentColor, BackColour);
        EXPECT_EQ(toon.FrameWidth, measure.Width(c) + 2);
        EXPECT_EQ(toon.FrameHeight, measure.Height(c));
        EXPECT_EQ(toon.GlyphX, x - centreOffset);
        EXPECT_EQ(toon.GlyphY, -(measure.Height("W") / 2));
        EXPECT_EQ(toon.GlyphAngle, angles[i]);
        x += toon.FrameWidth;
    }
}

// Keyed out, a glyph is only outline and glyph colour; a space is wholly transparent.
TEST_F(Catalogue, TextToonsHoldOnlyGlyphAndOutlineColours) {
    Album.AddTextToons("L", "H E", Greeting(), OutlineColour, BackColour);
    ASSERT_EQ(Album.Toons.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const TToon& toon = *Album.Toons[i].second;
        std::set<TColor> colours;
        for (int32_t y = 0; y < toon.FrameHeight; ++y)
            for (int32_t x = 0; x < toon.FrameWidth; ++x) {
                const TColor pixel = toon.Images[0]->Pixel(x, y);
                colours.insert(pixel);
                EXPECT_EQ(toon.Masks[0]->Pixel(x, y), pixel == clBlack ? clWhite : clBlack);
            }
        if (i == 1) {
            EXPECT_EQ(colours, std::set<TColor>{clBlack}) << "space";
        } else {
            EXPECT_EQ(colours, (std::set<TColor>{clBlack, GlyphColour, OutlineColour})) << i;
        }
    }
}

// Characters of several bytes each make one glyph each, placed by their own widths, drawn in
// the glyph colour over the outline.
TEST_F(Catalogue, CharacterToonsTakeWholeCharactersOfAnyScript) {
    const std::vector<std::string> characters = {"\xCE\xA9", "\xD0\x96", "e\xCC\x81", "1"};
    Album.AddCharacterToons("C", characters, Greeting(), OutlineColour, BackColour);
    ASSERT_EQ(Album.Toons.size(), characters.size());
    const Measure measure;
    std::string text;
    for (const std::string& c : characters)
        text += c;
    const int32_t centreOffset = measure.Width(text) / 2 + int32_t(characters.size());
    int32_t x = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        SCOPED_TRACE(i);
        const TToon& toon = *Album.Toons[i].second;
        EXPECT_EQ(toon.FrameWidth, measure.Width(characters[i]) + 2);
        EXPECT_EQ(toon.GlyphX, x - centreOffset);
        std::set<TColor> colours;
        for (int32_t y = 0; y < toon.FrameHeight; ++y)
            for (int32_t px = 0; px < toon.FrameWidth; ++px)
                colours.insert(toon.Images[0]->Pixel(px, y));
        EXPECT_EQ(colours, (std::set<TColor>{clBlack, GlyphColour, OutlineColour}));
        x += toon.FrameWidth;
    }
}

TEST_F(Catalogue, OneCharacterTextGoesRight) {
    Album.AddTextToons("Solo", "A", Greeting(), OutlineColour, BackColour);
    ASSERT_EQ(Album.Toons.size(), 1u);
    const TToon* toon = Album.FindToon("solo1");
    ASSERT_NE(toon, nullptr);
    EXPECT_EQ(toon->GlyphAngle, 0);
    EXPECT_EQ(toon->GlyphX, -(1 + Measure().Width("A") / 2));
}

TEST_F(Catalogue, EmptyTextRegistersNothing) {
    Album.AddTextToons("Lettres", "", Greeting(), OutlineColour, BackColour);
    EXPECT_TRUE(Album.Toons.empty());
}

// The glyph fields go to the toon the name finds, which is an earlier one of that name.
TEST_F(Catalogue, EarlierToonOfTheSameNameTakesTheGlyphPlace) {
    const auto picture = Plain(8, 8, clRed);
    Album.AddToon("T2", *picture, 1, 1, 1, 8, 8, 0, clBlack);
    Album.AddTextToons("T", "ABC", Greeting(), OutlineColour, BackColour);
    ASSERT_EQ(Album.Toons.size(), 4u);
    const TToon& earlier = *Album.Toons[0].second;
    EXPECT_EQ(earlier.GlyphAngle, 60);
    EXPECT_EQ(earlier.GlyphY, -(Measure().Height("W") / 2));
    EXPECT_EQ(Album.Toons[2].first, "T2");
    const TToon& unplaced = *Album.Toons[2].second;
    EXPECT_EQ(unplaced.FrameWidth, Measure().Width("B") + 2);
    EXPECT_EQ(unplaced.GlyphAngle, 0);
    EXPECT_EQ(unplaced.GlyphY, 0);
}

} // namespace
