// The user's own greeting as text: what is taken, what is refused and why, which letters a
// font draws, and how a line too wide for the scene is made to fit.

#include "core/parts/greeting_fit.h"
#include "core/parts/greeting_text.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using Uoskeva::ReadGreeting;
using Uoskeva::TGreetingCharacters;

TGreetingCharacters Characters(const char* text) {
    const auto read = ReadGreeting(text);
    if (const auto* why = std::get_if<std::string>(&read))
        ADD_FAILURE() << text << " refused: " << *why;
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

// Each refusal says what is wrong in words a user can act on.
TEST(GreetingText, RefusesWhatCannotBeOneLineOfGreetingAndSaysWhy) {
    std::string accents = "e";
    for (int i = 0; i < 12; ++i)
        accents += "\u0301";
    const struct {
        std::string Text;
        const char* Why;
    } cases[] = {
        {"", "is empty"},
        {" \u00a0 ", "is empty"},
        {"12345678901234567890123456789012345678901", "has 41 characters, at most 40"},
        {"A\tB", "has a control character, U+0009"},
        {"A\x1b[31mB", "has a control character, U+001B"},
        {"A\u009bB", "has a control character, U+009B"},
        {"A\nB", "has a line break, U+000A: a greeting is one line"},
        {"A\u0085B", "has a line break, U+0085"},
        {"A\u2028B", "has a line break, U+2028"},
        {"A\u2029B", "has a line break, U+2029"},
        {"caf\xc3", "is not valid UTF-8"},      // a sequence cut short
        {"\xff\xfe", "is not valid UTF-8"},     // bytes that lead nothing
        {"\xc0\xaf", "is not valid UTF-8"},     // an overlong slash
        {"\xed\xa0\x80", "is not valid UTF-8"}, // a surrogate
        {"A\ufffdB", "is not valid UTF-8"},     // what a decoder left of such bytes
        {"\u200b\u200d\u2060", "only invisible characters"},
        {" \u3164 \ufe0f", "only invisible characters"},
        {"\u200b", "only invisible characters"},
        {"\u3164", "only invisible characters"},
        {"\u202e\u2066\u2069", "only invisible characters"},
        {accents, "has 12 marks piled on one letter, at most 5"},
    };
    for (const auto& c : cases) {
        const auto read = ReadGreeting(c.Text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.Text;
        EXPECT_NE(std::get<std::string>(read).find(c.Why), std::string::npos)
            << std::get<std::string>(read);
    }
    // Scripts with marks of their own keep them: Vietnamese, pointed Hebrew.
    EXPECT_EQ(Characters("Vi\u1ec7t").size(), 4u);
    EXPECT_EQ(Characters("\u05e9\u05c1\u05b8\u05e0\u05b8\u05d4").size(), 3u);
    EXPECT_EQ(Characters("\u200fA\u200d").size(), 1u) << "invisible characters at the ends go";
}

std::string Repeated(const std::string& piece, int times, std::string text = {}) {
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Each limit counts what the eye sees: a letter with its marks is one character, and marks
// are counted on their letter.
TEST(GreetingText, TakesTheLastCountItAllowsAndRefusesTheNext) {
    const std::string pointedShin = "\u05e9\u05c1\u05b8";
    EXPECT_EQ(Characters(Repeated("e\u0301", 40).c_str()).size(), 40u);
    EXPECT_EQ(Characters(Repeated(pointedShin, 40).c_str()).size(), 40u);
    EXPECT_EQ(Characters(Repeated("\u0301", 5, "e").c_str()).size(), 1u);
    const struct {
        std::string Text;
        const char* Why;
    } over[] = {
        {Repeated("e\u0301", 41), "has 41 characters, at most 40"},
        {Repeated(pointedShin, 41), "has 41 characters, at most 40"},
        {Repeated("\u0301", 6, "e"), "has 6 marks piled on one letter, at most 5"},
    };
    for (const auto& c : over) {
        const auto read = ReadGreeting(c.Text);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.Text;
        EXPECT_EQ(std::get<std::string>(read), c.Why);
    }
}

TEST(GreetingText, LettersOfEveryScriptAreDrawnAndUnassignedOnesAreNot) {
    const Sprites::TFont font{"Arial", 27, Sprites::clRed, false};
    EXPECT_EQ(Uoskeva::UndrawnCharacter(Characters("BONNE ANN\u00c9E \u039a\u0391\u039b\u0397 "
                                                   "\u0421 \u041d\u041e\u0412\u042b\u041c 2027!"),
                                        font),
              std::nullopt);
    // U+0378 is assigned to nothing: no font has it.
    EXPECT_EQ(Uoskeva::UndrawnCharacter(Characters("AB\u0378C"), font), "\u0378");
    EXPECT_EQ(Uoskeva::DescribeCharacter("\u0378"), "\"\u0378\" (U+0378)");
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
