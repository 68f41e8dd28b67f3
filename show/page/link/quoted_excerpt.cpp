#include "page/link/quoted_excerpt.h"

#include "core/platform/text_cutter.h"

#include <cstdio>

namespace Uoskeva::Web {

namespace {

bool TurnsOrBreaks(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || ReordersOrBreaksLine(c);
}

std::string Escaped(const char* format, char32_t value) {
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
        const auto point = DecodeUtf8At(value, at);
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
