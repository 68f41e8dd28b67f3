#include "device_sink.h"

#include "openal_output.h"
#include "sound_thread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Uoskeva::Sound {

namespace {

// Said once: switching the sound on again tries the device again, but a device that is
// still missing is no news.
void WarnOnStderr(const std::string& line) {
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true)) std::fprintf(stderr, "oskeva: %s\n", line.c_str());
}

// OpenAL Soft prints its own errors unless told not to; the show's one line says enough.
void QuietOpenAlLog() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

} // namespace

std::unique_ptr<TSoundSink> DeviceSink() {
    QuietOpenAlLog();
    return std::make_unique<TSoundThread>(std::make_unique<TOpenAlOutput>(), WarnOnStderr);
}

} // namespace Uoskeva::Sound
