#pragma once
// Scales the scene into a larger image, one changed rectangle at a time: a full screen costs
// what the frame changed, not the size of the screen. Whole factors copy every scene pixel
// into a k x k block; fit filters bilinearly, and a rectangle re-scaled after a change gives
// the very pixels a scaling of the whole scene would.

#include "core/scale_mode.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Uoskeva {

// Where a scene of `scene` pixels lands in a target of `target` pixels: centred, by the
// largest whole factor that fits (at least 1, so a small target cuts the scene equally on
// both sides), or as large as the aspect allows.
QRect PlaceScene(QSize scene, QSize target, TScaleMode mode);
// The largest whole factor by which `scene` fits in `target`; at least 1. `scene` is not empty.
int32_t LargestWholeFactor(QSize scene, QSize target);

// Pixels of a view for one area of it, wherever they live (an image of the whole view, or a
// shared segment that holds only this area): the view's pixel (x, y) is at
// First + (y - Origin.y) * Stride + (x - Origin.x).
struct TViewPixels {
    uint32_t* First = nullptr;
    ptrdiff_t Stride = 0; // in pixels
    QPoint Origin;

    static TViewPixels Of(QImage& image);
    uint32_t* At(int32_t x, int32_t y) const {
        return First + ptrdiff_t(y - Origin.y()) * Stride + (x - Origin.x());
    }
};

// Writes `area` of `image` (Format_RGB32, area inside it) as it is: the scene unscaled.
void CopyArea(const QImage& image, const QRect& area, const TViewPixels& out);

class TScaler {
  public:
    // Scene pixels map onto `placement` in the target; an empty placement scales nothing.
    void Configure(QSize scene, const QRect& placement, TScaleMode mode);

    // The part of the target whose pixels depend on sceneRect (clipped to the target size).
    QRect TargetOf(const QRect& sceneRect, QSize targetSize) const;
    // Writes that part of `target` from `scene` (both Format_RGB32) and returns it.
    QRect Scale(const QImage& scene, const QRect& sceneRect, QImage& target) const;
    // Writes the view's pixels of `area`, black outside the placement.
    void ScaleArea(const QImage& scene, const QRect& area, const TViewPixels& out) const;

    const QRect& Placement() const { return Place; }
    // The whole factor, or 0 when filtering.
    int32_t Factor() const { return WholeFactor; }

  private:
    // One axis of the filter: for each target position the first of the two scene pixels it
    // blends and the weight (0..256) of the second.
    struct TAxis {
        std::vector<int32_t> First;
        std::vector<uint32_t> Weight;
        void Build(int32_t sceneLength, int32_t targetLength);
        // Target positions in [begin, end) that read any scene pixel in [from, to).
        std::pair<int32_t, int32_t> Reading(int32_t from, int32_t to) const;
    };

    // Both write `area`, which lies inside the placement.
    void ScaleWhole(const QImage& scene, const QRect& area, const TViewPixels& out) const;
    void ScaleFit(const QImage& scene, const QRect& area, const TViewPixels& out) const;

    QSize Scene;
    QRect Place;
    int32_t WholeFactor = 1;
    TAxis Columns;
    TAxis Rows;
};

} // namespace Uoskeva
