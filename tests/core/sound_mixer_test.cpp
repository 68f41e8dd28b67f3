// The mixer on its own: panning, the limit on voices, the limiter under many bursts, loops
// that stop without a click, burst tails cut to length, the volume.

#include "sound_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace SoundCapture;

// Frames rendered in blocks the size the sound thread uses; returns interleaved PCM.
std::vector<int16_t> RenderSeconds(TMixer& mixer, double seconds) {
    const auto frames = static_cast<size_t>(seconds * SampleRate);
    std::vector<float> mixed(2 * frames);
    for (size_t at = 0; at < frames; at += 256) {
        const size_t n = std::min<size_t>(256, frames - at);
        mixer.Render(std::span(mixed).subspan(2 * at, 2 * n));
    }
    std::vector<int16_t> pcm(mixed.size());
    ToPcm16(mixed, pcm);
    return pcm;
}

// Seconds until the last sample louder than a whisper.
double LastSound(const std::vector<int16_t>& stereo) {
    for (size_t i = stereo.size(); i-- > 0;)
        if (std::abs(stereo[i]) > 30) return static_cast<double>(i / 2) / SampleRate;
    return 0.0;
}

TSoundCommand Burst(float pan, float seconds = 2.0f) {
    return {.Sound = TSoundId::Burst, .Pan = pan, .Seconds = seconds};
}

TEST(SoundMixer, PanningSendsASoundToItsSide) {
    struct TCase {
        float Pan;
        double LeftOverRight; // at least (or at most, below 1)
    } const cases[] = {{0.0f, 1e6}, {0.1f, 20.0}, {0.5f, 1.0}, {0.9f, 1.0 / 20.0}};
    for (const TCase& c : cases) {
        TMixer mixer(Bank());
        mixer.Apply(Burst(c.Pan));
        const std::vector<int16_t> out = RenderSeconds(mixer, 0.5);
        const double left = Energy(out, 0, 0, out.size() / 2);
        const double right = Energy(out, 1, 0, out.size() / 2);
        SCOPED_TRACE(c.Pan);
        if (c.LeftOverRight > 1.0)
            EXPECT_GT(left, c.LeftOverRight * right);
        else if (c.LeftOverRight < 1.0)
            EXPECT_LT(left, c.LeftOverRight * right);
        else
            EXPECT_NEAR(left / right, 1.0, 0.01);
    }
}

TEST(SoundMixer, ManyBurstsAtOnceStayBelowFullScale) {
    TMixer mixer(Bank());
    for (int32_t k = 0; k < TMixer::MaxVoices; ++k)
        mixer.Apply(Burst(k % 2 == 0 ? 0.0f : 1.0f));
    const std::vector<int16_t> out = RenderSeconds(mixer, 2.0);
    EXPECT_LE(Peak(out), static_cast<int32_t>(TMixer::Ceiling * 32767.0f) + 1);
    EXPECT_GT(Peak(out), 16000); // held down, not silenced
}

TEST(SoundMixer, AFloodOfBurstsKeepsTheLimitAndTheLoops) {
    TMixer mixer(Bank());
    mixer.Apply({.Sound = TSoundId::Flames, .Key = 7, .Loop = true});
    for (int32_t k = 0; k < 3 * TMixer::MaxVoices; ++k)
        mixer.Apply(Burst(0.5f));
    EXPECT_EQ(mixer.ActiveVoices(), TMixer::MaxVoices);
    RenderSeconds(mixer, 2.5); // every burst has ended
    EXPECT_EQ(mixer.ActiveVoices(), 1);
}

TEST(SoundMixer, AStoppedLoopFadesOutQuickly) {
    TMixer mixer(Bank());
    mixer.Apply({.Sound = TSoundId::Spray, .Key = 3, .Loop = true});
    EXPECT_GT(Peak(RenderSeconds(mixer, 3.0)), 1000); // still playing after its sample's end
    mixer.Apply({.Kind = TCommandKind::Stop, .Key = 3});
    const std::vector<int16_t> out = RenderSeconds(mixer, 0.5);
    EXPECT_LT(LastSound(out), 0.09);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(SoundMixer, BurstTailsEndWhenTold) {
    for (const float seconds : {0.9f, 1.4f, 2.0f}) {
        TMixer mixer(Bank());
        mixer.Apply(Burst(0.5f, seconds));
        // The tail is sparse crackles fading out: its last one falls shortly before the end.
        const double last = LastSound(RenderSeconds(mixer, 2.5));
        EXPECT_LE(last, seconds) << seconds;
        EXPECT_GE(last, seconds - 0.3) << seconds;
    }
}

TEST(SoundMixer, VolumeZeroIsSilence) {
    TMixer mixer(Bank());
    mixer.SetVolume(0.0f);
    mixer.Apply(Burst(0.5f));
    EXPECT_EQ(Peak(RenderSeconds(mixer, 0.5)), 0);
}

} // namespace
