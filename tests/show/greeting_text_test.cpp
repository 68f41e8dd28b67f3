// The user's own greeting as text: what is taken, what is refused and why, which letters a
// font draws, and how a line too wide for the scene is made to fit.

#include "parts/greeting_fit.h"
#include "parts/greeting_text.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using Uoskeva::ReadGreeting;
using Uoskeva::TGreetingCharacters;

TGreetingCharacters Characters(const char* text) {
    const auto read = ReadGreeting(QString::fromUtf8(text));
    if (const auto* why = std::get_if<QString>(&read))
        ADD_FAILURE() << text << " refused: " << why->toStdString();
    return std::get_if<TGreetingCharacters>(&read) ? std::get<TGreetingCharacters>(read)
                                                   : TGreetingCharacters{};
}

TEST(GreetingText, IsCutIntoTheCharactersTheEyeSees) {
    EXPECT_EQ(Characters("Hyv\u00e4\u00e4!"),
              (TGreetingCharacters{"H", "y", "v", "\u00e4", "\u00e4", "!"}));
    // A letter with a combining accent is one character, and one glyph.
    EXPECT_EQ(Characters("\u0399\u0308\u0391"), (TGreetingCharacters{"\u0399\u0308", "\u0391"}));
    EXPECT_EQ(Characters("  \u0421 \u041d\u0413  "),
              (TGreetingCharacters{"\u0421", " ", "\u041d", "\u0413"}));
    EXPECT_EQ(Characters(std::string(40, 'W').c_str()).size(), 40u);
}

TEST(GreetingText, RefusesWhatCannotBeOneLineOfGreeting) {
    const struct {
        const char* Text;
        const char* Why;
    } cases[] = {
        {"", "is empty"},
        {" \u00a0 ", "is empty"},
        {"12345678901234567890123456789012345678901", "41 characters"},
        {"A\tB", "control"},
        {"A\nB", "control"},
        {"A\x1b[31mB", "control"},
        {"A\u2028B", "control"},
    };
    for (const auto& c : cases) {
        const auto read = ReadGreeting(QString::fromUtf8(c.Text));
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.Text;
        EXPECT_TRUE(std::get<QString>(read).contains(c.Why))
            << std::get<QString>(read).toStdString();
    }
}

TEST(GreetingText, LettersOfEveryScriptAreDrawnAndUnassignedOnesAreNot) {
    const Sprites::TFont font{"Arial", 27, Sprites::clRed, false};
    EXPECT_EQ(Uoskeva::UndrawnCharacter(Characters("BONNE ANN\u00c9E \u039a\u0391\u039b\u0397 "
                                                   "\u0421 \u041d\u041e\u0412\u042b\u041c 2027!"),
                                        font),
              std::nullopt);
    // U+0378 is assigned to nothing: no font has it.
    EXPECT_EQ(Uoskeva::UndrawnCharacter(Characters("AB\u0378C"), font),
              QString::fromUtf8("\u0378"));
}

// The line keeps the margin on both sides: the widest text shrinks, a short one keeps its size.
TEST(GreetingFit, ATooWideLineIsDrawnSmallerUntilItFits) {
    constexpr int32_t SceneWidth = 605;
    const Sprites::TFont greeting{"Arial", 27, Sprites::clRed, false};
    const TGreetingCharacters wide = Characters(std::string(40, 'W').c_str());
    ASSERT_GT(Uoskeva::LineExtent(wide, greeting).Right - Uoskeva::LineExtent(wide, greeting).Left,
              SceneWidth);

    const Sprites::TFont fitted = Uoskeva::FitGreetingFont(wide, greeting, SceneWidth);
    const Uoskeva::TLineExtent line = Uoskeva::LineExtent(wide, fitted);
    EXPECT_LT(fitted.Height, greeting.Height);
    EXPECT_GE(SceneWidth / 2 + line.Left, Uoskeva::GreetingMargin);
    EXPECT_LE(SceneWidth / 2 + line.Right, SceneWidth - Uoskeva::GreetingMargin);
    // The largest size that fits: one pixel more and it would not.
    Sprites::TFont larger = fitted;
    ++larger.Height;
    const Uoskeva::TLineExtent over = Uoskeva::LineExtent(wide, larger);
    EXPECT_TRUE(SceneWidth / 2 + over.Left < Uoskeva::GreetingMargin ||
                SceneWidth / 2 + over.Right > SceneWidth - Uoskeva::GreetingMargin);

    EXPECT_EQ(Uoskeva::FitGreetingFont(Characters("HAPPY NEW YEAR"), greeting, SceneWidth).Height,
              27);
}

} // namespace
