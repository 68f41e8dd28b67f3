// The damage a screen canvas collects between two presents, as rows of coarse tiles.

#include <sprites/surface.h>

#include <algorithm>

namespace Sprites {

TDamage::TDamage(int32_t tileSize) : Tile(std::clamp(tileSize, 1, MaxTileSize)) {}

void TDamage::SetTileSize(int32_t size) {
    size = std::clamp(size, 1, MaxTileSize);
    if (size == Tile) return;
    const std::vector<TRect> pending = Take();
    Tiles.clear();
    Columns = Rows = 0;
    Tile = size;
    for (const TRect& r : pending)
        Add(r);
}

void TDamage::Grow(int32_t columns, int32_t rows) {
    std::vector<uint8_t> grown(size_t(columns) * size_t(rows), 0);
    for (int32_t y = 0; y < Rows; ++y)
        std::copy_n(Tiles.begin() + y * Columns, Columns, grown.begin() + y * columns);
    Tiles.swap(grown);
    Columns = columns;
    Rows = rows;
}

void TDamage::Add(const TRect& r) {
    if (r.IsEmpty() || r.Left < 0 || r.Top < 0) return;
    const int32_t left = r.Left / Tile, right = (r.Right - 1) / Tile;
    const int32_t top = r.Top / Tile, bottom = (r.Bottom - 1) / Tile;
    // The grid takes the size of the screen on the first frames and then stays.
    if (right >= Columns || bottom >= Rows)
        Grow(std::max(Columns, right + 1), std::max(Rows, bottom + 1));
    for (int32_t y = top; y <= bottom; ++y)
        std::fill_n(Tiles.begin() + y * Columns + left, right - left + 1, uint8_t{1});
    Dirty = true;
}

std::vector<TRect> TDamage::Take() {
    std::vector<TRect> taken;
    if (!Dirty) return taken;
    for (int32_t y = 0; y < Rows; ++y) {
        const size_t rowStart = taken.size();
        uint8_t* row = Tiles.data() + y * Columns;
        for (int32_t x = 0; x < Columns;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int32_t runStart = x;
            while (x < Columns && row[x])
                row[x++] = 0;
            const TRect run{runStart * Tile, y * Tile, x * Tile, (y + 1) * Tile};
            // A run with the same span as one ending on the row above extends it downwards.
            auto above =
                std::find_if(taken.begin(), taken.begin() + long(rowStart), [&](const TRect& t) {
                    return t.Left == run.Left && t.Right == run.Right && t.Bottom == run.Top;
                });
            if (above != taken.begin() + long(rowStart))
                above->Bottom = run.Bottom;
            else
                taken.push_back(run);
        }
    }
    Dirty = false;
    return taken;
}

void TCanvas::Changed(const TRect& r) {
    if (Damage != nullptr) Damage->Add(r);
}

} // namespace Sprites
