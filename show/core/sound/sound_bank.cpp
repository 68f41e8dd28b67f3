#include "sound_bank.h"

#include "signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Uoskeva::Sound {

namespace {

constexpr double Rate = SampleRate;
constexpr double TwoPi = 2.0 * std::numbers::pi;

std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * Rate), 0.0f);
}

double Seconds(size_t i) {
    return static_cast<double>(i) / Rate;
}

// Every sound is scaled to a peak of its own, so the mixer's levels mean the same for all.
void NormalisePeak(std::vector<float>& samples, float peak) {
    float highest = 0.0f;
    for (const float s : samples)
        highest = std::max(highest, std::fabs(s));
    if (highest <= 0.0f) return;
    for (float& s : samples)
        s *= peak / highest;
}

// A sound that ends alone ends in silence, never in a click.
void FadeOut(std::vector<float>& samples, double seconds) {
    const size_t fade = std::min(samples.size(), static_cast<size_t>(seconds * Rate));
    const size_t from = samples.size() - fade;
    for (size_t i = 0; i < fade; ++i)
        samples[from + i] *= 1.0f - static_cast<float>(i) / static_cast<float>(fade);
}

// The loop's last stretch is faded into its first, so a looping voice never clicks at the
// seam; the sample comes back that much shorter.
void CrossfadeLoop(std::vector<float>& samples, double seconds) {
    const size_t fade = static_cast<size_t>(seconds * Rate);
    const size_t length = samples.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        samples[i] = samples[i] * w + samples[length + i] * (1.0f - w);
    }
    samples.resize(length);
}

// Short bright ticks at random moments, thinning out as the sample goes on: the sparks.
void AddCrackles(std::vector<float>& samples, double from, double perSecond, double thinning,
                 float loudness, uint32_t seed) {
    TNoise noise(seed);
    THighPass bright(3000.0, Rate);
    for (size_t i = static_cast<size_t>(from * Rate); i < samples.size(); ++i) {
        const double t = Seconds(i) - from;
        const double rate = perSecond * std::exp(-t * thinning);
        if (noise.Unit() >= rate / Rate) continue;
        const float level = loudness * (0.3f + 0.7f * noise.Unit());
        const size_t length = static_cast<size_t>((0.002 + 0.006 * noise.Unit()) * Rate);
        for (size_t j = 0; j < length && i + j < samples.size(); ++j) {
            const float decay =
                std::exp(-5.0f * static_cast<float>(j) / static_cast<float>(length));
            samples[i + j] += bright(noise.Next()) * level * decay;
        }
    }
}

// A rocket leaving its tube: a whistle rising from 900 to 3100 Hz over a hiss that follows it.
std::vector<float> DrawLaunch() {
    std::vector<float> out = Silence(0.8);
    TNoise noise(0x1a2b3c4d);
    THighPass hiss(1800.0, Rate);
    TLowPass soft(7000.0, Rate);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i) / 0.8;
        phase += TwoPi * (900.0 + 2200.0 * std::pow(t, 0.7)) / Rate;
        const double attack = std::min(1.0, Seconds(i) / 0.015);
        const double decay = t < 0.55 ? 1.0 : std::exp(-(t - 0.55) * 12.0);
        const double tone = 0.35 * std::sin(phase) + 0.65 * soft(hiss(noise.Next()));
        out[i] = static_cast<float>(tone * attack * decay);
    }
    NormalisePeak(out, 0.35f);
    return out;
}

// A fountain's spray: bright hiss that flutters seven times a second, with crackles.
std::vector<float> DrawSpray() {
    std::vector<float> out = Silence(1.05);
    TNoise noise(0x5eed5eed);
    THighPass hiss(2500.0, Rate);
    TLowPass soft(9000.0, Rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double flutter = 1.0 + 0.3 * std::sin(TwoPi * 7.0 * Seconds(i));
        out[i] = static_cast<float>(soft(hiss(noise.Next())) * flutter);
    }
    AddCrackles(out, 0.0, 60.0, 0.0, 1.2f, 0x0f0f1234);
    CrossfadeLoop(out, 0.05);
    NormalisePeak(out, 0.25f);
    return out;
}

// The bang and the low boom of the shell, then the sparks crackling as they spread.
std::vector<float> DrawBurst() {
    std::vector<float> out = Silence(2.0);
    TNoise noise(0xb0b0b0b0);
    TLowPass thud1(140.0, Rate);
    TLowPass thud2(140.0, Rate);
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        phase += TwoPi * (38.0 + 30.0 * std::exp(-t * 6.0)) / Rate;
        const double attack = std::min(1.0, t / 0.004);
        const double boom =
            (0.6 * std::sin(phase) + 2.5 * thud2(thud1(noise.Next()))) * std::exp(-t / 0.28);
        const double bang = noise.Next() * std::exp(-t / 0.012);
        out[i] = static_cast<float>(attack * (boom + 0.5 * bang));
    }
    AddCrackles(out, 0.2, 55.0, 0.9, 0.45f, 0xc4ac1e5);
    FadeOut(out, 0.1);
    NormalisePeak(out, 0.7f);
    return out;
}

// The tower's four flames: a rumble below 200 Hz that flickers slowly.
std::vector<float> DrawFlames() {
    std::vector<float> out = Silence(2.1);
    TNoise noise(0xf1a3e5);
    TLowPass low1(180.0, Rate);
    TLowPass low2(180.0, Rate);
    THighPass noDrift(25.0, Rate);
    THighPass fizz(4000.0, Rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = Seconds(i);
        const double flicker =
            1.0 + 0.25 * std::sin(TwoPi * 3.0 * t) + 0.15 * std::sin(TwoPi * 5.0 * t + 1.0);
        const float roar = noDrift(low2(low1(noise.Next())));
        out[i] = static_cast<float>(roar * flicker + 0.02 * fizz(noise.Next()));
    }
    CrossfadeLoop(out, 0.1);
    NormalisePeak(out, 0.5f);
    return out;
}

// Two soft bell notes, G5 then C6, each with two quieter partials that die away sooner.
std::vector<float> DrawChime() {
    std::vector<float> out = Silence(2.2);
    struct TNote {
        double Start;
        double Hz;
    };
    for (const TNote note : {TNote{0.0, 784.0}, TNote{0.16, 1046.5}}) {
        for (size_t i = static_cast<size_t>(note.Start * Rate); i < out.size(); ++i) {
            const double t = Seconds(i) - note.Start;
            const double attack = std::min(1.0, t / 0.008);
            const double bell = std::sin(TwoPi * note.Hz * t) * std::exp(-t / 0.7) +
                                0.3 * std::sin(TwoPi * note.Hz * 2.01 * t) * std::exp(-t / 0.35) +
                                0.1 * std::sin(TwoPi * note.Hz * 3.98 * t) * std::exp(-t / 0.18);
            out[i] += static_cast<float>(attack * bell);
        }
    }
    FadeOut(out, 0.4);
    NormalisePeak(out, 0.3f);
    return out;
}

} // namespace

const std::vector<float>& TSoundBank::Samples(TSoundId id) const {
    switch (id) {
    case TSoundId::Launch:
        return Launch;
    case TSoundId::Spray:
        return Spray;
    case TSoundId::Burst:
        return Burst;
    case TSoundId::Flames:
        return Flames;
    case TSoundId::Chime:
        break;
    }
    return Chime;
}

TSoundBank MakeSoundBank() {
    return TSoundBank{DrawLaunch(), DrawSpray(), DrawBurst(), DrawFlames(), DrawChime()};
}

} // namespace Uoskeva::Sound
