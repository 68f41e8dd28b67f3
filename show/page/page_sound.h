#pragma once
// The show's sound on a page: its cues reach a mixer here, and the page pulls the mix for Web
// Audio on the same thread, so nothing is locked. While the sound is off nothing is mixed.

#include "core/sound/mixer.h"
#include "core/sound/show_sound.h"
#include "core/sound/sound_bank.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Uoskeva::Web {

class TPageSound {
  public:
    TPageSound();
    TPageSound(const TPageSound&) = delete;
    TPageSound& operator=(const TPageSound&) = delete;

    // Sinks for the show's sound: each is a fresh mixer, as switching the sound on opens a
    // fresh device.
    TShowSound::TSinkMaker SinkMaker();
    // The next `frames` of the mix, interleaved left, right; silence while the sound is off.
    const float* Render(int32_t frames);

  private:
    // Synthesised when the sound first comes on: a page that stays silent never pays for it.
    std::unique_ptr<const Sound::TSoundBank> Bank;
    Sound::TMixer* Live = nullptr; // the mixer of the sink that is on, owned by it
    std::vector<float> Mixed;
};

} // namespace Uoskeva::Web
