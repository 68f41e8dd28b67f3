#include "page_sound.h"

#include "sound/device_sink.h"
#include "sound/sound_sink.h"

#include <algorithm>
#include <memory>

namespace Uoskeva::Web {

class TPageSound::TSink final : public Sound::TSoundSink {
  public:
    explicit TSink(TPageSound& sound) : Owner(sound), Mixer(*sound.Bank) { Owner.Live = &Mixer; }
    ~TSink() override { Retire(); }
    TSink(const TSink&) = delete;
    TSink& operator=(const TSink&) = delete;

    void Post(const Sound::TSoundCommand& command) override { Mixer.Apply(command); }
    void SetVolume(float gain) override { Mixer.SetVolume(gain); }
    // Off means silent at once, loops and all.
    void Retire() override {
        if (Owner.Live == &Mixer) Owner.Live = nullptr;
    }

  private:
    TPageSound& Owner;
    Sound::TMixer Mixer;
};

TPageSound::TPageSound() = default;

TShowSound::TSinkMaker TPageSound::SinkMaker() {
    return [this] {
        if (!Bank) Bank = std::make_unique<const Sound::TSoundBank>(Sound::MakeSoundBank());
        return std::make_unique<TSink>(*this);
    };
}

const float* TPageSound::Render(int32_t frames) {
    Mixed.assign(2 * size_t(std::max(frames, 0)), 0.0f);
    if (Live) Live->Render(Mixed);
    return Mixed.data();
}

} // namespace Uoskeva::Web

namespace Uoskeva::Sound {

// A page has no device of its own: its show is handed the page's sinks (TPageSound).
std::unique_ptr<TSoundSink> DeviceSink() {
    return nullptr;
}

} // namespace Uoskeva::Sound
