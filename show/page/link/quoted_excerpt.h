#pragma once
// A link's value as a refusal line quotes it. The value comes from whoever wrote the link, so
// the line shows only its start, and writes out what could break or turn the line.

#include <cstdint>
#include <string>

namespace Uoskeva::Web {

// Code points of a value that a refusal line quotes; more are cut and marked with "…".
inline constexpr int32_t QuotedCodePoints = 32;

// Between double quotes and written as the desktop's messages write them: "\n" as \n, other
// control characters (C0, DEL, C1) and bytes that are not UTF-8 as \xnn, the marks that turn
// a line's direction and the line and paragraph separators as \unnnn; at most
// QuotedCodePoints of them.
std::string QuotedExcerpt(const std::string& value);

} // namespace Uoskeva::Web
