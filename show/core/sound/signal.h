#pragma once
// Small signal helpers for drawing sounds: a repeatable noise source and one-pole filters.

#include <cmath>
#include <cstdint>
#include <numbers>

namespace Uoskeva::Sound {

// xorshift32: the same noise on every run and on every machine.
class TNoise {
  public:
    explicit TNoise(uint32_t seed) : State(seed != 0 ? seed : 1u) {}
    // Uniform in [-1, 1).
    float Next() {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return static_cast<float>(static_cast<double>(State) / 2147483648.0 - 1.0);
    }
    // Uniform in [0, 1).
    float Unit() { return (Next() + 1.0f) * 0.5f; }

  private:
    uint32_t State;
};

// Coefficient of a one-pole low-pass with the given corner frequency.
inline float OnePoleCoefficient(double cornerHz, double sampleRate) {
    return static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cornerHz / sampleRate));
}

class TLowPass {
  public:
    TLowPass(double cornerHz, double sampleRate)
        : Coefficient(OnePoleCoefficient(cornerHz, sampleRate)) {}
    float operator()(float in) {
        Value += Coefficient * (in - Value);
        return Value;
    }

  private:
    float Coefficient;
    float Value = 0.0f;
};

class THighPass {
  public:
    THighPass(double cornerHz, double sampleRate) : Low(cornerHz, sampleRate) {}
    float operator()(float in) { return in - Low(in); }

  private:
    TLowPass Low;
};

} // namespace Uoskeva::Sound
