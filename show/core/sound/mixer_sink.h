#pragma once
// A sink whose mixer is rendered by its owner on the show's own thread (a recording's track,
// a page's audio): the commands go straight into the mixer, and nothing is locked.

#include "mixer.h"
#include "sound_bank.h"
#include "sound_sink.h"

namespace Uoskeva::Sound {

class TMixerSink final : public TSoundSink {
  public:
    // Live is the owner's slot for the mixer it renders: this one's while the sink is on.
    TMixerSink(const TSoundBank& bank, TMixer*& live) : Live(live), Mixer(bank) { Live = &Mixer; }
    ~TMixerSink() override { Retire(); }
    TMixerSink(const TMixerSink&) = delete;
    TMixerSink& operator=(const TMixerSink&) = delete;

    void Post(const TSoundCommand& command) override { Mixer.Apply(command); }
    void SetVolume(float gain) override { Mixer.SetVolume(gain); }
    // Off means silent at once, loops and all, as when a device closes.
    void Retire() override {
        if (Live == &Mixer) Live = nullptr;
    }

  private:
    TMixer*& Live;
    TMixer Mixer;
};

} // namespace Uoskeva::Sound
