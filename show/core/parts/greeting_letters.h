#pragma once
// The greeting's letters as its pool holds them, shared by the greeting of the bar and one of
// the user's own words.

#include <sprites/pool.h>

#include <cstdint>
#include <string>

namespace Uoskeva {

// Fills slots 1 .. Count of Letters with the glyph toons Prefix1, Prefix2, ..., each letter
// waiting inactive just below a scene SceneHeight high, near its centre line.
void LoadLetters(Sprites::TPool& letters, const std::string& prefix, int32_t sceneCenterX,
                 int32_t sceneHeight);

} // namespace Uoskeva
