/*
 * Draws shapes and pasted pictures through one bounds-checked Set, and derives random numbers from
 * one 64-bit state. Int and Unit each take exactly one Next, so an added, dropped or reordered
 * draw changes what later calls return for the same seed.
 */
#include "pixels.h"

#include <cstdlib>
#include <utility>

namespace Draw {

Picture::Picture(int width, int height) : Pixels(width, height, QImage::Format_RGB32) {
    Pixels.fill(Black);
}

void Picture::Set(int x, int y, QRgb colour) {
    if (Inside(x, y)) Pixels.setPixel(x, y, colour | 0xff000000u);
}

QRgb Picture::Get(int x, int y) const {
    return Inside(x, y) ? (Pixels.pixel(x, y) | 0xff000000u) : (Black | 0xff000000u);
}

void Picture::FillRect(int x, int y, int width, int height, QRgb colour) {
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            Set(column, row, colour);
}

void Picture::Line(int x0, int y0, int x1, int y1, QRgb colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    // Holds the balance between the axes, with dy kept negative; one pass may step both. From
    // (0,0) to (2,1) it starts at 1 and visits (0,0), (1,1), (2,1).
    int error = dx + dy;
    for (;;) {
        Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

// Black pixels of the part overwrite too; nothing is treated as see-through here.
void Picture::Paste(const Picture& part, int x, int y) {
    for (int row = 0; row < part.Height(); ++row)
        for (int column = 0; column < part.Width(); ++column)
            Set(x + column, y + row, part.Get(column, row));
}

bool Picture::Save(const std::string& path) const {
    return Pixels.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(path), "PNG");
}

uint64_t Random::Next() {
    State += 0x9e3779b97f4a7c15ull;
    uint64_t z = State;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int Random::Int(int low, int high) {
    if (high < low) std::swap(low, high);
    // Widened first, so even the full int range cannot overflow, and the span is at least 1.
    const uint64_t span = uint64_t(int64_t(high) - int64_t(low) + 1);
    return int(int64_t(low) + int64_t(Next() % span));
}

double Random::Unit() {
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return double(Next() >> 11) * (1.0 / 9007199254740992.0);
}

} // namespace Draw
