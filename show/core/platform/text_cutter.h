#pragma once
// Text as the eye reads it, as the platform knows it: cutting UTF-8 text into characters as
// the eye sees them (a letter with its accents, a flag, a family emoji), and what kind of
// thing a code point is. The desktop asks Qt; a web page the browser's Intl.Segmenter and
// Unicode property escapes. Checking a greeting is built on these, once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Uoskeva {

enum class TCharacterKind {
    Visible,   // a letter, digit, sign or symbol
    Space,     // any kind of blank: it takes width and shows nothing
    Invisible, // takes no width and shows nothing (joiners, direction marks, format codes)
    Mark,      // an accent or other mark that sits on the letter before it
    Control,   // tabs, line breaks, terminal escapes: no place in one line of text
};

class TTextCutter {
  public:
    virtual ~TTextCutter() = default;

    // The grapheme clusters of Text, valid UTF-8, in order; joined again they give Text.
    virtual std::vector<std::string> Graphemes(const std::string& text) const = 0;
    virtual TCharacterKind KindOf(char32_t codePoint) const = 0;
};

// Installs the platform's cutter and returns the one it replaces. Meant for start-up; not
// thread-safe.
std::unique_ptr<TTextCutter> InstallTextCutter(std::unique_ptr<TTextCutter> cutter);
// The installed cutter; until a platform installs its own, one that knows ASCII and makes
// every code point a character of its own.
const TTextCutter& TextCutter();

// The code points of valid UTF-8 text, or none when Text is not valid UTF-8 (a stray byte, a
// cut sequence, an overlong form, a surrogate).
std::optional<std::u32string> DecodeUtf8(const std::string& text);
// The code point whose bytes start at byte At of Text, and how many bytes it takes; none where
// the bytes there are not UTF-8. For text that is read on past a bad byte.
struct TUtf8Point {
    char32_t Value;
    size_t Bytes;
};
std::optional<TUtf8Point> DecodeUtf8At(const std::string& text, size_t at);
std::string EncodeUtf8(char32_t codePoint);

// Characters that reorder the rest of a terminal's line (a right-to-left override makes
// "txt.exe" read as "exe.txt") or break it without a newline of their own: a message line
// quoting outside text shows them escaped.
bool ReordersOrBreaksLine(char32_t c);

} // namespace Uoskeva
