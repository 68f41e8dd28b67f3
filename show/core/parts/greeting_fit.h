#pragma once
// A greeting too wide for the scene is drawn smaller: the line of glyphs keeps a margin from
// both sides of the scene.

#include "core/parts/greeting_text.h"

#include <sprites/surface.h>

#include <cstdint>

namespace Uoskeva {

// Scene pixels kept free on either side of the line.
inline constexpr int32_t GreetingMargin = 12;
// Smaller than this the glyphs would no longer read as letters.
inline constexpr int32_t SmallestGreetingHeight = 8;

// Where the line of glyphs lies, in scene pixels from the centre of the line: the glyphs
// are placed from -CentreOffset on, each as wide as its character plus its outline.
struct TLineExtent {
    int64_t Left = 0;
    int64_t Right = 0; // left out
};
TLineExtent LineExtent(const TGreetingCharacters& characters, const Sprites::TFont& font);

// Font, or the largest smaller size of it whose line fits a scene SceneWidth wide with the
// margin on both sides (never below SmallestGreetingHeight).
Sprites::TFont FitGreetingFont(const TGreetingCharacters& characters, Sprites::TFont font,
                               int32_t sceneWidth);

} // namespace Uoskeva
