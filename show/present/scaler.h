#pragma once
// Scales the scene into a larger image, one changed rectangle at a time: a full screen costs
// what the frame changed, not the size of the screen. Whole factors copy every scene pixel
// into a k x k block; fit filters bilinearly, and a rectangle re-scaled after a change gives
// the very pixels a scaling of the whole scene would.

#include "scale_mode.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

namespace Uoskeva {

// Where a scene of `scene` pixels lands in a target of `target` pixels: centred, by the
// largest whole factor that fits (at least 1, so a small target cuts the scene equally on
// both sides), or as large as the aspect allows.
QRect PlaceScene(QSize scene, QSize target, TScaleMode mode);
// The largest whole factor by which `scene` fits in `target`; at least 1. `scene` is not empty.
int32_t LargestWholeFactor(QSize scene, QSize target);

class TScaler {
  public:
    // Scene pixels map onto `placement` in the target; an empty placement scales nothing.
    void Configure(QSize scene, const QRect& placement, TScaleMode mode);

    // The part of the target whose pixels depend on sceneRect (clipped to the target size).
    QRect TargetOf(const QRect& sceneRect, QSize targetSize) const;
    // Writes that part of `target` from `scene` (both Format_RGB32) and returns it.
    QRect Scale(const QImage& scene, const QRect& sceneRect, QImage& target) const;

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

    QRect ScaleWhole(const QImage& scene, const QRect& sceneRect, QImage& target) const;
    QRect ScaleFit(const QImage& scene, const QRect& sceneRect, QImage& target) const;

    QSize Scene;
    QRect Place;
    int32_t WholeFactor = 1;
    TAxis Columns;
    TAxis Rows;
};

} // namespace Uoskeva
