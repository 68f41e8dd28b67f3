#include "page/link/quoted_excerpt.h"

#include <cstdio>
#include <optional>

namespace Uoskeva::Web {

namespace {

struct TCodePoint {
    uint32_t Value;
    size_t Bytes;
};

// The code point at `at`, or none where the bytes there are not UTF-8 (overlong forms and
// surrogates included).
std::optional<TCodePoint> CodePointAt(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return TCodePoint{lead, 1};
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return std::nullopt;
    uint32_t value = lead & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return TCodePoint{value, length};
}

bool TurnsOrBreaks(uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 ||
           c == 0x2029;
}

std::string Escaped(const char* format, uint32_t value) {
    char written[16];
    std::snprintf(written, sizeof written, format, static_cast<unsigned>(value));
    return written;
}

} // namespace

std::string QuotedExcerpt(const std::string& value) {
    std::string quoted = "\"";
    int32_t shown = 0;
    size_t at = 0;
    for (; at < value.size() && shown < QuotedCodePoints; ++shown) {
        const auto point = CodePointAt(value, at);
        if (!point) {
            quoted += Escaped("\\x%02x", static_cast<unsigned char>(value[at++]));
            continue;
        }
        if (point->Value == '\n')
            quoted += "\\n";
        else if (TurnsOrBreaks(point->Value))
            quoted += Escaped(point->Value < 0x100 ? "\\x%02x" : "\\u%04x", point->Value);
        else
            quoted += value.substr(at, point->Bytes);
        at += point->Bytes;
    }
    return quoted + (at < value.size() ? "…\"" : "\"");
}

} // namespace Uoskeva::Web
