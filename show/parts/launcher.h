#pragma once
// The launcher's own source of chance. Its turn (TShow::LaunchEvent) and the rocket pools'
// set-up are the show's, in launcher.cpp.
//
// The fountains' start angle comes from a generator of its own, seeded from the clock, so
// that it never shifts the shared random stream. A replay of the show seeds it here to see
// the same fountains twice.

#include <cstdint>

namespace Uoskeva {

void SeedStartAngles(uint32_t seed);

} // namespace Uoskeva
