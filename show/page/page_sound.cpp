/*
 * Sinks made here share one lazily built bank, and Render pulls from whichever mixer is live.
 */
#include "page_sound.h"

#include "core/sound/mixer_sink.h"

#include <algorithm>
#include <memory>

namespace Uoskeva::Web {

TPageSound::TPageSound() = default;

TShowSound::TSinkMaker TPageSound::SinkMaker() {
    return [this] {
        if (!Bank) Bank = std::make_unique<const Sound::TSoundBank>(Sound::MakeSoundBank());
        return std::make_unique<Sound::TMixerSink>(*Bank, Live);
    };
}

const float* TPageSound::Render(int32_t frames) {
    // The returned pointer holds until the next call, which may reallocate this buffer.
    Mixed.assign(2 * size_t(std::max(frames, 0)), 0.0f);
    if (Live) Live->Render(Mixed);
    return Mixed.data();
}

} // namespace Uoskeva::Web
