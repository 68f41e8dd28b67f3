/*
 * Mixes the show's sound into a growing buffer, timed by a running frame count that Take leaves
 * alone, so emptying the buffer never shifts the clock.
 */
#include "sound_track.h"

#include "core/sound/mixer_sink.h"

#include <algorithm>

namespace Uoskeva::Record {

TSoundTrack::TSoundTrack() = default;

const Sound::TSoundBank& TSoundTrack::Bank() {
    if (!Made) Made = std::make_unique<const Sound::TSoundBank>(Sound::MakeSoundBank());
    return *Made;
}

TShowSound::TSinkMaker TSoundTrack::SinkMaker() {
    return [this] { return std::make_unique<Sound::TMixerSink>(Bank(), Live); };
}

void TSoundTrack::MixUntil(int64_t ms) {
    // Counted from the start each time, so rounding never adds up: 16 ms gives 705 frames, 33 ms
    // gives 1455.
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
