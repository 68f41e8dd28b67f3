#include "internal/vector_width.h"

#include <atomic>

namespace Sprites::Raster {

namespace {

bool ProcessorHasAvx2() {
#if defined(__x86_64__)
    // Called while static objects are made, perhaps before libgcc has read the processor:
    // reading it first is what the compiler asks then. The answer also says whether the
    // system saves the wide registers.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

// Read on every copy, from any thread that draws; written only by tests.
std::atomic<bool> Wide{ProcessorHasAvx2()};

} // namespace

bool WideVectors() {
    return Wide.load(std::memory_order_relaxed);
}

bool ChooseWideVectors(bool wide) {
    return Wide.exchange(wide && ProcessorHasAvx2(), std::memory_order_relaxed);
}

} // namespace Sprites::Raster
