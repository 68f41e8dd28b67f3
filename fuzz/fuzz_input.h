#pragma once
// Reads a fuzzer's bytes as the arguments of engine calls. Every read succeeds: past the end
// it gives zeros, so any input, however short, is a complete sequence of calls. The values
// lean toward what breaks code: the limits of the types, numbers around a small scene, and
// the floats no position should ever hold (huge, infinite, NaN, denormal).

#include <sprites/sprites.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

class TFuzzInput {
  public:
    TFuzzInput(const uint8_t* data, size_t size) : Data(data), Size(size) {}

    bool Empty() const { return Pos >= Size; }
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    bool Bool() { return (Byte() & 1) != 0; }

    uint32_t Raw32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | Byte();
        return v;
    }

    // Mostly small numbers around the slots and the scene, often the limits.
    int32_t Int() {
        constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
        constexpr int32_t Highest = std::numeric_limits<int32_t>::max();
        switch (Byte() % 10) {
        case 0:
            return Lowest;
        case 1:
            return Highest;
        case 2:
            return Lowest + int32_t(Byte() % 64);
        case 3:
            return Highest - int32_t(Byte() % 64);
        case 4:
            return static_cast<int32_t>(Raw32());
        default:
            return int32_t(int8_t(Byte()));
        }
    }

    // Mostly one of -1 .. Count, the values of a small enumeration and one past each end;
    // now and then anything.
    int32_t Choice(int32_t count) {
        const uint8_t b = Byte();
        return b < 224 ? int32_t(b % (count + 2)) - 1 : Int();
    }

    float Float() {
        static constexpr float Specials[] = {0.0f,
                                             -0.0f,
                                             1e30f,
                                             -1e30f,
                                             std::numeric_limits<float>::infinity(),
                                             -std::numeric_limits<float>::infinity(),
                                             std::numeric_limits<float>::quiet_NaN(),
                                             std::numeric_limits<float>::denorm_min(),
                                             std::numeric_limits<float>::max(),
                                             -std::numeric_limits<float>::max(),
                                             2147483648.0f,
                                             -2147483904.0f,
                                             0.5f,
                                             -0.5f};
        constexpr size_t SpecialCount = sizeof Specials / sizeof Specials[0];
        const uint8_t kind = Byte();
        if (kind < 64) return Specials[kind % SpecialCount];
        if (kind < 96) {
            // Any bit pattern at all, signalling NaNs included.
            const uint32_t bits = Raw32();
            float f;
            std::memcpy(&f, &bits, sizeof f);
            return f;
        }
        return float(int8_t(Byte())) / float(1 + Byte() % 16);
    }

    Sprites::TRect AnyRect() { return Sprites::Rect(Int(), Int(), Int(), Int()); }

  private:
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;
};
