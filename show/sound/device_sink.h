#pragma once
// The sound device a show plays on unless told otherwise: on the desktop, OpenAL on a thread of
// its own. A platform without such a device (a web page, which plays through Web Audio) links
// its own definition and hands the show a sink maker of its own.

#include "sound_sink.h"

#include <memory>

namespace Uoskeva::Sound {

std::unique_ptr<TSoundSink> DeviceSink();

} // namespace Uoskeva::Sound
