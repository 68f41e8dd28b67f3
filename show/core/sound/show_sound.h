#pragma once
// The show's sound: on or off, a volume, and a listener of the show's cues, which each part
// gives from its step. A cue compares what it is shown with what it saw the
// tick before and turns the change into a sound: a pool that starts rising is a launch, a
// cloud that lights up is a burst, a fountain sprays as long as it is one, the flames burn
// as long as the tower flies, the greeting chimes when it stands. While the sound is off a
// cue returns at once: nothing is loaded, no thread runs.

#include "core/parts/rocket_states.h"
#include "core/show_cues.h"
#include "core/show_values.h"
#include "sound_sink.h"

#include <sprites/pool.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Uoskeva {

class TShowSound final : public TShowCues {
  public:
    using TSinkMaker = std::function<std::unique_ptr<Sound::TSoundSink>()>;

    TShowSound(int32_t sceneWidth, int32_t sceneHeight);
    ~TShowSound() override;
    TShowSound(const TShowSound&) = delete;
    TShowSound& operator=(const TShowSound&) = delete;

    void SetOn(bool on);
    bool IsOn() const { return Sink != nullptr; }
    void Toggle() { SetOn(!IsOn()); }
    // VolumeRange; values outside are held to it.
    void SetVolume(int32_t percent);
    int32_t Volume() const { return VolumePercent; }
    // Tests hear the show through a sink of their own instead of the device.
    void UseSinkMaker(TSinkMaker maker) { MakeSink = std::move(maker); }

    // ---- cues; `k` is the rocket pool's number, 1..8
    void RocketPool(int32_t k, const Sprites::TPool& pool) override {
        if (Sink) HearRocketPool(k, pool);
    }
    void TowerFlying(bool flying) override {
        if (Sink) HearTower(flying);
    }
    void GreetingStanding(bool standing) override {
        if (Sink) HearGreeting(standing);
    }

  private:
    void HearRocketPool(int32_t k, const Sprites::TPool& pool);
    void HearTower(bool flying);
    void HearGreeting(bool standing);
    void Start(Sound::TSoundId sound, float x, float y, int32_t key = 0, float seconds = 0);
    float GainOf(int32_t percent) const;

    int32_t SceneWidth;
    int32_t SceneHeight;
    int32_t VolumePercent = VolumeRange.Default;
    TSinkMaker MakeSink;
    std::unique_ptr<Sound::TSoundSink> Sink;
    // Winding down; each is let go once it has finished, so no switch ever waits for one.
    std::vector<std::unique_ptr<Sound::TSoundSink>> Retired;
    std::array<int32_t, RocketPoolCount + 1> LastState{};
    bool WasFlying = false;
    bool WasStanding = false;
};

} // namespace Uoskeva
