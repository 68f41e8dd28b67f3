#pragma once
// The show's own sound mixed offline, for a recording: the show's cues reach a mixer as they
// would reach the device, and the recorder takes the samples up to each moment of the
// simulated clock, so a sound starts at the sample of the event that started it.

#include "core/sound/mixer.h"
#include "core/sound/show_sound.h"
#include "core/sound/sound_bank.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Uoskeva::Record {

class TSoundTrack {
  public:
    TSoundTrack();
    TSoundTrack(const TSoundTrack&) = delete;
    TSoundTrack& operator=(const TSoundTrack&) = delete;

    // Sinks for the show's sound: each is a fresh mixer, as switching the sound on opens a
    // fresh device; while none is on, the track is silent.
    TShowSound::TSinkMaker SinkMaker();
    // Appends the mix up to `ms` from the start to what Take returns.
    void MixUntil(int64_t ms);
    // Interleaved left, right, since the last Take.
    std::vector<float> Take();

  private:
    // Made when the sound first goes on: a recording without sound never needs it, and
    // making it took two fifths of the program's start.
    const Sound::TSoundBank& Bank();

    std::unique_ptr<const Sound::TSoundBank> Made;
    Sound::TMixer* Live = nullptr; // the mixer of the sink that is on, owned by it
    int64_t FramesMixed = 0;
    std::vector<float> Mixed;
};

} // namespace Uoskeva::Record
