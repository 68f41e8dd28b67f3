// The user's own words in the greeting: letters of every script fly in as the greeting does
// and stand drawn in the scene, spaces take their width without a sprite, a line too wide
// shrinks to fit, new words wait for the next "Voeux", and the dialog that takes them.

#include "core/parts/greeting.h"
#include "core/parts/greeting_fit.h"
#include "core/parts/greeting_text.h"
#include "core/platform/text_drawer.h"
#include "desktop/steer/greeting_dialog.h"
#include "show_under_test.h"

#include <sprites/sprite.h>
#include <sprites/tables.h>

#include <gtest/gtest.h>

#include <QInputDialog>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Sprites::TColor;
using Sprites::TPool;
using Uoskeva::TGreetingCharacters;

constexpr int32_t Standing = 3;

TGreetingCharacters Words(const char* text) {
    return std::get<TGreetingCharacters>(Uoskeva::ReadGreeting(text));
}

// Ticks from the request until the last of Count letters has landed, as for the bar's own.
constexpr int32_t StandTick(int32_t count) {
    return 80 * count + 150;
}

class OwnGreetingTest : public TSeededShowTest {
  protected:
    OwnGreetingTest() : TSeededShowTest(2027) {}

    TPool& Pool() const { return Show->Greeting().Letters(); }
    void Step(int32_t ticks = 1) const {
        for (int32_t i = 0; i < ticks; ++i)
            Show->GreetingStep();
    }
    // Ticks until the pool reaches State, or -1 past Limit.
    int32_t StepUntil(int32_t state, int32_t limit) const {
        for (int32_t t = 1; t <= limit; ++t) {
            Step();
            if (Pool().State == state) return t;
        }
        return -1;
    }
    void Fly(const char* text) const {
        Show->OwnGreeting().SetWords(Words(text));
        Show->StartGreeting();
    }
    Sprites::TRect SpriteRect(int32_t j) const {
        const Sprites::TSprite& s = *Pool().GetSprite(j);
        return Sprites::Bounds(Pool().GetX(j), Pool().GetY(j), s.Toon->FrameWidth,
                               s.Toon->FrameHeight);
    }
    // The colours letter j shows in the scene, and how many of its pixels are glyph colour.
    std::set<TColor> ColoursOf(int32_t j, int32_t& glyphPixels) const {
        const Sprites::TBitmap& work = *Show->Album()->Work;
        const Sprites::TRect r = SpriteRect(j);
        const Sprites::TToon& toon = *Pool().GetSprite(j)->Toon;
        std::set<TColor> colours;
        glyphPixels = 0;
        for (int32_t y = r.Top; y < r.Bottom; ++y)
            for (int32_t x = r.Left; x < r.Right; ++x) {
                if (toon.Masks[0]->Pixel(x - r.Left, y - r.Top) != Sprites::clBlack) continue;
                colours.insert(work.Pixel(x, y));
                glyphPixels += work.Pixel(x, y) == Sprites::clRed ? 1 : 0;
            }
        return colours;
    }
};

// Each script's letters, accents included, stand in the scene as red glyphs outlined in
// yellow; different letters make different glyphs, so none is a font's empty box; spaces
// keep their slot and width but have no sprite.
TEST_F(OwnGreetingTest, LettersOfEveryScriptFlyInAndStandDrawn) {
    for (const char* text :
         {"BONNE ANN\u00c9E \u00c0 \u00d6L",
          "\u039a\u0391\u039b\u0397 "
          "\u03a7\u03a1\u039f\u039d\u0399\u0391",
          "\u0421 \u041d\u041e\u0412\u042b\u041c \u0413\u041e\u0414\u041e\u041c"}) {
        SCOPED_TRACE(text);
        const TGreetingCharacters words = Words(text);
        Fly(text);
        const auto count = static_cast<int32_t>(words.size());
        ASSERT_EQ(Pool().Count, count);
        EXPECT_EQ(StepUntil(Standing, 5000), StandTick(count));

        std::map<std::string, std::set<std::pair<int32_t, int32_t>>> shapes;
        for (int32_t j = 1; j <= count; ++j) {
            const std::string& c = words[static_cast<size_t>(j - 1)];
            if (c == " ") {
                EXPECT_EQ(Pool().GetSprite(j), nullptr) << "space " << j;
                continue;
            }
            int32_t glyphPixels = 0;
            EXPECT_EQ(ColoursOf(j, glyphPixels),
                      (std::set<TColor>{Sprites::clRed, Sprites::clYellow}))
                << c;
            EXPECT_GE(glyphPixels, 12) << c;
            std::set<std::pair<int32_t, int32_t>> shape;
            const Sprites::TToon& toon = *Pool().GetSprite(j)->Toon;
            for (int32_t y = 0; y < toon.FrameHeight; ++y)
                for (int32_t x = 0; x < toon.FrameWidth; ++x)
                    if (toon.Images[0]->Pixel(x, y) == Sprites::clRed) shape.emplace(x, y);
            shapes[c] = shape;
        }
        for (auto a = shapes.begin(); a != shapes.end(); ++a)
            for (auto b = std::next(a); b != shapes.end(); ++b)
                EXPECT_NE(a->second, b->second) << a->first << " and " << b->first;

        // A space between two letters leaves its own width and outline between them.
        Sprites::TBitmap measure(1, 1);
        measure.Canvas().Font = Show->GreetingFont();
        for (int32_t j = 2; j < count; ++j)
            if (words[static_cast<size_t>(j - 1)] == " ") {
                EXPECT_EQ(Pool().GetX(j + 1) - SpriteRect(j - 1).Right,
                          measure.Canvas().TextWidth(" ") + 2);
            }
        EXPECT_GT(StepUntil(0, 4000), 0) << "the run ends";
    }
}

// Right-to-left words stand as they read, the first letter rightmost, and fly in in reading
// order: letter 1 rises first.
TEST_F(OwnGreetingTest, RightToLeftWordsStandAsTheyReadAndFlyInInReadingOrder) {
    for (const char* text : {"\u05e9\u05e0\u05d4 \u05d8\u05d5\u05d1\u05d4",
                             "\u0633\u0646\u0629 \u0633\u0639\u064a\u062f\u0629"}) {
        SCOPED_TRACE(text);
        Fly(text);
        const auto count = static_cast<int32_t>(Words(text).size());
        ASSERT_EQ(Pool().Count, count);
        ASSERT_EQ(StepUntil(Standing, 5000), StandTick(count));
        int32_t right = Show->Album()->Width;
        for (int32_t j = 1; j <= Pool().Count; ++j) {
            if (!Pool().GetSprite(j)) continue;
            EXPECT_LE(SpriteRect(j).Right, right) << "letter " << j;
            right = SpriteRect(j).Left;
            int32_t glyphPixels = 0;
            EXPECT_EQ(ColoursOf(j, glyphPixels),
                      (std::set<TColor>{Sprites::clRed, Sprites::clYellow}));
            EXPECT_GE(glyphPixels, 8) << "letter " << j;
        }
        EXPECT_GT(StepUntil(0, 4000), 0) << "the run ends";
    }
}

// Words of the Latin script of one's own are set as the engine sets the bar's greeting: the
// same words give the same glyphs in the same places.
TEST_F(OwnGreetingTest, LatinWordsOfOnesOwnLookAsTheBarsGreeting) {
    Fly("HAPPY NEW YEAR");
    for (int32_t j = 1; j <= 14; ++j) {
        SCOPED_TRACE(j);
        const Sprites::TToon* own = Show->Album()->FindToon("Greeting1-" + std::to_string(j));
        const Sprites::TToon* bar = Show->Album()->FindToon("Lettres" + std::to_string(j));
        ASSERT_TRUE(own && bar);
        EXPECT_EQ(own->GlyphX, bar->GlyphX);
        EXPECT_EQ(own->GlyphY, bar->GlyphY);
        EXPECT_EQ(own->GlyphAngle, bar->GlyphAngle);
        ASSERT_EQ(own->FrameWidth, bar->FrameWidth);
        ASSERT_EQ(own->FrameHeight, bar->FrameHeight);
        for (int32_t y = 0; y < own->FrameHeight; ++y)
            for (int32_t x = 0; x < own->FrameWidth; ++x)
                ASSERT_EQ(own->Images[0]->Pixel(x, y), bar->Images[0]->Pixel(x, y))
                    << x << "," << y;
    }
}

// Shaping joins Arabic letters: a letter inside a word takes another form than alone, and
// lam with alef is one letter to the eye, as the font draws them.
TEST(GreetingShaping, ArabicLettersTakeTheirJoinedForms) {
    const Uoskeva::TTextDrawer& drawer = Uoskeva::TextDrawer();
    const Uoskeva::TLineInk word =
        drawer.DrawLine(Words("\u0633\u0639\u064a\u062f\u0629"), Uoskeva::GreetingFont);
    const Uoskeva::TLineInk alone = drawer.DrawLine({"\u0639"}, Uoskeva::GreetingFont);
    ASSERT_EQ(word.Letters.size(), 5u);
    ASSERT_EQ(alone.Letters.size(), 1u);
    EXPECT_EQ(word.Letters[1].Text, "\u0639");
    EXPECT_NE(word.Letters[1].Ink, alone.Letters[0].Ink) << "the middle form of ain";

    const Uoskeva::TLineInk peace =
        drawer.DrawLine(Words("\u0633\u0644\u0627\u0645"), Uoskeva::GreetingFont);
    ASSERT_EQ(peace.Letters.size(), 3u);
    EXPECT_EQ(peace.Letters[1].Text, "\u0644\u0627");
}

TEST_F(OwnGreetingTest, ALineTooWideForTheSceneIsDrawnSmallerWithAMargin) {
    Fly("WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWW");
    ASSERT_EQ(Pool().Count, 40);
    ASSERT_EQ(StepUntil(Standing, 5000), StandTick(40));
    Sprites::TBitmap measure(1, 1);
    measure.Canvas().Font = Show->GreetingFont();
    const int32_t fullHeight = measure.Canvas().TextHeight("W");
    const int32_t sceneWidth = Show->Album()->Width;
    for (int32_t j = 1; j <= 40; ++j) {
        if (!Pool().GetSprite(j)) continue;
        const Sprites::TRect r = SpriteRect(j);
        EXPECT_GE(r.Left, Uoskeva::GreetingMargin) << j;
        EXPECT_LE(r.Right, sceneWidth - Uoskeva::GreetingMargin) << j;
        EXPECT_LT(r.Height(), fullHeight) << j;
        int32_t glyphPixels = 0;
        EXPECT_EQ(ColoursOf(j, glyphPixels), (std::set<TColor>{Sprites::clRed, Sprites::clYellow}));
    }
}

// Words as the part may be given them, a blank last: that slot has no sprite, and the rise
// still ends when the last letter that has one lands.
TEST_F(OwnGreetingTest, WordsThatEndInABlankStillFlyInAndStand) {
    for (const char* blank : {"\u00a0", "\u3000", "\u2069", "\u200b"}) {
        SCOPED_TRACE(blank);
        Show->OwnGreeting().SetWords({"H", "E", "L", "L", "O", blank});
        Show->StartGreeting();
        ASSERT_EQ(Pool().Count, 6);
        EXPECT_EQ(Pool().GetSprite(6), nullptr);
        EXPECT_EQ(StepUntil(Standing, 2000), StandTick(5));
        for (int32_t j = 1; j <= 5; ++j)
            EXPECT_TRUE(Pool().IsActive(j)) << "letter " << j;
        EXPECT_GT(StepUntil(0, 4000), 0) << "the run ends";
    }
}

// What shows nothing takes no room, as the line is shaped: the letters around it stand
// exactly where and as high as they stand without it, and the line stays centred, though
// the shaper may take such a character from another font.
TEST_F(OwnGreetingTest, InvisibleCharactersTakeNoWidthInTheLine) {
    const auto standingLetters = [this](const char* text) {
        Fly(text);
        EXPECT_GT(StepUntil(Standing, 2000), 0) << text;
        std::vector<Sprites::TRect> places;
        for (int32_t j = 1; j <= Pool().Count; ++j)
            if (Pool().GetSprite(j)) places.push_back(SpriteRect(j));
        return places;
    };
    const auto plain = standingLetters("ABC");
    ASSERT_EQ(plain.size(), 3u);
    for (const char* text : {"A\u200bB\u200bC", "A\u200dB\u2060C", "A\u200eB\u2066C\u2069"})
        EXPECT_EQ(standingLetters(text), plain) << text;
}

// Words given while the greeting runs leave that run alone; "Voeux" takes them, and the
// letters of the run before leave the scene.
TEST_F(OwnGreetingTest, NewWordsWaitForTheNextVoeux) {
    Show->StartGreeting();
    Step(400);
    TPool* const before = &Show->Greeting().Letters();
    Show->OwnGreeting().SetWords(Words("\u0393\u0395\u0399\u0391"));
    Step(10);
    EXPECT_EQ(&Show->Greeting().Letters(), before);
    EXPECT_EQ(before->State, 2);

    Show->StartGreeting();
    EXPECT_NE(&Show->Greeting().Letters(), before);
    EXPECT_EQ(before->CountSprites(), 0);
    EXPECT_EQ(before->State, 0);
    EXPECT_EQ(Pool().Count, 4);
    EXPECT_EQ(StepUntil(Standing, 2000), StandTick(4));
    // Pressed again, the same words fly again.
    Show->StartGreeting();
    EXPECT_EQ(Pool().Count, 4);
}

TEST_F(OwnGreetingTest, TheDialogTakesWordsAndKeepsBadOnesOpenSayingWhy) {
    QWidget window;
    Uoskeva::TGreetingDialog own(*Show, window);
    own.Ask();
    QInputDialog* dialog = own.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->textValue(), "HAPPY NEW YEAR");

    for (const char* bad : {"TAB\there", "   ", "AB\u0378"}) {
        dialog->setTextValue(QString::fromUtf8(bad));
        dialog->accept();
        EXPECT_TRUE(dialog->isVisible()) << bad;
        EXPECT_EQ(dialog->textValue(), QString::fromUtf8(bad));
    }
    EXPECT_TRUE(dialog->labelText().contains("font")) << dialog->labelText().toStdString();

    dialog->setTextValue(QString::fromUtf8("\u0421 \u041d\u041e\u0412\u042b\u041c"));
    dialog->accept();
    EXPECT_FALSE(dialog->isVisible());
    Show->StartGreeting();
    EXPECT_EQ(Pool().Count, 7);
    own.Ask();
    EXPECT_EQ(dialog->textValue(), QString::fromUtf8("\u0421 \u041d\u041e\u0412\u042b\u041c"));
}

} // namespace

namespace {

// The check the program makes once it knows the fonts, before any window shows.
TEST(OwnGreetingOption, ALetterNoFontDrawsIsRefusedOnOneLine) {
    const Sprites::TFont font{"Arial", 27, Sprites::clRed, false};
    Uoskeva::TShowOptions options;
    EXPECT_FALSE(Uoskeva::RefuseUndrawnGreeting(options, font));
    options.Greeting = Words("\u0393\u0395\u0399\u0391 \u00c9T\u00c9");
    EXPECT_FALSE(Uoskeva::RefuseUndrawnGreeting(options, font));
    options.Greeting = Words("AB\u0378C");
    const auto refusal = Uoskeva::RefuseUndrawnGreeting(options, font);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->ExitCode, 2);
    EXPECT_EQ(refusal->Text.find('\n'), std::string::npos);
    EXPECT_NE(refusal->Text.find("--greeting"), std::string::npos) << refusal->Text;
    EXPECT_NE(refusal->Text.find("U+0378"), std::string::npos) << refusal->Text;
}

} // namespace
