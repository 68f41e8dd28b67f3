#include "frame_picture.h"

#include <algorithm>
#include <cstring>

namespace Uoskeva::Record {

namespace {

// Pixels are compared a run at a time, which memcmp does with wide loads, and one at a time
// only within the run that differs.
constexpr int Run = 16;

bool RunDiffers(const uint32_t* a, const uint32_t* b, int from, int to) {
    return std::memcmp(a + from, b + from, static_cast<size_t>(to - from) * 4) != 0;
}

// The first column before `end` where the rows differ, or `end`.
int FirstDifference(const uint32_t* a, const uint32_t* b, int end) {
    int from = 0;
    while (from < end && !RunDiffers(a, b, from, std::min(from + Run, end)))
        from += Run;
    for (int x = from; x < std::min(from + Run, end); ++x)
        if (a[x] != b[x]) return x;
    return end;
}

// The last column in [begin, width) where the rows differ, or begin - 1.
int LastDifference(const uint32_t* a, const uint32_t* b, int begin, int width) {
    int to = width;
    while (to > begin && !RunDiffers(a, b, std::max(to - Run, begin), to))
        to -= Run;
    for (int x = to - 1; x >= std::max(to - Run, begin); --x)
        if (a[x] != b[x]) return x;
    return begin - 1;
}

} // namespace

TFramePicture::TFramePicture(QSize scene, QSize size, TScaleMode mode) : Bare(size.isEmpty()) {
    if (Bare) return;
    Frame = QImage(size, QImage::Format_RGB32);
    Frame.fill(Qt::black);
    Scaler.Configure(scene, PlaceScene(scene, size, mode), mode);
}

TFramePicture::TFrame TFramePicture::Of(const QImage& scene) {
    const bool first = Last.size() != scene.size();
    const QRect changed = ChangedArea(scene);
    if (!changed.isEmpty()) Remember(scene, changed);
    if (Bare) return {scene, changed};
    if (changed.isEmpty()) return {Frame, {}};
    const QRect scaled = Scaler.Scale(scene, changed, Frame);
    // The black around the scene is new too.
    return {Frame, first ? Frame.rect() : scaled};
}

QRect TFramePicture::ChangedArea(const QImage& scene) const {
    if (Last.size() != scene.size()) return scene.rect();
    const auto row = [](const QImage& image, int y) {
        return reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    };
    const auto bytes = static_cast<size_t>(scene.width()) * 4;
    const auto differs = [&](int y) {
        return std::memcmp(row(scene, y), row(Last, y), bytes) != 0;
    };
    int top = 0;
    while (top < scene.height() && !differs(top))
        ++top;
    if (top == scene.height()) return {};
    int bottom = scene.height() - 1;
    while (!differs(bottom))
        --bottom;
    // Each row that differs narrows the columns still to look at from either side; a row that
    // is the same costs one compare of the whole row.
    int left = scene.width(), right = -1;
    for (int y = top; y <= bottom; ++y) {
        if (!differs(y)) continue;
        const uint32_t* now = row(scene, y);
        const uint32_t* before = row(Last, y);
        left = std::min(left, FirstDifference(now, before, left));
        right = std::max(right, LastDifference(now, before, right + 1, scene.width()));
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Only the changed rows are copied: the rest of the last scene is the scene already.
void TFramePicture::Remember(const QImage& scene, const QRect& changed) {
    if (Last.size() != scene.size()) {
        Last = scene.copy();
        return;
    }
    const auto bytes = static_cast<size_t>(scene.width()) * 4;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        std::memcpy(Last.scanLine(y), scene.constScanLine(y), bytes);
}

QSize TFramePicture::Size() const {
    return Frame.size();
}

} // namespace Uoskeva::Record
