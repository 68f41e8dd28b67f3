#pragma once
// 16-bit PCM WAV files for the sound tests and the render tool: written plainly, read from
// any writer that puts a "fmt " and a "data" chunk in a RIFF file.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace SoundWav {

struct TWav {
    int32_t Channels = 0;
    int32_t Rate = 0;
    int32_t Bits = 0;
    std::vector<int16_t> Samples; // interleaved
};

inline void Put32(std::ofstream& out, uint32_t v) {
    const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(bytes, 4);
}
inline void Put16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {char(v), char(v >> 8)};
    out.write(bytes, 2);
}

inline bool Write(const std::string& path, std::span<const int16_t> samples, int32_t channels,
                  int32_t rate) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<uint32_t>(samples.size_bytes());
    out.write("RIFF", 4);
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate * channels * 2));
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
    return static_cast<bool>(out);
}

inline uint32_t Get32(const std::vector<char>& b, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
inline uint16_t Get16(const std::vector<char>& b, size_t at) {
    uint16_t v = 0;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

// A data chunk whose size was never filled in (a writer still running) reads to the end.
inline std::optional<TWav> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> b((std::istreambuf_iterator<char>(in)), {});
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0) return std::nullopt;
    TWav wav;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Get32(b, at + 4);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && at + 16 <= b.size()) {
            wav.Channels = Get16(b, at + 10);
            wav.Rate = static_cast<int32_t>(Get32(b, at + 12));
            wav.Bits = Get16(b, at + 22);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            const size_t end = std::min(b.size(), at + 8 + size);
            wav.Samples.resize((end - at - 8) / 2);
            std::memcpy(wav.Samples.data(), b.data() + at + 8, wav.Samples.size() * 2);
            return wav;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace SoundWav
