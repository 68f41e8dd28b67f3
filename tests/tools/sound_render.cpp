// Renders the show's sounds as a user hears them (through the mixer: panned, with headroom
// and the limiter) into WAV files, to listen to and to look at:
//   sound_render DIR && sox DIR/burst_large.wav -n spectrogram -o burst.png

#include "../desktop/sound_wav.h"

#include "core/sound/mixer.h"
#include "core/sound/pcm.h"
#include "core/sound/sound_bank.h"
#include "desktop/sound_device/sound_output.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace Uoskeva::Sound;

struct TCue {
    double At; // seconds
    TSoundCommand Command;
};

void Render(const TSoundBank& bank, const std::string& path, double seconds,
            std::initializer_list<TCue> cues) {
    TMixer mixer(bank);
    const auto frames = static_cast<size_t>(seconds * SampleRate);
    std::vector<float> mixed(2 * frames);
    std::vector<float> block(2 * BlockFrames);
    for (size_t at = 0; at < frames; at += BlockFrames) {
        for (const TCue& cue : cues)
            if (static_cast<size_t>(cue.At * SampleRate) / BlockFrames == at / BlockFrames)
                mixer.Apply(cue.Command);
        mixer.Render(block);
        for (size_t i = 0; i < block.size() && 2 * at + i < mixed.size(); ++i)
            mixed[2 * at + i] = block[i];
    }
    std::vector<int16_t> pcm(mixed.size());
    ToPcm16(mixed, pcm);
    SoundWav::Write(path, pcm, 2, SampleRate);
    std::printf("%s\n", path.c_str());
}

TSoundCommand Play(TSoundId id, float pan = 0.5f, float seconds = 0.0f, int32_t key = 0) {
    return {.Sound = id, .Key = key, .Loop = key != 0, .Pan = pan, .Seconds = seconds};
}

TSoundCommand Stop(int32_t key) {
    return {.Kind = TCommandKind::Stop, .Key = key};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_render DIRECTORY\n");
        return 2;
    }
    const std::string dir = argv[1];
    const TSoundBank bank = MakeSoundBank();
    Render(bank, dir + "/launch.wav", 1.0, {{0.0, Play(TSoundId::Launch)}});
    Render(bank, dir + "/spray.wav", 3.0,
           {{0.0, Play(TSoundId::Spray, 0.5f, 0, 1)}, {2.5, Stop(1)}});
    Render(bank, dir + "/burst_small.wav", 2.2, {{0.0, Play(TSoundId::Burst, 0.5f, 0.9f)}});
    Render(bank, dir + "/burst_large.wav", 2.2, {{0.0, Play(TSoundId::Burst, 0.5f, 2.0f)}});
    Render(bank, dir + "/burst_left.wav", 2.2, {{0.0, Play(TSoundId::Burst, 0.1f, 2.0f)}});
    Render(bank, dir + "/flames.wav", 5.0,
           {{0.0, Play(TSoundId::Flames, 0.5f, 0, 9)}, {4.5, Stop(9)}});
    Render(bank, dir + "/chime.wav", 2.5, {{0.0, Play(TSoundId::Chime)}});
    Render(bank, dir + "/eight_bursts.wav", 2.2,
           {{0.0, Play(TSoundId::Burst, 0.1f, 2.0f)},
            {0.0, Play(TSoundId::Burst, 0.2f, 2.0f)},
            {0.0, Play(TSoundId::Burst, 0.3f, 2.0f)},
            {0.0, Play(TSoundId::Burst, 0.4f, 2.0f)},
            {0.0, Play(TSoundId::Burst, 0.6f, 2.0f)},
            {0.0, Play(TSoundId::Burst, 0.7f, 2.0f)},
            {0.0, Play(TSoundId::Burst, 0.8f, 2.0f)},
            {0.0, Play(TSoundId::Burst, 0.9f, 2.0f)}});
    Render(bank, dir + "/a_moment_of_show.wav", 4.0,
           {{0.0, Play(TSoundId::Launch, 0.4f)},
            {0.3, Play(TSoundId::Spray, 0.6f, 0, 2)},
            {0.45, Play(TSoundId::Burst, 0.35f, 1.6f)},
            {1.0, Stop(2)},
            {1.1, Play(TSoundId::Burst, 0.65f, 1.2f)},
            {1.5, Play(TSoundId::Chime)}});
    return 0;
}
