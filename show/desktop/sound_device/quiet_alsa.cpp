#include "quiet_alsa.h"

#include <dlfcn.h>

namespace Uoskeva::Sound {

namespace {

// ALSA's handler type; a null handler puts its default (printing) handler back.
using TAlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using TSetHandler = int (*)(TAlsaErrorHandler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SetHandler(void* library, TAlsaErrorHandler handler) {
    if (library == nullptr) return;
    if (auto set = reinterpret_cast<TSetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(handler);
}

} // namespace

// Only where ALSA is installed; loading it early changes nothing for OpenAL, which loads the
// same library.
TQuietAlsa::TQuietAlsa() : Library(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    SetHandler(Library, IgnoreAlsaError);
}

TQuietAlsa::~TQuietAlsa() {
    SetHandler(Library, nullptr);
    if (Library != nullptr) dlclose(Library);
}

} // namespace Uoskeva::Sound
