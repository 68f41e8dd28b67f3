#include "openal_output.h"

#include "core/sound/sound_bank.h"
#include "quiet_alsa.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <array>
#include <vector>

namespace Uoskeva::Sound {

namespace {

constexpr int32_t QueuedBlocks = 4;
// AL_SOFT_direct_channels: our mix is already panned for two speakers; the library passes it
// through instead of placing each channel in space again. Ignored where unknown.
constexpr ALenum DirectChannels = 0x1033;

struct TCloseLibrary {
    void operator()(void* handle) const { dlclose(handle); }
};
using TLibraryHandle = std::unique_ptr<void, TCloseLibrary>;

// The few entry points the output uses, looked up by name.
struct TOpenAlApi {
    decltype(&alcOpenDevice) OpenDevice = nullptr;
    decltype(&alcCloseDevice) CloseDevice = nullptr;
    decltype(&alcCreateContext) CreateContext = nullptr;
    decltype(&alcDestroyContext) DestroyContext = nullptr;
    // The thread's own current context where the library offers one (OpenAL Soft does):
    // the process-wide one is shared with every other output, and clearing it when one
    // closes would silence the rest.
    decltype(&alcMakeContextCurrent) MakeContextCurrent = nullptr;
    decltype(&alGenSources) GenSources = nullptr;
    decltype(&alDeleteSources) DeleteSources = nullptr;
    decltype(&alGenBuffers) GenBuffers = nullptr;
    decltype(&alDeleteBuffers) DeleteBuffers = nullptr;
    decltype(&alBufferData) BufferData = nullptr;
    decltype(&alSourceQueueBuffers) QueueBuffers = nullptr;
    decltype(&alSourceUnqueueBuffers) UnqueueBuffers = nullptr;
    decltype(&alGetSourcei) GetSourcei = nullptr;
    decltype(&alSourcePlay) Play = nullptr;
    decltype(&alSourceStop) StopSource = nullptr;
    decltype(&alGetError) GetError = nullptr;
    decltype(&alSourcei) SetSourcei = nullptr;
};

template <typename F> bool Resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

bool ResolveAll(void* lib, TOpenAlApi& api) {
    return Resolve(lib, "alcOpenDevice", api.OpenDevice) &&
           Resolve(lib, "alcCloseDevice", api.CloseDevice) &&
           Resolve(lib, "alcCreateContext", api.CreateContext) &&
           Resolve(lib, "alcDestroyContext", api.DestroyContext) &&
           (Resolve(lib, "alcSetThreadContext", api.MakeContextCurrent) ||
            Resolve(lib, "alcMakeContextCurrent", api.MakeContextCurrent)) &&
           Resolve(lib, "alGenSources", api.GenSources) &&
           Resolve(lib, "alDeleteSources", api.DeleteSources) &&
           Resolve(lib, "alGenBuffers", api.GenBuffers) &&
           Resolve(lib, "alDeleteBuffers", api.DeleteBuffers) &&
           Resolve(lib, "alBufferData", api.BufferData) &&
           Resolve(lib, "alSourceQueueBuffers", api.QueueBuffers) &&
           Resolve(lib, "alSourceUnqueueBuffers", api.UnqueueBuffers) &&
           Resolve(lib, "alGetSourcei", api.GetSourcei) && Resolve(lib, "alSourcePlay", api.Play) &&
           Resolve(lib, "alSourceStop", api.StopSource) &&
           Resolve(lib, "alGetError", api.GetError) && Resolve(lib, "alSourcei", api.SetSourcei);
}

} // namespace

struct TOpenAlOutput::TState {
    TLibraryHandle Library;
    TOpenAlApi Api;
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    ALuint Source = 0;
    std::array<ALuint, QueuedBlocks> Buffers{};
    std::vector<ALuint> Free;

    ~TState() {
        if (Context != nullptr) {
            Api.MakeContextCurrent(Context); // on whichever thread the output ends
            Api.StopSource(Source);
            Api.DeleteSources(1, &Source);
            Api.DeleteBuffers(QueuedBlocks, Buffers.data());
            Api.MakeContextCurrent(nullptr);
            Api.DestroyContext(Context);
        }
        if (Device != nullptr) Api.CloseDevice(Device);
    }
};

TOpenAlOutput::TOpenAlOutput(std::string library) : Library(std::move(library)) {}

TOpenAlOutput::~TOpenAlOutput() = default;

std::string TOpenAlOutput::Open() {
    auto state = std::make_unique<TState>();
    state->Library.reset(dlopen(Library.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!state->Library) return "no sound: " + Library + " is not installed";
    if (!ResolveAll(state->Library.get(), state->Api))
        return "no sound: " + Library + " lacks OpenAL's functions";
    {
        const TQuietAlsa quiet; // a missing card is our one warning, not ALSA's ten lines
        state->Device = state->Api.OpenDevice(nullptr);
    }
    if (state->Device == nullptr) return "no sound: no audio device";
    // A refresh of 100 a second keeps the library's own buffering near 10 ms.
    const std::array<ALCint, 5> attributes{ALC_FREQUENCY, SampleRate, ALC_REFRESH, 50, 0};
    state->Context = state->Api.CreateContext(state->Device, attributes.data());
    if (state->Context == nullptr || !state->Api.MakeContextCurrent(state->Context))
        return "no sound: the audio device refused a context";
    state->Api.GenSources(1, &state->Source);
    state->Api.GenBuffers(QueuedBlocks, state->Buffers.data());
    if (state->Api.GetError() != AL_NO_ERROR) return "no sound: the audio device refused a source";
    state->Api.SetSourcei(state->Source, DirectChannels, AL_TRUE);
    state->Api.GetError(); // an unknown extension is no failure
    state->Free.assign(state->Buffers.begin(), state->Buffers.end());
    State = std::move(state);
    return {};
}

int32_t TOpenAlOutput::FreeBlocks() {
    if (!State) return 0;
    ALint processed = 0;
    State->Api.GetSourcei(State->Source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        State->Api.UnqueueBuffers(State->Source, 1, &buffer);
        State->Free.push_back(buffer);
    }
    return static_cast<int32_t>(State->Free.size());
}

// The source stops when it runs dry (the show's thread stalled us, or we started); it plays
// again as soon as it has something queued.
void TOpenAlOutput::Write(std::span<const int16_t> stereo) {
    if (!State || State->Free.empty()) return;
    const ALuint buffer = State->Free.back();
    State->Free.pop_back();
    State->Api.BufferData(buffer, AL_FORMAT_STEREO16, stereo.data(),
                          static_cast<ALsizei>(stereo.size_bytes()), SampleRate);
    State->Api.QueueBuffers(State->Source, 1, &buffer);
    ALint playing = 0;
    State->Api.GetSourcei(State->Source, AL_SOURCE_STATE, &playing);
    if (playing != AL_PLAYING) State->Api.Play(State->Source);
}

} // namespace Uoskeva::Sound
