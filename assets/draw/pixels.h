#pragma once
// A small pixel canvas for drawing the pictures by hand, one pixel at a time, and a random
// generator of our own so that every run writes byte-identical files.

#include <QImage>
#include <cstdint>
#include <string>

namespace Draw {

// The sixteen colours of the standard palette that the small strips keep to.
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Maroon = qRgb(128, 0, 0);
inline constexpr QRgb Gray = qRgb(128, 128, 128);
inline constexpr QRgb Silver = qRgb(192, 192, 192);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Lime = qRgb(0, 255, 0);
inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb Aqua = qRgb(0, 255, 255);
inline constexpr QRgb White = qRgb(255, 255, 255);
// The key colour of the skyline: whatever has it is left out when the band is drawn.
inline constexpr QRgb Purple = qRgb(128, 0, 128);

// Starts black, which is the see-through colour of every toon picture.
class Picture {
  public:
    Picture(int width, int height);

    int Width() const { return Pixels.width(); }
    int Height() const { return Pixels.height(); }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    // Pixels outside the picture are dropped, so shapes may run over its edges.
    void Set(int x, int y, QRgb colour);
    QRgb Get(int x, int y) const; // black outside
    void FillRect(int x, int y, int width, int height, QRgb colour);
    // Both end points included.
    void Line(int x0, int y0, int x1, int y1, QRgb colour);
    void Paste(const Picture& part, int x, int y);
    // Plain 8-bit RGB, no alpha, so the colours come through exactly.
    bool Save(const std::string& path) const;

  private:
    QImage Pixels;
};

// SplitMix64: the standard library's distributions differ between implementations, this does
// not.
class Random {
  public:
    explicit Random(uint64_t seed) : State(seed) {}
    uint64_t Next();
    int Int(int low, int high); // both included
    double Unit();              // [0, 1)
    bool Chance(double p) { return Unit() < p; }

  private:
    uint64_t State;
};

} // namespace Draw
