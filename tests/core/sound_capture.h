#pragma once
// Hearing the show without a device: a sink that mixes the commands itself, one display
// frame of samples at a time, and remembers which command came in which frame.

#include "core/sound/mixer.h"
#include "core/sound/pcm.h"
#include "core/sound/sound_bank.h"
#include "core/sound/sound_sink.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace SoundCapture {

using namespace Uoskeva::Sound;

inline constexpr int32_t FramesPerSecond = 60;
inline constexpr size_t SamplesPerFrame = SampleRate / FramesPerSecond; // per channel

inline const TSoundBank& Bank() {
    static const TSoundBank bank = MakeSoundBank();
    return bank;
}

struct TPosted {
    int32_t Frame;
    TSoundCommand Command;
};

class TCaptureSink final : public TSoundSink {
  public:
    TCaptureSink() : Mixer(Bank()) {}

    void Post(const TSoundCommand& command) override {
        Posted.push_back({Frame, command});
        Mixer.Apply(command);
    }
    void SetVolume(float gain) override { Mixer.SetVolume(gain); }
    void Retire() override { Retired = true; }

    // The samples of the frame just run: a command posted during frame f is heard from the
    // first sample of block f.
    void RenderFrame() {
        std::vector<float> mixed(2 * SamplesPerFrame);
        Mixer.Render(mixed);
        std::vector<int16_t> pcm(mixed.size());
        ToPcm16(mixed, pcm);
        Samples.insert(Samples.end(), pcm.begin(), pcm.end());
        ++Frame;
    }

    std::vector<TPosted> Of(TSoundId sound) const {
        std::vector<TPosted> found;
        for (const TPosted& p : Posted)
            if (p.Command.Kind == TCommandKind::Start && p.Command.Sound == sound)
                found.push_back(p);
        return found;
    }

    TMixer Mixer;
    std::vector<TPosted> Posted;
    std::vector<int16_t> Samples; // interleaved left, right
    int32_t Frame = 0;
    bool Retired = false;
};

// Energy of one channel (0 left, 1 right) over frames [from, to) of interleaved samples.
inline double Energy(const std::vector<int16_t>& stereo, int32_t channel, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to && 2 * i + 1 < stereo.size(); ++i) {
        const double s = stereo[2 * i + static_cast<size_t>(channel)];
        sum += s * s;
    }
    return sum;
}

inline int32_t Peak(const std::vector<int16_t>& samples) {
    int32_t peak = 0;
    for (const int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
    return peak;
}

} // namespace SoundCapture
