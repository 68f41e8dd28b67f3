/*
 * Scales both samples of a frame by one gain, set by the louder, so limiting keeps the stereo
 * balance; the gain carries over between blocks.
 */
#include "limiter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Uoskeva::Sound {

TLimiter::TLimiter(float ceiling, float releaseSeconds, float sampleRate)
    : Ceiling(ceiling), Recovery(1.0f - std::exp(-1.0f / (releaseSeconds * sampleRate))) {}

void TLimiter::Process(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        CurrentGain += (1.0f - CurrentGain) * Recovery;
        const float peak = std::max(std::fabs(stereo[i]), std::fabs(stereo[i + 1]));
        // With a ceiling of 0.89, a peak of 2 brings the gain down to 0.445.
        if (peak * CurrentGain > Ceiling) CurrentGain = Ceiling / peak;
        stereo[i] *= CurrentGain;
        stereo[i + 1] *= CurrentGain;
    }
}

} // namespace Uoskeva::Sound
