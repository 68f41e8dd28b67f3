#pragma once
// The walk of a line the canvas draws (Bresenham, the end point left out), with its state
// after any number of steps in closed form: a caller can start the walk where the line
// enters a region and stop where it leaves it, and still visit exactly the points the whole
// walk would.

#include <sprites/surface.h>

#include <cstdint>

namespace Sprites {

// A range of steps along a line, First included, Last left out.
struct TStepRange {
    int64_t First = 0;
    int64_t Last = 0;
};

class TLineWalk {
  public:
    struct TCursor {
        int64_t X = 0;
        int64_t Y = 0;
        int64_t Error = 0; // the walk's error term at this point
    };

    TLineWalk(int64_t x0, int64_t y0, int64_t x1, int64_t y1);

    // The steps whose point lies inside both bands.
    TStepRange StepsWithin(const TBand& xs, const TBand& ys) const;
    // The point of step N and the error term the walk has there.
    TCursor At(int64_t n) const;
    // One step of the walk.
    void Advance(TCursor& at) const {
        const int64_t e2 = 2 * at.Error;
        if (e2 >= Dy) {
            at.Error += Dy;
            at.X += StepX;
        }
        if (e2 <= Dx) {
            at.Error += Dx;
            at.Y += StepY;
        }
    }

  private:
    int64_t MinorStepsAfter(int64_t n) const;
    TStepRange MajorSteps(const TBand& band) const;
    TStepRange MinorSteps(const TBand& band) const;
    int64_t FirstStepWithMinorSteps(int64_t k) const;

    int64_t X0, Y0;
    int64_t Dx, Dy; // |x1 - x0| and -|y1 - y0|, as the error term uses them
    int64_t StepX, StepY;
    bool XMajor;
    int64_t Major, Minor; // the longer and the shorter span
};

} // namespace Sprites
