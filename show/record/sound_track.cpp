#include "sound_track.h"

#include "sound/sound_sink.h"

#include <algorithm>

namespace Uoskeva::Record {

class TSoundTrack::TSink final : public Sound::TSoundSink {
  public:
    explicit TSink(TSoundTrack& track) : Track(track), Mixer(track.Bank()) { Track.Live = &Mixer; }
    ~TSink() override { Retire(); }
    TSink(const TSink&) = delete;
    TSink& operator=(const TSink&) = delete;

    void Post(const Sound::TSoundCommand& command) override { Mixer.Apply(command); }
    void SetVolume(float gain) override { Mixer.SetVolume(gain); }
    // Off means silent at once, loops and all, as when the device closes.
    void Retire() override {
        if (Track.Live == &Mixer) Track.Live = nullptr;
    }

  private:
    TSoundTrack& Track;
    Sound::TMixer Mixer;
};

TSoundTrack::TSoundTrack() = default;

const Sound::TSoundBank& TSoundTrack::Bank() {
    if (!Made) Made = std::make_unique<const Sound::TSoundBank>(Sound::MakeSoundBank());
    return *Made;
}

TShowSound::TSinkMaker TSoundTrack::SinkMaker() {
    return [this] { return std::make_unique<TSink>(*this); };
}

void TSoundTrack::MixUntil(int64_t ms) {
    const int64_t until = ms * Sound::SampleRate / 1000;
    if (until <= FramesMixed) return;
    const size_t from = Mixed.size();
    Mixed.resize(from + 2 * static_cast<size_t>(until - FramesMixed), 0.0f);
    if (Live) Live->Render(std::span<float>(Mixed).subspan(from));
    FramesMixed = until;
}

std::vector<float> TSoundTrack::Take() {
    std::vector<float> taken;
    taken.swap(Mixed);
    return taken;
}

} // namespace Uoskeva::Record
