#pragma once
// What the show's thread asks of the mixer: small values, copied through a queue.

#include "sound_bank.h"

#include <cstdint>

namespace Uoskeva::Sound {

enum class TCommandKind : uint8_t { Start, Stop };

struct TSoundCommand {
    TCommandKind Kind = TCommandKind::Start;
    TSoundId Sound = TSoundId::Launch;
    // A looping sound is started under a key and stopped by it; 0 for sounds that end alone.
    int32_t Key = 0;
    bool Loop = false;
    float Pan = 0.5f;      // 0 the left edge of the scene, 1 the right
    float Loudness = 1.0f; // before the master volume
    // Seconds to play before the sound has faded out; 0 plays the whole sample.
    float Seconds = 0.0f;
};

} // namespace Uoskeva::Sound
