#pragma once
// A greeting of the user's own, as typed on the command line or in the dialog: checked, and
// cut into the characters that become its glyphs.

#include <sprites/surface.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Uoskeva {

// The show's own words, which the pictures' catalogue holds letters for; the user's own take
// their place.
inline constexpr const char* BuiltInGreeting = "HAPPY NEW YEAR";

inline constexpr int32_t MaxGreetingCharacters = 40;
// Vietnamese puts two marks on a letter, Hebrew with its points three, a Tibetan stack four;
// a pile beyond that is made to break the line (twelve stand 230 pixels high).
inline constexpr int32_t MaxMarksPerLetter = 5;

// The greeting's font: the scene's Arial at 27 pixels. Fonts that the system falls back on
// draw what Arial lacks.
inline const Sprites::TFont GreetingFont{"Arial", 27, Sprites::clRed, false};

// One entry per character as the eye sees it (a letter with its accents), in UTF-8. Spaces
// are entries too: they take their width in the line.
using TGreetingCharacters = std::vector<std::string>;

// The text (UTF-8) without its outer blanks, cut into characters; or, when it cannot be a
// greeting, why not, as words that follow "the greeting": "has 41 characters, at most 40".
std::variant<TGreetingCharacters, std::string> ReadGreeting(const std::string& text);

// The first character that no installed font draws, if there is one.
std::optional<std::string> UndrawnCharacter(const TGreetingCharacters& characters,
                                            const Sprites::TFont& font);
// What a message says of such a character: it, and its code points ("U+4E2D"), which
// name it whatever the terminal shows.
std::string DescribeCharacter(const std::string& character);

// A space, or nothing visible at all: it takes its width and gets no sprite.
bool IsBlank(const std::string& character);
// Nothing visible, not even a blank (a zero-width space, a joiner, a direction mark): as the
// line is shaped it takes no width, and the letters beside it stand as if it were not there.
bool TakesNoWidth(const std::string& character);

// The characters as one text again.
std::string JoinedText(const TGreetingCharacters& characters);

} // namespace Uoskeva
