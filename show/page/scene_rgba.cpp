/*
 * Turns the changed rectangles of the scene's 32-bit words into canvas bytes, leaving all other
 * pixels as earlier calls left them.
 */
#include "scene_rgba.h"

#include <algorithm>

namespace Uoskeva::Web {

TSceneRgba::TSceneRgba(int32_t width, int32_t height)
    : Width(width), Height(height), Rgba(size_t(width) * size_t(height) * 4, 0) {}

void TSceneRgba::Update(const Sprites::TBitmap& scene, const std::vector<Sprites::TRect>& changes) {
    const uint32_t* words = scene.Words();
    if (!words) return;
    const int32_t right = std::min(Width, scene.Width());
    const int32_t bottom = std::min(Height, scene.Height());
    for (const Sprites::TRect& r : changes) {
        const int32_t left = std::max(r.Left, 0);
        // A rectangle from -5 to 10 gives left 0 and width 10; one wholly outside gives a width of
        // zero or less, and the inner loop does not run.
        const int32_t width = std::min(r.Right, right) - left;
        for (int32_t y = std::max(r.Top, 0); y < std::min(r.Bottom, bottom); ++y) {
            const uint32_t* from = words + ptrdiff_t(y) * scene.WordsPerRow() + left;
            uint8_t* to = Rgba.data() + (size_t(y) * size_t(Width) + size_t(left)) * 4;
            for (int32_t x = 0; x < width; ++x, to += 4) {
                const uint32_t pixel = from[x];
                to[0] = uint8_t(pixel >> 16);
                to[1] = uint8_t(pixel >> 8);
                to[2] = uint8_t(pixel);
                // Alpha is always opaque, whatever the word's top byte holds.
                to[3] = 0xFF;
            }
        }
    }
}

} // namespace Uoskeva::Web
