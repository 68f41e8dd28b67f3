/*
 * Measures and draws the engine's text, asking the prebuilt table first and turning to the canvas
 * when the table lacks the font or any byte of the text. Measuring and drawing make the same
 * lookup, so a given text gets its size and its pixels from the same source. Canvas text passes
 * through a mask of zeros and ones, from which the font's colour is written into the engine's
 * pixels.
 */
#include "page/text/browser_text.h"

#include "page/text/table_text.h"

#include <emscripten.h>

#include <string>
#include <vector>

// The browser's text, for what the table does not hold. Canvas text cannot be drawn without
// antialiasing: a pixel counts as lit when the glyph covers at least half of it, so the text
// keeps one exact colour, as the engine's key colours need.
// clang-format off
EM_JS(int, web_text_measure, (const char* font, const char* text, int* lineAscent), {
    if (!Module.textMeasure) Module.textMeasure = new OffscreenCanvas(1, 1).getContext('2d');
    const context = Module.textMeasure;
    context.font = UTF8ToString(font);
    const metrics = context.measureText(UTF8ToString(text));
    const ascent = Math.ceil(metrics.fontBoundingBoxAscent);
    HEAP32[lineAscent >> 2] = ascent + Math.ceil(metrics.fontBoundingBoxDescent);
    HEAP32[(lineAscent >> 2) + 1] = ascent;
    return Math.round(metrics.width);
});

// The canvas is as large as the whole target, so x and baseline need no shifting and ink past the
// edges is cut off by the canvas itself. The caller provides width * height bytes in lit.
EM_JS(void, web_text_draw, (const char* font, const char* text, int width, int height, int x,
                            int baseline, unsigned char* lit), {
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext('2d');
    context.font = UTF8ToString(font);
    context.fillStyle = '#fff';
    context.fillText(UTF8ToString(text), x, baseline);
    const alpha = context.getImageData(0, 0, width, height).data;
    for (let i = 0; i < width * height; ++i) HEAPU8[lit + i] = alpha[4 * i + 3] >= 128 ? 1 : 0;
});
// clang-format on

namespace Uoskeva::Web {

// A height below 1 becomes 1px. Bold Arial of height 16 gives: bold 16px "Arial", "Liberation
// Sans", Arial, sans-serif.
std::string CssFontOf(const Sprites::TFont& font) {
    return std::string(font.Bold ? "bold " : "") + std::to_string(std::max(1, font.Height)) +
           "px \"" + font.Name + "\", \"Liberation Sans\", Arial, sans-serif";
}

namespace {

class TBrowserText final : public Sprites::TPlatformServices {
  public:
    Sprites::TTextExtent MeasureText(const Sprites::TFont& font,
                                     const std::string& text) const override {
        if (const auto table = TTableText::Find(font, text)) return table->Extent();
        // Filled by the script with the line height first, then the ascent.
        int lineAscent[2] = {0, 0};
        const int width = web_text_measure(CssFontOf(font).c_str(), text.c_str(), lineAscent);
        return {width, lineAscent[0], lineAscent[1]};
    }

    void DrawText(const Sprites::TPixelView& pixels, int32_t x, int32_t baseline,
                  const Sprites::TFont& font, const std::string& text) const override {
        // An empty view must stop here, since getImageData throws on a zero width or height.
        if (!pixels.Bits || pixels.Width <= 0 || pixels.Height <= 0) return;
        if (const auto table = TTableText::Find(font, text)) {
            table->Draw(pixels, x, baseline, font.Color);
            return;
        }
        DrawByBrowser(pixels, x, baseline, font, text);
    }

    // Pictures are compiled in: there are no files to read on a page.
    std::optional<Sprites::TPicture> DecodePicture(const std::string&) const override {
        return std::nullopt;
    }

  private:
    static void DrawByBrowser(const Sprites::TPixelView& pixels, int32_t x, int32_t baseline,
                              const Sprites::TFont& font, const std::string& text) {
        std::vector<unsigned char> lit(size_t(pixels.Width) * size_t(pixels.Height));
        web_text_draw(CssFontOf(font).c_str(), text.c_str(), pixels.Width, pixels.Height, x,
                      baseline, lit.data());
        // The colour is taken apart and repacked with red high and full alpha: red 255, green 128,
        // blue 0 becomes 0xFFFF8000.
        const uint32_t word = 0xFF000000u | (uint32_t(Sprites::GetRValue(font.Color)) << 16) |
                              (uint32_t(Sprites::GetGValue(font.Color)) << 8) |
                              Sprites::GetBValue(font.Color);
        // Only lit pixels are written, so the background stays between the strokes. The mask's
        // rows are Width long, while the target's advance by StrideWords.
        for (int32_t y = 0; y < pixels.Height; ++y)
            for (int32_t column = 0; column < pixels.Width; ++column)
                if (lit[size_t(y) * size_t(pixels.Width) + size_t(column)])
                    pixels.Bits[y * pixels.StrideWords + column] = word;
    }
};

} // namespace

std::unique_ptr<Sprites::TPlatformServices> MakeBrowserText() {
    return std::make_unique<TBrowserText>();
}

} // namespace Uoskeva::Web
