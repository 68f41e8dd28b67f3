/*
 * Checks the shape of a typed text before converting it, and answers none at the first part that
 * does not fit, so a caller never gets half a value. Whole numbers, window ids, the fields of a
 * time and the sides of a picture all go through one strict digit reader; seconds have their own
 * path, which the list of presses uses for its moments. The functions share no state and can be
 * called in any order.
 */
#include "core/options/value_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>
#include <utility>

namespace Uoskeva {

namespace {

// Empty text is refused first because all_of is true of an empty range. A sign, a space or a point
// fails as a non-digit.
bool OnlyDigits(const std::string& text, bool hexadecimal = false) {
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [hexadecimal](char c) {
        // isxdigit is undefined for a negative char, which a byte above 127 can be.
        const auto u = static_cast<unsigned char>(c);
        return hexadecimal ? std::isxdigit(u) != 0 : (c >= '0' && c <= '9');
    });
}

// A value past 64 bits is refused like any other bad one, whatever its number of digits.
std::optional<uint64_t> ReadUnsigned(const std::string& digits, bool hexadecimal) {
    if (!OnlyDigits(digits, hexadecimal)) return std::nullopt;
    uint64_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, hexadecimal ? 16 : 10);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string WithoutSpacesAround(const std::string& part) {
    const size_t first = part.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return part.substr(first, part.find_last_not_of(' ') - first + 1);
}

// The first colon divides the press, so "3::" is the key ":" at 3000 ms. The limit, 999999999 ms,
// is the most that six whole digits and three decimals can write.
std::optional<TPress> ReadPress(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto at = ReadMilliseconds(text.substr(0, colon), 999999999);
    std::string key = text.substr(colon + 1);
    if (!at || key.empty()) return std::nullopt;
    return TPress{*at, std::move(key)};
}

std::string Lowered(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// The bounds must not be negative: a negative maximum would turn into a huge unsigned one.
// Comparing before the cast keeps a value above the signed range from wrapping.
std::optional<int64_t> ReadWholeNumber(const std::string& text, int64_t minimum, int64_t maximum) {
    const auto value = ReadUnsigned(text, false);
    if (!value || *value > static_cast<uint64_t>(maximum)) return std::nullopt;
    const auto number = static_cast<int64_t>(*value);
    if (number < minimum) return std::nullopt;
    return number;
}

std::optional<uint64_t> ReadWindowId(const std::string& text) {
    // from_chars accepts no 0x, so the prefix is cut off here; "0x" alone leaves no digits and is
    // refused.
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    const auto value = hex ? ReadUnsigned(text.substr(2), true) : ReadUnsigned(text, false);
    if (!value || *value == 0 || *value > 0xFFFFFFFFu) return std::nullopt;
    return value;
}

std::optional<TTimeOfDay> ReadTimeOfDay(const std::string& text) {
    const size_t first = text.find(':');
    if (first == std::string::npos || first == 0 || first > 2) return std::nullopt;
    const size_t second = text.find(':', first + 1);
    const std::string minutes = text.substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    const std::string seconds = second == std::string::npos ? "00" : text.substr(second + 1);
    // "7:5" stops here, and so do "7:05:" with its empty seconds and "1:02:03:04", whose seconds
    // would be "03:04".
    if (minutes.size() != 2 || seconds.size() != 2) return std::nullopt;
    const auto h = ReadWholeNumber(text.substr(0, first), 0, 23);
    const auto m = ReadWholeNumber(minutes, 0, 59);
    const auto s = ReadWholeNumber(seconds, 0, 59);
    if (!h || !m || !s) return std::nullopt;
    return TTimeOfDay{int32_t(*h), int32_t(*m), int32_t(*s)};
}

std::optional<int64_t> ReadMilliseconds(const std::string& text, int64_t mostMs) {
    const size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string part = dot == std::string::npos ? "" : text.substr(dot + 1);
    // Six digits at most keep stoll from throwing. ".5" is refused for its empty whole part, "5."
    // by the next check.
    if (whole.size() > 6 || !OnlyDigits(whole)) return std::nullopt;
    if (dot != std::string::npos && (part.size() > 3 || !OnlyDigits(part))) return std::nullopt;
    // Padding to three digits gives decimals their place: in "2.05", "05" becomes "050", so 2050
    // ms; "2.5" gives 2500.
    const int64_t ms =
        std::stoll(whole) * 1000 + (part.empty() ? 0 : std::stoll((part + "00").substr(0, 3)));
    if (ms > mostMs) return std::nullopt;
    return ms;
}

std::optional<bool> ReadOnOff(const std::string& text) {
    if (text.empty() || text == "on" || text == "1" || text == "true" || text == "yes") return true;
    if (text == "off" || text == "0" || text == "false" || text == "no") return false;
    return std::nullopt;
}

std::optional<std::vector<TPress>> ReadPresses(const std::string& text) {
    std::vector<TPress> presses;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        // After the last comma the length runs past the end and substr cuts it there. A trailing
        // comma leaves an empty press, which refuses the whole list.
        const auto press = ReadPress(WithoutSpacesAround(text.substr(from, comma - from)));
        if (!press) return std::nullopt;
        presses.push_back(*press);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    std::stable_sort(presses.begin(), presses.end(),
                     [](const TPress& a, const TPress& b) { return a.AtMs < b.AtMs; });
    return presses;
}

std::optional<TRecordFormat> ReadRecordFormat(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and keeps the whole path. Cutting the folders off keeps
    // a dot in their names from passing for the ending.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const size_t dot = name.find_last_of('.');
    if (name.empty() || name[0] == '.' || dot == std::string::npos) return std::nullopt;
    const std::string suffix = Lowered(name.substr(dot + 1));
    if (suffix == "mp4") return TRecordFormat::Mp4;
    if (suffix == "webm") return TRecordFormat::Webm;
    if (suffix == "gif") return TRecordFormat::Gif;
    if (suffix == "png") return TRecordFormat::Png;
    return std::nullopt;
}

std::optional<TPictureSize> ReadPictureSize(const std::string& text) {
    // Only a small x divides the sides; a second one lands in the height and fails as a non-digit.
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = ReadWholeNumber(text.substr(0, x), SmallestSide, LargestSide);
    const auto height = ReadWholeNumber(text.substr(x + 1), SmallestSide, LargestSide);
    if (!width || !height) return std::nullopt;
    return TPictureSize{int32_t(*width), int32_t(*height)};
}

} // namespace Uoskeva
