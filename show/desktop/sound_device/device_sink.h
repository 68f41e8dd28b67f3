#pragma once
// The desktop's sound device: OpenAL on a thread of its own. The desktop's platform installs
// it (platform/platform.h); a platform without such a device (a web page, which plays through
// Web Audio) installs none and hands its show a sink maker of its own.

#include "core/sound/sound_sink.h"

#include <memory>

namespace Uoskeva::Sound {

std::unique_ptr<TSoundSink> DeviceSink();

} // namespace Uoskeva::Sound
