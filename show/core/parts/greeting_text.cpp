/*
 * Turns typed text into a greeting's characters, or into the words that say why it cannot be one,
 * and answers later questions about those characters. ReadGreeting decodes, refuses control
 * characters, trims and cuts in that order, so the text cutter gets only decoded text without
 * outer blanks, and the limits count what is left. The other functions take its entries one by one
 * and decode each again, because only UTF-8 strings are passed on. An entry that does not decode
 * is treated as having no code points.
 */
#include "core/parts/greeting_text.h"

#include "core/platform/text_cutter.h"
#include "core/platform/text_drawer.h"

#include <algorithm>
#include <cstdio>

namespace Uoskeva {

namespace {

// What a code point is; the replacement character stands where a decoder met bytes that
// were not UTF-8, so it is taken as such.
constexpr char32_t Replacement = 0xFFFD;

TCharacterKind KindOf(char32_t c) {
    return TextCutter().KindOf(c);
}

bool ShowsNothing(char32_t c) {
    const TCharacterKind kind = KindOf(c);
    return kind == TCharacterKind::Space || kind == TCharacterKind::Invisible;
}

// If nothing shows, first is the end and last the beginning, so the test gives an empty text
// instead of building one from a reversed range.
std::u32string Trimmed(const std::u32string& points) {
    const auto first = std::find_if_not(points.begin(), points.end(), ShowsNothing);
    const auto last = std::find_if_not(points.rbegin(), points.rend(), ShowsNothing).base();
    return first < last ? std::u32string(first, last) : std::u32string();
}

std::string Encoded(const std::u32string& points) {
    std::string text;
    for (const char32_t c : points)
        text += EncodeUtf8(c);
    return text;
}

int32_t MarksIn(const std::string& character) {
    const auto points = DecodeUtf8(character).value_or(std::u32string());
    return static_cast<int32_t>(std::count_if(points.begin(), points.end(), [](char32_t c) {
        return KindOf(c) == TCharacterKind::Mark;
    }));
}

// At least four hex digits: 0x41 gives "U+0041", 0x1F600 gives "U+1F600". Even eight digits would
// fit the buffer.
std::string CodePoint(char32_t c) {
    char point[16];
    std::snprintf(point, sizeof point, "U+%04X", static_cast<unsigned>(c));
    return point;
}

// Named by its code point: the character itself would break the message line or steer the
// terminal, which is why it is refused.
std::string WhyNotControl(char32_t c) {
    const bool lineBreak = (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
    if (lineBreak) return "has a line break, " + CodePoint(c) + ": a greeting is one line";
    return "has a control character, " + CodePoint(c) + ", which no letter shows";
}

std::string Counted(size_t n, const char* what, int32_t most) {
    return "has " + std::to_string(n) + " " + what + ", at most " + std::to_string(most);
}

} // namespace

std::variant<TGreetingCharacters, std::string> ReadGreeting(const std::string& text) {
    const auto points = DecodeUtf8(text);
    if (!points || points->find(Replacement) != std::u32string::npos)
        return std::string("is not valid UTF-8 text");
    // The untrimmed text is searched, so a control character at either end is refused too. The
    // first one found is the one named.
    const auto control = std::find_if(points->begin(), points->end(), [](char32_t c) {
        return KindOf(c) == TCharacterKind::Control;
    });
    if (control != points->end()) return WhyNotControl(*control);
    const std::u32string trimmed = Trimmed(*points);
    if (trimmed.empty()) {
        // One invisible character among spaces is enough for the first message; no text at all, or
        // spaces alone, gives the second.
        const bool invisible = std::any_of(points->begin(), points->end(), [](char32_t c) {
            return KindOf(c) == TCharacterKind::Invisible;
        });
        return std::string(invisible ? "shows nothing: it has only invisible characters"
                                     : "is empty");
    }
    // Counted after the cut, so a letter with its accents is one and an inner space is one as
    // well; 40 pass, 41 are refused.
    TGreetingCharacters characters = TextCutter().Graphemes(Encoded(trimmed));
    if (std::ssize(characters) > MaxGreetingCharacters)
        return Counted(characters.size(), "characters", MaxGreetingCharacters);
    for (const std::string& character : characters)
        if (const int32_t marks = MarksIn(character); marks > MaxMarksPerLetter)
            return Counted(static_cast<size_t>(marks), "marks piled on one letter",
                           MaxMarksPerLetter);
    return characters;
}

// Only what shows needs a font: a joiner or a direction mark has no glyph to draw.
std::optional<std::string> UndrawnCharacter(const TGreetingCharacters& characters,
                                            const Sprites::TFont& font) {
    // The whole character is returned even when only one of its marks lacks a glyph, so the
    // message can show the letter as typed.
    for (const std::string& character : characters) {
        for (const char32_t c : DecodeUtf8(character).value_or(std::u32string())) {
            const TCharacterKind kind = KindOf(c);
            const bool shows = kind == TCharacterKind::Visible || kind == TCharacterKind::Mark;
            if (shows && !TextDrawer().Draws(c, font)) return character;
        }
    }
    return std::nullopt;
}

std::string DescribeCharacter(const std::string& character) {
    std::string points;
    for (const char32_t c : DecodeUtf8(character).value_or(std::u32string())) {
        if (!points.empty()) points += ' ';
        points += CodePoint(c);
    }
    return "\"" + character + "\" (" + points + ")";
}

// With no code points all_of is true, so an empty string is blank.
bool IsBlank(const std::string& character) {
    const auto points = DecodeUtf8(character).value_or(std::u32string());
    return std::all_of(points.begin(), points.end(), ShowsNothing);
}

// Stricter than IsBlank: a space is blank yet has a width, so LineExtent still counts outline
// columns for it.
bool TakesNoWidth(const std::string& character) {
    const auto points = DecodeUtf8(character).value_or(std::u32string());
    return std::all_of(points.begin(), points.end(),
                       [](char32_t c) { return KindOf(c) == TCharacterKind::Invisible; });
}

// Nothing goes between the entries, since spaces are entries themselves.
std::string JoinedText(const TGreetingCharacters& characters) {
    std::string text;
    for (const std::string& character : characters)
        text += character;
    return text;
}

} // namespace Uoskeva
