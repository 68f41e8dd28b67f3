#include "internal/line_walk.h"

#include <algorithm>
#include <cstdlib>

namespace Sprites {

namespace {

// Products of two spans of the integer range need 66 bits.
__extension__ using TWide = __int128;

TStepRange Intersect(const TStepRange& a, const TStepRange& b) {
    return {std::max(a.First, b.First), std::min(a.Last, b.Last)};
}

// The offsets K from Origin, in direction Step, whose coordinate lies in Band.
TStepRange OffsetsInto(const TBand& band, int64_t origin, int64_t step) {
    if (step > 0) return {band.First - origin, band.Last - origin};
    return {origin - band.Last + 1, origin - band.First + 1};
}

} // namespace

TLineWalk::TLineWalk(int64_t x0, int64_t y0, int64_t x1, int64_t y1)
    : X0(x0), Y0(y0), Dx(std::abs(x1 - x0)), Dy(-std::abs(y1 - y0)), StepX(x0 < x1 ? 1 : -1),
      StepY(y0 < y1 ? 1 : -1), XMajor(Dx >= -Dy), Major(std::max(Dx, -Dy)),
      Minor(std::min(Dx, -Dy)) {}

// The major coordinate moves every step; the minor one has moved
// floor((2 * Minor * n + Major) / (2 * Major)) times after n steps, which is where the
// error term makes it move.
int64_t TLineWalk::MinorStepsAfter(int64_t n) const {
    return int64_t((TWide(2) * Minor * n + Major) / (TWide(2) * Major));
}

TLineWalk::TCursor TLineWalk::At(int64_t n) const {
    if (Major == 0) return {X0, Y0, Dx + Dy};
    const int64_t minor = MinorStepsAfter(n);
    const int64_t nx = XMajor ? n : minor, ny = XMajor ? minor : n;
    // The error term is Dx + Dy plus Dy for every step in x and Dx for every step in y; it
    // stays small, though its parts need the wide type.
    const TWide error = TWide(Dx) + Dy + TWide(Dx) * ny + TWide(Dy) * nx;
    return {X0 + StepX * nx, Y0 + StepY * ny, int64_t(error)};
}

TStepRange TLineWalk::StepsWithin(const TBand& xs, const TBand& ys) const {
    const TStepRange all{0, Major};
    const TStepRange within = XMajor ? Intersect(MajorSteps(xs), MinorSteps(ys))
                                     : Intersect(MajorSteps(ys), MinorSteps(xs));
    const TStepRange r = Intersect(all, within);
    return r.First < r.Last ? r : TStepRange{};
}

TStepRange TLineWalk::MajorSteps(const TBand& band) const {
    return XMajor ? OffsetsInto(band, X0, StepX) : OffsetsInto(band, Y0, StepY);
}

// The minor coordinate never goes back, so its band is entered and left once.
TStepRange TLineWalk::MinorSteps(const TBand& band) const {
    const TStepRange k = XMajor ? OffsetsInto(band, Y0, StepY) : OffsetsInto(band, X0, StepX);
    if (Major == 0 || k.First >= k.Last) return {};
    return {FirstStepWithMinorSteps(k.First), FirstStepWithMinorSteps(k.Last)};
}

// Searched by halving: the minor steps grow with n.
int64_t TLineWalk::FirstStepWithMinorSteps(int64_t k) const {
    int64_t low = 0, high = Major;
    while (low < high) {
        const int64_t mid = low + (high - low) / 2;
        if (MinorStepsAfter(mid) >= k)
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

} // namespace Sprites
