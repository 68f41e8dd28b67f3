/*
 * Turns start and stop commands into voices and sums those into interleaved stereo. Apply claims a
 * voice or begins its fade; Render clears the block, has Mix add each busy voice, frees those that
 * have faded or run out, then applies headroom and the limiter. Position wraps in a loop while
 * Played keeps counting, so fades are timed by Played. Nothing is locked here, so Apply and Render
 * must not overlap.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Uoskeva::Sound {

namespace {

constexpr double StopFadeSeconds = 0.08;
constexpr double TailFadeSeconds = 0.25;
constexpr float ReleaseSeconds = 0.2f;

size_t Frames(double seconds) {
    return static_cast<size_t>(seconds * SampleRate);
}

} // namespace

TMixer::TMixer(const TSoundBank& bank)
    : Bank(bank), Limiter(Ceiling, ReleaseSeconds, static_cast<float>(SampleRate)) {}

void TMixer::Apply(const TSoundCommand& command) {
    if (command.Kind == TCommandKind::Start)
        Start(command);
    else
        Stop(command.Key);
}

// Equal-power panning: a sound keeps its loudness as it moves across.
void TMixer::Start(const TSoundCommand& command) {
    const std::vector<float>& samples = Bank.Samples(command.Sound);
    // Checked before FreeVoice, so a sound with no samples cannot displace one that is playing.
    if (samples.empty()) return;
    TVoice& voice = FreeVoice();
    voice = TVoice{};
    // Points into the bank without copying, so the bank must outlive the voice.
    voice.Samples = &samples;
    voice.Loop = command.Loop;
    voice.Key = command.Key;
    voice.Serial = NextSerial++;
    const double angle = std::clamp(command.Pan, 0.0f, 1.0f) * std::numbers::pi / 2.0;
    // A pan of 0.5 gives both sides about 0.707 of the loudness, whose squares add up to the same
    // power as one side at full.
    voice.Left = static_cast<float>(std::cos(angle) * command.Loudness);
    voice.Right = static_cast<float>(std::sin(angle) * command.Loudness);
    if (command.Seconds > 0.0f) {
        voice.FadeLength = Frames(TailFadeSeconds);
        // The fade lies within the requested time: 2 seconds starts fading at 1.75, and anything
        // under 0.25 fades from the first frame.
        voice.FadeFrom = Frames(std::max<double>(command.Seconds - TailFadeSeconds, 0.0));
    }
}

void TMixer::Stop(int32_t key) {
    for (TVoice& voice : Voices) {
        // A voice that already has a fade, from an earlier Stop or from Seconds, keeps it;
        // starting over in mid-fade would jump back to full level.
        if (voice.Samples == nullptr || voice.Key != key || voice.FadeFrom != SIZE_MAX) continue;
        voice.FadeFrom = voice.Played;
        voice.FadeLength = Frames(StopFadeSeconds);
    }
}

// A free voice if there is one; else the oldest sound that ends alone (by then mostly its
// quiet tail) gives way, and only when every voice loops the oldest loop.
TMixer::TVoice& TMixer::FreeVoice() {
    TVoice* oldest = nullptr;
    for (TVoice& voice : Voices) {
        if (voice.Samples == nullptr) return voice;
        const bool better = oldest == nullptr || (oldest->Loop && !voice.Loop) ||
                            (oldest->Loop == voice.Loop && voice.Serial < oldest->Serial);
        if (better) oldest = &voice;
    }
    return *oldest;
}

// Runs without a fade or the sample's end in them go through a plain loop; the rest frame by
// frame.
void TMixer::Mix(TVoice& voice, std::span<float> stereo) const {
    const std::vector<float>& samples = *voice.Samples;
    const float left = voice.Left * Volume;
    const float right = voice.Right * Volume;
    size_t i = 0;
    while (i + 1 < stereo.size()) {
        if (voice.Position >= samples.size()) {
            if (!voice.Loop) return;
            voice.Position = 0;
        }
        const size_t frames = (stereo.size() - i) / 2;
        const size_t plain =
            std::min({frames, samples.size() - voice.Position,
                      voice.FadeFrom > voice.Played ? voice.FadeFrom - voice.Played : size_t{0}});
        const float* in = samples.data() + voice.Position;
        for (size_t j = 0; j < plain; ++j, i += 2) {
            stereo[i] += in[j] * left;
            stereo[i + 1] += in[j] * right;
        }
        voice.Position += plain;
        voice.Played += plain;
        if (plain > 0) continue;
        // Block and sample both have a frame left here, so plain is zero only once the fade has
        // begun, and this unsigned subtraction cannot wrap.
        const size_t into = voice.Played - voice.FadeFrom;
        if (into >= voice.FadeLength) return;
        const float s = samples[voice.Position] *
                        (1.0f - static_cast<float>(into) / static_cast<float>(voice.FadeLength));
        stereo[i] += s * left;
        stereo[i + 1] += s * right;
        ++voice.Position;
        ++voice.Played;
        i += 2;
    }
}

void TMixer::Render(std::span<float> stereo) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    for (TVoice& voice : Voices) {
        if (voice.Samples == nullptr) continue;
        Mix(voice, stereo);
        const bool faded =
            voice.Played >= voice.FadeFrom && voice.Played - voice.FadeFrom >= voice.FadeLength;
        // A loop standing at its sample's end stays busy, and Mix rewinds it in the next block.
        const bool ended = !voice.Loop && voice.Position >= voice.Samples->size();
        if (faded || ended) voice = TVoice{};
    }
    for (float& s : stereo)
        s *= Headroom;
    Limiter.Process(stereo);
}

int32_t TMixer::ActiveVoices() const {
    return static_cast<int32_t>(
        std::count_if(Voices.begin(), Voices.end(), [](const TVoice& v) { return v.Samples; }));
}

} // namespace Uoskeva::Sound
