#include "show_sound.h"

#include "core/platform/platform.h"

#include <algorithm>

namespace Uoskeva {

namespace {

using Sound::TCommandKind;
using Sound::TSoundCommand;
using Sound::TSoundId;

constexpr int32_t Unseen = -1; // no tick seen since the sound came on
constexpr int32_t FlamesKey = 100;
// Pools from the smallest to the largest the launcher makes (slots 0..50 to 0..100).
constexpr int32_t SmallCloud = 51;
constexpr int32_t LargeCloud = 101;
constexpr float LongestBurstSeconds = 2.0f;

bool IsRising(int32_t state) {
    return state == RocketState::Rising || state == RocketState::AimedRising;
}

bool IsFountain(int32_t state) {
    return state == RocketState::FallingSpray || state == RocketState::SpinningWheel;
}

// The larger the cloud, the longer its sparks crackle.
float BurstSeconds(int32_t sparks) {
    const float share =
        static_cast<float>(std::clamp(sparks, SmallCloud, LargeCloud) - SmallCloud) /
        static_cast<float>(LargeCloud - SmallCloud);
    const auto shortest = static_cast<float>(Sound::BurstShortestSeconds);
    return shortest + share * (LongestBurstSeconds - shortest);
}

} // namespace

TShowSound::TShowSound(int32_t sceneWidth, int32_t sceneHeight)
    : SceneWidth(std::max(sceneWidth, 1)), SceneHeight(std::max(sceneHeight, 1)),
      MakeSink([]() -> std::unique_ptr<Sound::TSoundSink> {
          const TSoundDevice& device = SoundDevice();
          return device ? device() : nullptr;
      }) {}

TShowSound::~TShowSound() = default;

// Switching off only asks the sound thread to end; opening and closing the device, which
// can take a tenth of a second, happen on that thread while the show goes on.
void TShowSound::SetOn(bool on) {
    if (on == IsOn()) return;
    std::erase_if(Retired, [](const auto& sink) { return sink->Finished(); });
    if (!on) {
        Sink->Retire();
        Retired.push_back(std::move(Sink));
        return;
    }
    LastState.fill(Unseen);
    WasFlying = false;
    WasStanding = true; // a greeting already standing does not chime again
    Sink = MakeSink();
    if (Sink) Sink->SetVolume(GainOf(VolumePercent));
}

// Loudness follows the square of the setting, which the ear hears as even steps.
float TShowSound::GainOf(int32_t percent) const {
    const float share = static_cast<float>(percent) / 100.0f;
    return share * share;
}

void TShowSound::SetVolume(int32_t percent) {
    VolumePercent = VolumeRange.Clamp(percent);
    if (Sink) Sink->SetVolume(GainOf(VolumePercent));
}

// Panned by x, kept a little off the very edges; a little softer the higher it happens.
void TShowSound::Start(TSoundId sound, float x, float y, int32_t key, float seconds) {
    const float across = std::clamp(x / static_cast<float>(SceneWidth), 0.0f, 1.0f);
    const float down = std::clamp(y / static_cast<float>(SceneHeight), 0.0f, 1.0f);
    TSoundCommand command;
    command.Sound = sound;
    command.Key = key;
    command.Loop = key != 0;
    command.Pan = 0.1f + 0.8f * across;
    command.Loudness = 0.65f + 0.35f * down;
    command.Seconds = seconds;
    Sink->Post(command);
}

void TShowSound::HearRocketPool(int32_t k, const Sprites::TPool& pool) {
    if (k < 1 || k > RocketPoolCount) return;
    int32_t& last = LastState[static_cast<size_t>(k)];
    const int32_t was = last;
    const int32_t now = pool.State;
    last = now;
    if (was == now) return;
    if (IsFountain(was)) Sink->Post({.Kind = TCommandKind::Stop, .Key = k});
    const auto x = static_cast<float>(pool.GetX(0));
    const auto y = static_cast<float>(pool.GetY(0));
    // Sounds that last as long as a state start whenever it is seen; a moment is heard
    // only when it is seen to happen.
    if (IsFountain(now)) Start(TSoundId::Spray, x, y, k);
    if (was == Unseen) return;
    if (IsRising(now))
        Start(TSoundId::Launch, x, y);
    else if (now == RocketState::SparksFading && was == RocketState::CloudWaiting)
        Start(TSoundId::Burst, x, y, 0, BurstSeconds(pool.CountSprites()));
}

void TShowSound::HearTower(bool flying) {
    if (flying == WasFlying) return;
    WasFlying = flying;
    if (flying)
        Start(TSoundId::Flames, static_cast<float>(SceneWidth) / 2, static_cast<float>(SceneHeight),
              FlamesKey);
    else
        Sink->Post({.Kind = TCommandKind::Stop, .Key = FlamesKey});
}

void TShowSound::HearGreeting(bool standing) {
    if (standing && !WasStanding) {
        TSoundCommand chime;
        chime.Sound = TSoundId::Chime;
        Sink->Post(chime);
    }
    WasStanding = standing;
}

} // namespace Uoskeva
