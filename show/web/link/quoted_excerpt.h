#pragma once
// A link's value as a refusal line quotes it. The value comes from whoever wrote the link, so
// the line shows only its start, and writes out what could break or turn the line.

#include <cstdint>
#include <string>

namespace Uoskeva::Web {

// Code points of a value that a refusal line quotes; more are cut and marked with "…".
inline constexpr int32_t QuotedCodePoints = 32;

// Between double quotes: control characters (C0, DEL, C1) and the marks that turn the order
// of a line (U+200E, U+200F, U+202A..U+202E, U+2066..U+2069) as \xNN or \u{NNNN}, bytes that
// are not UTF-8 as \xNN; at most QuotedCodePoints of them.
std::string QuotedExcerpt(const std::string& value);

} // namespace Uoskeva::Web
