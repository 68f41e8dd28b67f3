#pragma once
// The show's sounds as mono samples in memory, drawn by our own code like the pictures are:
// the same samples on every run, nothing recorded, nothing read from disk.

#include <cstdint>
#include <vector>

namespace Uoskeva::Sound {

inline constexpr int32_t SampleRate = 44100;

enum class TSoundId : uint8_t { Launch, Spray, Burst, Flames, Chime };

struct TSoundBank {
    std::vector<float> Launch; // a rising whistle over a hiss
    std::vector<float> Spray;  // a bright hiss with crackles, loops seamlessly
    std::vector<float> Burst;  // a boom, then a crackle tail cut to the cloud's size
    std::vector<float> Flames; // a low rumble, loops seamlessly
    std::vector<float> Chime;  // two soft bell notes

    const std::vector<float>& Samples(TSoundId id) const;
};

// A few milliseconds of work: run it off the show's thread all the same.
TSoundBank MakeSoundBank();

// Where the burst's crackle tail may be cut: the tail of the smallest cloud ends here, the
// largest plays the whole sample.
inline constexpr double BurstShortestSeconds = 0.9;

} // namespace Uoskeva::Sound
