#include "page/text/browser_cutter.h"

#include <emscripten.h>

#include <algorithm>

namespace {

// The UTF-8 lengths of Text's grapheme clusters, at most Most of them; how many there are.
// clang-format off
EM_JS(int, web_graphemes, (const char* text, int* lengths, int most), {
    const encoder = new TextEncoder();
    const segmenter = new Intl.Segmenter(undefined, {granularity: 'grapheme'});
    let count = 0;
    for (const part of segmenter.segment(UTF8ToString(text))) {
        if (count === most) break;
        HEAP32[(lengths >> 2) + count] = encoder.encode(part.segment).length;
        ++count;
    }
    return count;
});

// 0 visible, 1 space, 2 invisible, 3 mark, 4 control: TCharacterKind's order.
EM_JS(int, web_character_kind, (int codePoint), {
    // A backslash would not survive the macro that carries this code: the property escapes
    // are built with its code.
    const any = (...names) => new RegExp(
        '[' + names.map((n) => String.fromCharCode(92) + 'p{' + n + '}').join("") + ']', 'u');
    const c = String.fromCodePoint(codePoint);
    if (any('Cc', 'Zl', 'Zp').test(c)) return 4;
    if (any('Zs').test(c)) return 1;
    if (any('Cf').test(c)) return 2;
    if (any('Mn', 'Me').test(c)) return 3;
    return 0;
});
// clang-format on

} // namespace

namespace Uoskeva::Web {

namespace {

// Letters or marks by category, yet shown as nothing by design: the Hangul fillers, the
// combining grapheme joiner and the variation selectors, which only choose a letter's form.
bool IsIgnorable(char32_t c) {
    return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x034F ||
           (c >= 0x180B && c <= 0x180F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xE0100 && c <= 0xE01EF);
}

class TBrowserCutter final : public TTextCutter {
  public:
    std::vector<std::string> Graphemes(const std::string& text) const override {
        // Never more clusters than bytes.
        std::vector<int> lengths(text.size() + 1);
        const int count = web_graphemes(text.c_str(), lengths.data(), int(lengths.size()));
        std::vector<std::string> characters;
        size_t at = 0;
        for (int i = 0; i < count && at < text.size(); ++i) {
            const size_t length =
                std::min(size_t(std::max(lengths[size_t(i)], 0)), text.size() - at);
            characters.push_back(text.substr(at, length));
            at += length;
        }
        return characters;
    }

    TCharacterKind KindOf(char32_t c) const override {
        if (IsIgnorable(c)) return TCharacterKind::Invisible;
        return static_cast<TCharacterKind>(web_character_kind(int(c)));
    }
};

} // namespace

std::unique_ptr<TTextCutter> MakeBrowserCutter() {
    return std::make_unique<TBrowserCutter>();
}

} // namespace Uoskeva::Web
