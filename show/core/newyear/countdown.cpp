#include "countdown.h"

#include <cstdio>

namespace Uoskeva {

namespace {

constexpr int64_t SecondMs = 1000;
constexpr int64_t Minute = 60;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;
constexpr int64_t LastTen = 10;
// The swell at the start of each of the last ten seconds: two sizes up, then one, then none.
constexpr int64_t FullSwellMs = 120;
constexpr int64_t HalfSwellMs = 250;

std::string Format(const char* pattern, auto... values) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

std::string FarText(int64_t seconds) {
    const auto d = static_cast<long long>(seconds / Day);
    const auto h = static_cast<long long>(seconds % Day / Hour);
    const auto m = static_cast<long long>(seconds % Hour / Minute);
    const auto s = static_cast<long long>(seconds % Minute);
    if (d > 0) return Format("%lldd %02lld:%02lld:%02lld", d, h, m, s);
    if (h > 0) return Format("%lld:%02lld:%02lld", h, m, s);
    return Format("%lld:%02lld", m, s);
}

int32_t SwellOf(int64_t intoSecondMs) {
    if (intoSecondMs < FullSwellMs) return 2;
    if (intoSecondMs < HalfSwellMs) return 1;
    return 0;
}

} // namespace

int64_t SystemClock() {
    return TimeZones().NowMs();
}

// A second is shown until it has fully run out, so "1" stands for the last second and the
// time has come exactly when nothing is left.
TCountdownFace FaceFor(int64_t remainingMs) {
    if (remainingMs <= 0) return {};
    const int64_t seconds = (remainingMs + SecondMs - 1) / SecondMs;
    if (seconds >= Minute) return {FarText(seconds), 0};
    const std::string text = std::to_string(seconds);
    if (seconds > LastTen) return {text, 0};
    const int64_t intoSecond = seconds * SecondMs - remainingMs;
    const auto growth = static_cast<int32_t>(LastTen - seconds);
    return {text, 1 + growth + SwellOf(intoSecond)};
}

} // namespace Uoskeva
