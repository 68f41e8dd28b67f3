#pragma once
// What the engine asks of the platform it runs on: drawing and measuring text, and decoding
// picture files. The engine has no font rasteriser or image decoder of its own; a program
// installs its platform's services once at start-up (on the desktop, the Qt adapter's
// Sprites::Qt::InstallServices()). Without them text draws nothing and measures 0, and
// pictures fail to load: nothing throws.

#include <sprites/surface.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sprites {

// Pixels a service may write: 0xffRRGGBB words, rows StrideWords apart.
struct TPixelView {
    uint32_t* Bits = nullptr;
    int32_t Width = 0;
    int32_t Height = 0;
    ptrdiff_t StrideWords = 0;
};

struct TTextExtent {
    int32_t Width = 0;  // the advance of the whole text
    int32_t Height = 0; // of a line of the font
    int32_t Ascent = 0; // from a line's top to its baseline
};

// A decoded picture: 0xffRRGGBB words, rows without gaps.
struct TPicture {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Pixels;
};

class TPlatformServices {
  public:
    virtual ~TPlatformServices() = default;

    virtual TTextExtent MeasureText(const TFont& font, const std::string& text) const = 0;
    // Draws UTF-8 text in font.Color, without antialiasing, its baseline at y, clipped to the
    // pixels; no background.
    virtual void DrawText(const TPixelView& pixels, int32_t x, int32_t baseline, const TFont& font,
                          const std::string& text) const = 0;
    // Nothing when the file is missing or not a picture.
    virtual std::optional<TPicture> DecodePicture(const std::string& path) const = 0;
};

// Installs the services every bitmap and canvas uses from now on and returns those it
// replaces (nullptr uninstalls). Meant for start-up, before any drawing; not thread-safe.
std::unique_ptr<TPlatformServices>
InstallPlatformServices(std::unique_ptr<TPlatformServices> services);
// The installed services, or nullptr.
const TPlatformServices* PlatformServices();

} // namespace Sprites
