#pragma once
// The fountains' start angle comes from a generator of its own, seeded from the clock, so
// that it never shifts the shared random stream. A replay of the show seeds it here to see
// the same fountains twice.

#include <cstdint>

namespace Uoskeva {

void SeedStartAngles(uint32_t seed);

} // namespace Uoskeva
