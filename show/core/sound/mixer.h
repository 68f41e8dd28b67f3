#pragma once
// Mixes the voices that play the bank's sounds into one stereo stream: each voice panned and
// scaled, the sum given headroom, then limited. Runs on whichever thread feeds the output.

#include "limiter.h"
#include "sound_bank.h"
#include "sound_command.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Uoskeva::Sound {

class TMixer {
  public:
    // Enough for every rocket pool's burst and launch at once with the loops beside them;
    // past it the oldest sound that ends alone gives way.
    static constexpr int32_t MaxVoices = 16;
    // The sum of the voices is scaled by this before the limiter: a single burst never
    // reaches it, eight together are held under full scale by the limiter.
    static constexpr float Headroom = 0.7f;
    static constexpr float Ceiling = 0.89f; // about -1 dB of full scale

    explicit TMixer(const TSoundBank& bank);

    void Apply(const TSoundCommand& command);
    // 0..1, applied before the limiter.
    void SetVolume(float gain) { Volume = gain; }
    // Overwrites `stereo` (interleaved left, right) with the next frames of the mix.
    void Render(std::span<float> stereo);
    int32_t ActiveVoices() const;

  private:
    struct TVoice {
        const std::vector<float>* Samples = nullptr; // none: the voice is free
        size_t Position = 0;
        size_t Played = 0;
        size_t FadeFrom = SIZE_MAX; // frames played when the fade-out begins
        size_t FadeLength = 1;
        float Left = 0.0f;
        float Right = 0.0f;
        bool Loop = false;
        int32_t Key = 0;
        uint64_t Serial = 0;
    };

    void Start(const TSoundCommand& command);
    void Stop(int32_t key);
    TVoice& FreeVoice();
    void Mix(TVoice& voice, std::span<float> stereo) const;

    const TSoundBank& Bank;
    std::array<TVoice, MaxVoices> Voices{};
    uint64_t NextSerial = 1;
    float Volume = 1.0f;
    TLimiter Limiter;
};

} // namespace Uoskeva::Sound
