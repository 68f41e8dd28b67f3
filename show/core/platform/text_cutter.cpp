/*
 * Turns UTF-8 into code points and back, and keeps the installed text cutter. DecodeUtf8 walks a
 * text by calling DecodeUtf8At, which reads and checks one sequence; EncodeUtf8 writes one code
 * point. The fallback cutter is built on both.
 */
#include "core/platform/text_cutter.h"

#include "core/platform/installed.h"

#include <utility>

namespace Uoskeva {

namespace {

class TAsciiCutter final : public TTextCutter {
  public:
    std::vector<std::string> Graphemes(const std::string& text) const override {
        std::vector<std::string> characters;
        // Invalid UTF-8 gives an empty list, not the characters before the bad byte.
        for (const char32_t c : DecodeUtf8(text).value_or(std::u32string()))
            characters.push_back(EncodeUtf8(c));
        return characters;
    }
    TCharacterKind KindOf(char32_t c) const override {
        if (c < 0x20 || c == 0x7F) return TCharacterKind::Control;
        if (c == ' ') return TCharacterKind::Space;
        return TCharacterKind::Visible;
    }
};

TInstalled<TTextCutter, TAsciiCutter>& Installed() {
    static TInstalled<TTextCutter, TAsciiCutter> installed;
    return installed;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// How many bytes a sequence led by Lead takes, and the bits the lead carries; 0 for a byte
// that cannot lead one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

} // namespace

std::unique_ptr<TTextCutter> InstallTextCutter(std::unique_ptr<TTextCutter> cutter) {
    return Installed().Install(std::move(cutter));
}

const TTextCutter& TextCutter() {
    return Installed().Get();
}

std::optional<std::u32string> DecodeUtf8(const std::string& text) {
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        const auto point = DecodeUtf8At(text, i);
        if (!point) return std::nullopt;
        points.push_back(point->Value);
        // At least 1, so the loop always ends.
        i += point->Bytes;
    }
    return points;
}

std::optional<TUtf8Point> DecodeUtf8At(const std::string& text, size_t at) {
    // Both tables are indexed by the sequence's length; entry 0 is not reached, since a length of
    // 0 returns first.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    static constexpr unsigned char LeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto length = static_cast<size_t>(SequenceLength(lead));
    // Must come before the loop below, which then stays inside the text. An At equal to the size
    // ends here too: the string's terminating zero counts as a length of 1.
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t c = lead & LeadBits[length];
    for (size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(byte)) return std::nullopt;
        // E2 82 AC goes 0x2, 0x82, 0x20AC.
        c = (c << 6) | (byte & 0x3F);
    }
    // C0 80 passes the checks above but yields 0, below the 0x80 where two bytes start, so it is
    // refused as overlong.
    if (c < Smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return TUtf8Point{c, length};
}

std::string EncodeUtf8(char32_t c) {
    std::string bytes;
    const auto add = [&bytes](char32_t bits) { bytes.push_back(static_cast<char>(bits)); };
    if (c < 0x80) {
        add(c);
    } else if (c < 0x800) {
        // 0xE9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
        add(0xC0 | (c >> 6));
        add(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        add(0xE0 | (c >> 12));
        add(0x80 | ((c >> 6) & 0x3F));
        add(0x80 | (c & 0x3F));
    } else {
        add(0xF0 | (c >> 18));
        add(0x80 | ((c >> 12) & 0x3F));
        add(0x80 | ((c >> 6) & 0x3F));
        add(0x80 | (c & 0x3F));
    }
    return bytes;
}

bool ReordersOrBreaksLine(char32_t c) {
    // Direction marks, embeddings and overrides, isolates, then the line and paragraph separators.
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

} // namespace Uoskeva
