#pragma once
// A peak limiter on the mixed stereo signal: it lowers the gain at once where a sample would
// pass the ceiling and lets it recover slowly, so many bursts at once never clip.

#include <span>

namespace Uoskeva::Sound {

class TLimiter {
  public:
    TLimiter(float ceiling, float releaseSeconds, float sampleRate);
    // Interleaved left, right.
    void Process(std::span<float> stereo);

  private:
    float Ceiling;
    float Recovery; // share of the way back to 1 made per frame
    float CurrentGain = 1.0f;
};

} // namespace Uoskeva::Sound
