/*
 * Areas are drawn strip by strip on the calling thread, and lists of damaged rectangles are
 * shortened before they are sent.
 */
#include "present_frame.h"

#include <algorithm>

namespace Uoskeva {

namespace {

constexpr int32_t StripRows = 64;
// What one more request costs the window system, in pixels it could copy instead (a few
// tiles of the scene's damage grid).
constexpr int64_t RequestCostPixels = 4 * 32 * 32;

int64_t Area(const QRect& r) {
    return int64_t(r.width()) * r.height();
}

} // namespace

void DrawInStrips(QPainter& painter, const QImage& image, const QRect& rect, QPoint at) {
    for (int32_t top = rect.top(); top <= rect.bottom(); top += StripRows) {
        // The last strip takes what is left: 150 rows are drawn as 64, 64 and 22.
        const int32_t rows = std::min(StripRows, rect.bottom() + 1 - top);
        const QRect strip(rect.left(), top, rect.width(), rows);
        painter.drawImage(at + QPoint(0, top - rect.top()), image, strip);
    }
}

std::vector<QRect> MergeForPresent(std::vector<QRect> rects) {
    std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
                const QRect both = rects[i] | rects[j];
                // Two 32x32 tiles starting 128 pixels apart span 160x32 = 5120, within 2048 +
                // 4096, and merge; 256 apart they span 9216 and stay two.
                if (Area(both) > Area(rects[i]) + Area(rects[j]) + RequestCostPixels) continue;
                rects[i] = both;
                rects.erase(rects.begin() + ptrdiff_t(j));
                // The search starts over, since the grown rectangle may now reach ones it passed.
                merged = true;
            }
    }
    return rects;
}

} // namespace Uoskeva
