#include "builtin_text.h"

#include "page/text/table_text.h"

#include <optional>
#include <string>

namespace CoreTests {

namespace {

class TBuiltInText final : public Sprites::TPlatformServices {
  public:
    Sprites::TTextExtent MeasureText(const Sprites::TFont& font,
                                     const std::string& text) const override {
        if (const auto table = Uoskeva::Web::TTableText::Find(font, text)) return table->Extent();
        return {};
    }

    void DrawText(const Sprites::TPixelView& pixels, int32_t x, int32_t baseline,
                  const Sprites::TFont& font, const std::string& text) const override {
        if (!pixels.Bits || pixels.Width <= 0 || pixels.Height <= 0) return;
        if (const auto table = Uoskeva::Web::TTableText::Find(font, text))
            table->Draw(pixels, x, baseline, font.Color);
    }

    // The pictures are compiled in.
    std::optional<Sprites::TPicture> DecodePicture(const std::string&) const override {
        return std::nullopt;
    }
};

} // namespace

std::unique_ptr<Sprites::TPlatformServices> MakeBuiltInText() {
    return std::make_unique<TBuiltInText>();
}

} // namespace CoreTests
