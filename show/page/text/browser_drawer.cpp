#include "page/text/browser_drawer.h"

#include "page/text/browser_text.h"
#include "page/text/table_text.h"

#include <emscripten.h>

#include <algorithm>
#include <optional>

// The canvas's side. A line is laid out once as the browser shapes it; a letter's cell runs
// between the pen positions before and after it, measured on the line's prefixes, so joined
// and ligated forms keep the shapes they have in the whole line. Canvas text cannot be drawn
// without antialiasing: a pixel counts as inked when the glyph covers at least half of it.
// clang-format off
EM_JS(int, web_line_layout, (const char* font, const char* joined, const int* lengths, int count,
                             int* edges, int* metrics), {
    if (!Module.lineMeasure) Module.lineMeasure = new OffscreenCanvas(1, 1).getContext('2d');
    const context = Module.lineMeasure;
    context.font = UTF8ToString(font);
    const text = UTF8ToString(joined);
    // Right to left when the first letter is of a right-to-left script. A backslash would not
    // survive the macro that carries this code: the property escapes are built with its code.
    const p = (name) => String.fromCharCode(92) + 'p{' + name + '}';
    const scripts = ['Hebr', 'Arab', 'Syrc', 'Thaa', 'Nkoo'].map((s) => p('sc=' + s)).join("");
    const rtl = new RegExp('^[^' + p('L') + ']*[' + scripts + ']', 'u').test(text);
    context.direction = rtl ? 'rtl' : 'ltr';
    const encoder = new TextEncoder();
    const bytes = encoder.encode(text);
    const decoder = new TextDecoder();
    let at = 0;
    HEAP32[edges >> 2] = 0;
    for (let i = 0; i < count; ++i) {
        at += HEAP32[(lengths >> 2) + i];
        const prefix = decoder.decode(bytes.subarray(0, at));
        HEAP32[(edges >> 2) + i + 1] = Math.round(context.measureText(prefix).width);
    }
    const whole = context.measureText(text);
    const ascent = Math.ceil(whole.fontBoundingBoxAscent);
    HEAP32[metrics >> 2] = ascent + Math.ceil(whole.fontBoundingBoxDescent);
    HEAP32[(metrics >> 2) + 1] = ascent;
    return rtl ? 1 : 0;
});

// The whole line drawn in white from x = Margin (right-aligned to Width - Margin when right to
// left), alpha >= 128 as 1 in Lit, Width x Height.
EM_JS(void, web_line_draw, (const char* font, const char* text, int rtl, int width, int height,
                            int margin, int baseline, unsigned char* lit), {
    const canvas = new OffscreenCanvas(Math.max(1, width), Math.max(1, height));
    const context = canvas.getContext('2d');
    context.font = UTF8ToString(font);
    context.direction = rtl ? 'rtl' : 'ltr';
    context.textAlign = rtl ? 'right' : 'left';
    context.fillStyle = '#fff';
    context.fillText(UTF8ToString(text), rtl ? width - margin : margin, baseline);
    const alpha = context.getImageData(0, 0, Math.max(1, width), Math.max(1, height)).data;
    for (let i = 0; i < width * height; ++i) HEAPU8[lit + i] = alpha[4 * i + 3] >= 128 ? 1 : 0;
});

// Whether the canvas draws the character otherwise than a code point no font has: a missing
// glyph comes out as the same box, or as nothing, whatever the code point.
EM_JS(int, web_draws, (const char* font, int codePoint), {
    if (!Module.drawsCheck) Module.drawsCheck = new OffscreenCanvas(64, 64).getContext('2d');
    const context = Module.drawsCheck;
    const picture = (c) => {
        context.clearRect(0, 0, 64, 64);
        context.font = UTF8ToString(font);
        context.fillStyle = '#fff';
        context.fillText(c, 8, 40);
        const alpha = context.getImageData(0, 0, 64, 64).data.filter((_, i) => i % 4 === 3);
        return {ink: alpha.some((a) => a > 0), key: alpha.join(',') + '|' + context.measureText(c).width};
    };
    const own = picture(String.fromCodePoint(codePoint));
    const missing = picture(String.fromCodePoint(0x10FFFD));
    return own.ink && own.key !== missing.key ? 1 : 0;
});
// clang-format on

namespace Uoskeva::Web {

namespace {

constexpr int32_t Margin = 1; // a letter's ink may reach one column beyond its cell

std::string Joined(const std::vector<std::string>& characters) {
    std::string text;
    for (const std::string& character : characters)
        text += character;
    return text;
}

// The table's letters, each alone, as the desktop sets a line without kerning.
std::optional<std::vector<TTableText>> TableLetters(const std::vector<std::string>& characters,
                                                    const Sprites::TFont& font) {
    std::vector<TTableText> letters;
    for (const std::string& character : characters) {
        auto letter = TTableText::Find(font, character);
        if (!letter || character.size() != 1) return std::nullopt;
        letters.push_back(*letter);
    }
    return letters;
}

std::vector<bool> TableInk(const TTableText& letter, int32_t width, int32_t height,
                           int32_t ascent) {
    std::vector<uint32_t> pixels(size_t(width) * size_t(std::max(height, 0)), 0);
    letter.Draw({pixels.data(), width, height, width}, Margin, ascent, Sprites::clWhite);
    std::vector<bool> ink(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i)
        ink[i] = (pixels[i] & 0xFFFFFFu) != 0;
    return ink;
}

TLineInk TableLine(const std::vector<std::string>& characters,
                   const std::vector<TTableText>& letters) {
    // The line's advance is the sum of the letters' exact ones; each letter's cell is its own
    // advance rounded, and the cells stand side by side.
    TLineInk line;
    int64_t advance64 = 0;
    int32_t left = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Sprites::TTextExtent extent = letters[i].Extent();
        line.Height = extent.Height;
        TLetterInk letter{characters[i], left, extent.Width, {}};
        letter.Ink = TableInk(letters[i], extent.Width + 2 * Margin, extent.Height, extent.Ascent);
        line.Letters.push_back(std::move(letter));
        left += extent.Width;
        advance64 += letters[i].UnkernedAdvance64();
    }
    line.Width = int32_t((advance64 + 32) / 64);
    return line;
}

struct TCanvasLayout {
    std::vector<int> Edges; // pen positions after each prefix, from the line's start
    int Height = 0;
    int Ascent = 0;
    bool RightToLeft = false;
};

TCanvasLayout LayOut(const std::string& css, const std::vector<std::string>& characters) {
    std::vector<int> lengths;
    for (const std::string& character : characters)
        lengths.push_back(int(character.size()));
    TCanvasLayout layout;
    layout.Edges.assign(characters.size() + 1, 0);
    int metrics[2] = {0, 0};
    layout.RightToLeft = web_line_layout(css.c_str(), Joined(characters).c_str(), lengths.data(),
                                         int(lengths.size()), layout.Edges.data(), metrics) != 0;
    layout.Height = metrics[0];
    layout.Ascent = metrics[1];
    return layout;
}

TLineInk CanvasLine(const std::vector<std::string>& characters, const Sprites::TFont& font) {
    const std::string css = CssFontOf(font);
    const TCanvasLayout layout = LayOut(css, characters);
    TLineInk line;
    line.Width = layout.Edges.back();
    line.Height = layout.Height;
    const int32_t drawn = line.Width + 2 * Margin;
    std::vector<unsigned char> lit(size_t(drawn) * size_t(std::max(line.Height, 0)));
    web_line_draw(css.c_str(), Joined(characters).c_str(), layout.RightToLeft, drawn, line.Height,
                  Margin, layout.Ascent, lit.data());
    for (size_t i = 0; i < characters.size(); ++i) {
        const int32_t a = layout.Edges[i];
        const int32_t b = layout.Edges[i + 1];
        TLetterInk letter{characters[i], 0, std::max(0, b - a), {}};
        // Right to left, the pen runs from the line's right edge.
        letter.Left = layout.RightToLeft ? line.Width - b : a;
        const int32_t columns = letter.Width + 2 * Margin;
        letter.Ink.assign(size_t(columns) * size_t(std::max(line.Height, 0)), false);
        for (int32_t y = 0; y < line.Height; ++y)
            for (int32_t x = 0; x < columns; ++x) {
                const int32_t from = letter.Left + x;
                if (from >= 0 && from < drawn)
                    letter.Ink[size_t(y * columns + x)] = lit[size_t(y * drawn + from)] != 0;
            }
        line.Letters.push_back(std::move(letter));
    }
    return line;
}

class TBrowserDrawer final : public TTextDrawer {
  public:
    bool Draws(char32_t codePoint, const Sprites::TFont& font) const override {
        if (codePoint < 0x80 && TTableText::Find(font, std::string(1, char(codePoint))))
            return true;
        return web_draws(CssFontOf(font).c_str(), int(codePoint)) != 0;
    }

    int32_t LineWidth(const std::vector<std::string>& characters,
                      const Sprites::TFont& font) const override {
        return DrawLine(characters, font).Width;
    }

    TLineInk DrawLine(const std::vector<std::string>& characters,
                      const Sprites::TFont& font) const override {
        if (const auto letters = TableLetters(characters, font))
            return TableLine(characters, *letters);
        return CanvasLine(characters, font);
    }
};

} // namespace

std::unique_ptr<TTextDrawer> MakeBrowserDrawer() {
    return std::make_unique<TBrowserDrawer>();
}

} // namespace Uoskeva::Web
