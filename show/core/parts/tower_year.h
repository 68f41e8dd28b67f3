#pragma once
// The year on the tower: the picture carries 2001 across its middle; any other year is
// written there in the same place and style, before the tower's decor and toon are cut from
// the picture, so it stands in the skyline and flies with the tower alike.

#include <sprites/surface.h>

#include <cstdint>

namespace Uoskeva {

// The black band across the tower picture's middle that holds its year, and within it the
// box its digits fill: four digits seven pixels high.
inline constexpr Sprites::TRect YearBand{32, 107, 57, 116};
inline constexpr Sprites::TRect YearDigits{33, 108, 56, 115};

// Writes Year over the year in Tower (the tower picture), on the band made black again: white
// digits of the engine's text, each as large as a cell of the picture's own digits (5 x 7, a
// column apart) holds, centred in the box.
void LetterTowerYear(Sprites::TBitmap& tower, int32_t year);

} // namespace Uoskeva
