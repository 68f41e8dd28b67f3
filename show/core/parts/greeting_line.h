#pragma once
// The user's words as the greeting's letter toons: the line shaped as its script needs by
// the platform's text drawer, each letter the eye sees one toon with its place in the line
// and its direction of flight, numbered in reading order so the letters fly in as one reads.

#include "core/parts/greeting_text.h"

#include <sprites/album.h>

#include <string>
#include <vector>

namespace Uoskeva {

// Registers toons Prefix1, Prefix2, ... in Album, one per letter of the shaped line: the
// letter in Font's colour over an outline, on BackColor that keys out. Returns the letters'
// characters, one entry a toon; fewer than Characters where the font joins several into one.
std::vector<std::string> AddGreetingLetters(Sprites::TAlbum& album, const std::string& prefix,
                                            const TGreetingCharacters& characters,
                                            const Sprites::TFont& font,
                                            Sprites::TColor outlineColor,
                                            Sprites::TColor backColor);

} // namespace Uoskeva
