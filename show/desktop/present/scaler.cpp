/*
 * Maps a scene onto a rectangle of a pixel target, either by repeating each scene pixel or by
 * blending four neighbours through tables built once per axis. PlaceScene picks the rectangle, and
 * TScaler::Configure has to receive it before the other methods are of use: it sets the whole
 * factor, or leaves that 0 and fills the tables. TargetOf then turns a changed scene rectangle
 * into target pixels, and ScaleArea computes such pixels by one of the two ways. Scale joins both
 * steps for a target held in an image.
 */
#include "scaler.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Uoskeva {

namespace {

// Rounds to the nearest integer, halves up: 5/2 becomes (10 + 2) / 4 = 3. The numerator must not
// be negative, since the division truncates toward zero.
int32_t Rounded(int64_t numerator, int64_t denominator) {
    return int32_t((2 * numerator + denominator) / (2 * denominator));
}

// Blends two pixels, w/256 of b; red with blue and green alone, so no channel spills.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t w) {
    // The two weights add up to 256, so blending equal pixels gives back the same colour. A
    // channel's sum is at most 255 * 256 = 65280, which fits 16 bits: blue stays below red's bit
    // 16, and red ends at bit 31.
    const uint32_t v = 256 - w;
    const uint32_t redBlue = (((a & 0xff00ffu) * v + (b & 0xff00ffu) * w) >> 8) & 0xff00ffu;
    const uint32_t green = (((a & 0x00ff00u) * v + (b & 0x00ff00u) * w) >> 8) & 0x00ff00u;
    return 0xff000000u | redBlue | green;
}

void FillBlack(const QRect& area, const TViewPixels& out) {
    for (int32_t y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(out.At(area.left(), y), area.width(), 0xff000000u);
}

// constScanLine does not detach, so reading a shared image never copies it.
const uint32_t* SceneRow(const QImage& scene, int32_t y) {
    return reinterpret_cast<const uint32_t*>(scene.constScanLine(y));
}

using TFourPixels = uint32_t __attribute__((vector_size(16)));

// Part of four pixels each written K times: output pixels 4 Part .. 4 Part + 3.
template <int32_t K, int32_t Part> void StoreSpread(uint32_t* out, TFourPixels v) {
    // For K = 3 and Part = 1 the indices are 4/3, 5/3, 6/3 and 7/3, so 1, 1, 2, 2: the end of
    // pixel 1's run and the start of pixel 2's.
    const TFourPixels spread = __builtin_shufflevector(v, v, (4 * Part) / K, (4 * Part + 1) / K,
                                                       (4 * Part + 2) / K, (4 * Part + 3) / K);
    // Copied with memcpy because `out` need not be aligned to 16 bytes.
    std::memcpy(out + 4 * Part, &spread, sizeof spread);
}

template <int32_t K, int32_t... Part>
void StoreSpreads(uint32_t* out, TFourPixels v, std::integer_sequence<int32_t, Part...>) {
    (StoreSpread<K, Part>(out, v), ...);
}

// Pixels source pixels, each written K times: four at a time as K stores of four, so each
// output row is written once, straight from the scene.
template <int32_t K> void Repeat(uint32_t* out, const uint32_t* source, int32_t pixels) {
    int32_t i = 0;
    for (; i + 4 <= pixels; i += 4, out += 4 * K) {
        TFourPixels v;
        std::memcpy(&v, source + i, sizeof v);
        StoreSpreads<K>(out, v, std::make_integer_sequence<int32_t, K>{});
    }
    // The last pixels, three at most, that do not fill a vector.
    for (; i < pixels; ++i, out += K)
        std::fill_n(out, K, source[i]);
}

void RepeatEach(int32_t k, uint32_t* out, const uint32_t* source, int32_t pixels) {
    // Shuffle indices must be compile-time constants, so factors 2 to 5 each get their own
    // instance; 1 and anything above 5 take the plain loop.
    switch (k) {
    case 2:
        return Repeat<2>(out, source, pixels);
    case 3:
        return Repeat<3>(out, source, pixels);
    case 4:
        return Repeat<4>(out, source, pixels);
    case 5:
        return Repeat<5>(out, source, pixels);
    default:
        for (int32_t i = 0; i < pixels; ++i, out += k)
            std::fill_n(out, k, source[i]);
    }
}

} // namespace

TViewPixels TViewPixels::Of(QImage& image) {
    // bits() detaches an image that shares its pixels, so writes reach this image alone. The
    // pointer holds only as long as the image keeps that buffer.
    return {reinterpret_cast<uint32_t*>(image.bits()), image.bytesPerLine() / 4, QPoint(0, 0)};
}

void CopyArea(const QImage& image, const QRect& area, const TViewPixels& out) {
    for (int32_t y = area.top(); y <= area.bottom(); ++y) {
        const uint32_t* row = SceneRow(image, y) + area.left();
        std::copy(row, row + area.width(), out.At(area.left(), y));
    }
}

int32_t LargestWholeFactor(QSize scene, QSize target) {
    // A 320 x 200 scene in 1920 x 1080 gives min(6, 5) = 5. A target smaller than the scene
    // divides to 0, which is raised to 1.
    return std::max(1, std::min(target.width() / scene.width(), target.height() / scene.height()));
}

QRect PlaceScene(QSize scene, QSize target, TScaleMode mode) {
    if (scene.isEmpty() || target.isEmpty()) return {};
    QSize size;
    if (mode == TScaleMode::Whole) {
        size = scene * LargestWholeFactor(scene, target);
    } else if (int64_t(target.width()) * scene.height() <=
               int64_t(target.height()) * scene.width()) {
        size = {target.width(), Rounded(int64_t(target.width()) * scene.height(), scene.width())};
    } else {
        // Here the height is the tighter limit: for 320 x 200 in 1920 x 1080 the test compares
        // 384000 with 345600, so the width becomes 1080 * 320 / 200 = 1728 and the left edge 96.
        size = {Rounded(int64_t(target.height()) * scene.width(), scene.height()), target.height()};
    }
    // Truncating toward zero, as the window centres its scene: a cut falls equally on both sides.
    return {(target.width() - size.width()) / 2, (target.height() - size.height()) / 2,
            size.width(), size.height()};
}

// Sample centres meet: target position t looks at scene position (t + 1/2) * s / l - 1/2, in
// exact integers so that every run and every rectangle agree to the last bit.
void TScaler::TAxis::Build(int32_t sceneLength, int32_t targetLength) {
    // Two scene pixels over four positions give numerators -2, 2, 6, 10 over 8, hence First 0, 0,
    // 0, 1 and Weight 0, 64, 192, 0.
    First.assign(size_t(std::max(targetLength, 0)), 0);
    Weight.assign(First.size(), 0);
    const int64_t denominator = 2 * int64_t(targetLength);
    for (int32_t t = 0; t < targetLength; ++t) {
        const int64_t numerator = (2 * int64_t(t) + 1) * sceneLength - targetLength;
        // Up to the first pixel's centre the edge pixel stands alone, as the zeros assigned above
        // say.
        if (numerator <= 0) continue;
        int64_t first = numerator / denominator;
        int64_t weight = Rounded((numerator % denominator) * 256, denominator);
        // A fraction that rounds up to 256 is wholly the next pixel, so it is carried into
        // `first`.
        if (weight == 256) ++first, weight = 0;
        // From the last centre on there is no second pixel to blend, so the last one is taken
        // pure.
        if (first >= sceneLength - 1) first = sceneLength - 1, weight = 0;
        First[size_t(t)] = int32_t(first);
        Weight[size_t(t)] = uint32_t(weight);
    }
}

// First only grows along the axis, and position t reads First[t] and First[t] + 1.
std::pair<int32_t, int32_t> TScaler::TAxis::Reading(int32_t from, int32_t to) const {
    // A position whose First is from - 1 blends pixel `from` as its second, so the search starts
    // one lower. With First 0, 0, 0, 1, pixel 1 gives [0, 4): position 0 is included even if its
    // weight is 0, which costs a little work but misses no change.
    const auto begin = std::lower_bound(First.begin(), First.end(), from - 1);
    const auto end = std::upper_bound(begin, First.end(), to - 1);
    return {int32_t(begin - First.begin()), int32_t(end - First.begin())};
}

void TScaler::Configure(QSize scene, const QRect& placement, TScaleMode mode) {
    Scene = scene;
    Place = placement;
    WholeFactor = 0;
    Columns = {};
    Rows = {};
    if (scene.isEmpty() || placement.isEmpty()) return;
    // Block copying needs a width that is an exact multiple of the scene's and the same quotient
    // for the height. A placement that fails this is filtered, even in Whole mode.
    if (mode == TScaleMode::Whole && placement.width() % scene.width() == 0 &&
        placement.height() / scene.height() == placement.width() / scene.width()) {
        WholeFactor = placement.width() / scene.width();
        return;
    }
    Columns.Build(scene.width(), placement.width());
    Rows.Build(scene.height(), placement.height());
}

QRect TScaler::TargetOf(const QRect& sceneRect, QSize targetSize) const {
    const QRect inScene = sceneRect & QRect(QPoint(0, 0), Scene);
    if (inScene.isEmpty() || Place.isEmpty()) return {};
    QRect out;
    if (WholeFactor > 0) {
        out =
            QRect(Place.topLeft() + inScene.topLeft() * WholeFactor, inScene.size() * WholeFactor);
    } else {
        // right() and bottom() are the last pixels inside, while Reading takes half-open ranges,
        // hence the + 1.
        const auto [left, right] = Columns.Reading(inScene.left(), inScene.right() + 1);
        const auto [top, bottom] = Rows.Reading(inScene.top(), inScene.bottom() + 1);
        out = QRect(Place.left() + left, Place.top() + top, right - left, bottom - top);
    }
    // A scene cut by a small target has a placement that starts at negative coordinates, so
    // clipping to the placement alone would not keep the result inside the target.
    return out & Place & QRect(QPoint(0, 0), targetSize);
}

QRect TScaler::Scale(const QImage& scene, const QRect& sceneRect, QImage& target) const {
    if (scene.size() != Scene) return {};
    const QRect out = TargetOf(sceneRect, target.size());
    if (!out.isEmpty()) ScaleArea(scene, out, TViewPixels::Of(target));
    return out;
}

void TScaler::ScaleArea(const QImage& scene, const QRect& area, const TViewPixels& out) const {
    const QRect inside = area & Place;
    // An area that reaches past the placement is blackened whole, and the scaled part then
    // overwrites its share. This comes before the size check, so the borders turn black even when
    // the scene does not match.
    if (inside != area) FillBlack(area, out);
    if (scene.size() != Scene || inside.isEmpty()) return;
    if (WholeFactor > 0)
        ScaleWhole(scene, inside, out);
    else
        ScaleFit(scene, inside, out);
}

// Every output row straight from its scene row: a block cut by the area's left edge, the
// whole blocks, and a block cut by its right edge.
void TScaler::ScaleWhole(const QImage& scene, const QRect& area, const TViewPixels& out) const {
    const int32_t k = WholeFactor;
    const int32_t width = area.width();
    const int32_t fromLeft = area.left() - Place.left();
    const int32_t cut = fromLeft % k;
    // With k = 3, an area starting 4 pixels into the placement and 10 wide has cut 1, lead 2,
    // whole 2 and tail 2: scene pixel 1 twice, pixels 2 and 3 in full, pixel 4 twice. The minimum
    // covers an area that ends within its first block.
    const int32_t lead = cut == 0 ? 0 : std::min(k - cut, width);
    const int32_t whole = (width - lead) / k;
    const int32_t tail = width - lead - whole * k;
    for (int32_t y = area.top(); y <= area.bottom(); ++y) {
        uint32_t* row = out.At(area.left(), y);
        const uint32_t* source = SceneRow(scene, (y - Place.top()) / k) + fromLeft / k;
        if (lead > 0) std::fill_n(row, lead, *source++);
        RepeatEach(k, row + lead, source, whole);
        if (tail > 0) std::fill_n(row + lead + whole * k, tail, source[whole]);
    }
}

void TScaler::ScaleFit(const QImage& scene, const QRect& area, const TViewPixels& out) const {
    const int32_t lastColumn = Scene.width() - 1;
    const int32_t lastRow = Scene.height() - 1;
    for (int32_t y = area.top(); y <= area.bottom(); ++y) {
        // The tables count from the placement's edge, not the area's, so a pixel's value does not
        // depend on which area it is written with.
        const size_t ty = size_t(y - Place.top());
        const int32_t sy = Rows.First[ty];
        const uint32_t wy = Rows.Weight[ty];
        const uint32_t* upper = SceneRow(scene, sy);
        // On the last row the weight is 0, but the lower pixels are read all the same; the clamp
        // keeps that read inside the image, as it does for the last column.
        const uint32_t* lower = SceneRow(scene, std::min(sy + 1, lastRow));
        uint32_t* row = out.At(area.left(), y);
        for (int32_t x = area.left(); x <= area.right(); ++x) {
            const size_t tx = size_t(x - Place.left());
            const int32_t sx = Columns.First[tx];
            const int32_t next = std::min(sx + 1, lastColumn);
            const uint32_t wx = Columns.Weight[tx];
            row[x - area.left()] =
                Blend(Blend(upper[sx], upper[next], wx), Blend(lower[sx], lower[next], wx), wy);
        }
    }
}

} // namespace Uoskeva
