#pragma once
// A greeting of the user's own, as typed on the command line or in the dialog: checked, and
// cut into the characters that become its glyphs.

#include <sprites/surface.h>

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Uoskeva {

inline constexpr int32_t MaxGreetingCharacters = 40;

// One entry per character as the eye sees it (a letter with its accents), in UTF-8. Spaces
// are entries too: they take their width in the line.
using TGreetingCharacters = std::vector<std::string>;

// The text without its outer spaces, cut into characters; or, when it cannot be a greeting
// (nothing but spaces, more than 40 characters, a control character), why not.
std::variant<TGreetingCharacters, QString> ReadGreeting(const QString& text);

// The first character that no installed font draws, if there is one. Fonts are known only
// once the application object exists.
std::optional<QString> UndrawnCharacter(const TGreetingCharacters& characters,
                                        const Sprites::TFont& font);

// A space of any kind: it takes its width and gets no sprite.
bool IsBlank(const std::string& character);

// The characters as one text again.
QString JoinedText(const TGreetingCharacters& characters);

} // namespace Uoskeva
