#include "countdown_glyphs.h"

#include <sprites/sprite.h>
#include <sprites/surface.h>
#include <sprites/tables.h>
#include <sprites/toon.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Uoskeva {

namespace {

using Sprites::TPool;

// An orange rim sets the glyphs off against the sky's glow; lime is only the key colour that
// is cut away.
constexpr Sprites::TColor RimColor = Sprites::RGB(0xFF, 0x50, 0x00);
constexpr Sprites::TColor KeyColor = Sprites::clLime;

const std::string FarCharacters = "0123456789:d";
const std::string DigitCharacters = "0123456789";

constexpr int32_t OrdinaryHeight = 32;
constexpr int32_t BigHeightBase = 40;
constexpr int32_t BigHeightStep = 8; // size 12, the last second at its swell, is 136 pixels
// The line's middle: below the greeting's line, above the roofs.
constexpr int32_t LineMiddleY = 115;

constexpr int32_t SparkSpacing = 3; // pixels between the points a burst picks from a stroke
constexpr int32_t HalfSpark = 4;    // the small stars are 8 x 8

int32_t FontHeight(int32_t size) {
    return size == 0 ? OrdinaryHeight : BigHeightBase + BigHeightStep * size;
}

std::string ToonName(int32_t size, size_t characterIndex) {
    return "Compte" + std::to_string(size) + "_" + std::to_string(characterIndex + 1);
}

const std::string& CharacterSet(int32_t size) {
    return size == 0 ? FarCharacters : DigitCharacters;
}

// A blank, or a character the countdown never shows, is a gap of a quarter of the font.
int32_t GapWidth(int32_t size) {
    return FontHeight(size) / 4;
}

// Empty for a blank.
std::string GlyphName(int32_t size, char c) {
    const size_t at = CharacterSet(size).find(c);
    return at == std::string::npos ? std::string() : ToonName(size, at);
}

const Sprites::TToon* GlyphToon(const Sprites::TAlbum& album, int32_t size, char c) {
    const std::string name = GlyphName(size, c);
    return name.empty() ? nullptr : album.FindToon(name);
}

struct TLineSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

TLineSize MeasureLine(const Sprites::TAlbum& album, const TCountdownFace& face) {
    TLineSize line;
    for (const char c : face.Text) {
        const Sprites::TToon* toon = GlyphToon(album, face.Size, c);
        line.Width += toon != nullptr ? toon->FrameWidth : GapWidth(face.Size);
        if (toon != nullptr) line.Height = std::max(line.Height, toon->FrameHeight);
    }
    return line;
}

void RegisterGlyphs(Sprites::TAlbum& album) {
    for (int32_t size = 0; size <= BigSizes; ++size) {
        const Sprites::TFont font{"Arial", FontHeight(size), TCountdownGlyphs::GlyphColor, true};
        const std::string prefix = "Compte" + std::to_string(size) + "_";
        album.AddTextToons(prefix, size == 0 ? FarCharacters : DigitCharacters, font, RimColor,
                           KeyColor);
    }
}

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
};

// The opaque pixels of a glyph's mask, on a coarse grid, in scene coordinates.
void AddStrokePoints(const Sprites::TSprite& glyph, std::vector<TPoint>& points) {
    const Sprites::TToon& toon = *glyph.Toon;
    if (toon.Masks.empty() || !toon.Masks[0]) return;
    const Sprites::TBitmap& mask = *toon.Masks[0];
    for (int32_t y = 0; y < toon.FrameHeight; y += SparkSpacing)
        for (int32_t x = 0; x < toon.FrameWidth; x += SparkSpacing)
            if (mask.Pixel(x, y) == Sprites::clBlack) points.push_back({glyph.X + x, glyph.Y + y});
}

void LightSpark(TPool& pool, int32_t j, const TPoint& at) {
    pool.Load(j, "star" + std::to_string(1 + j % 6));
    pool.SetEdges(j, Sprites::EdgeFree);
    pool.MoveTo(j, static_cast<float>(at.X - HalfSpark), static_cast<float>(at.Y - HalfSpark));
    pool.SetAccel(j, 0, 0.007f);
}

void GiveLives(TPool& pool, int32_t first, int32_t last) {
    for (int32_t j = first; j <= last; ++j) {
        pool.SetCountdown(j, Sprites::RandomInt(150, 250));
        // The four frames of a star pass once over its life, so it fades as it goes.
        pool.SetFrameDelay(j, (pool.GetCountdown(j) + 3) / 4);
    }
}

} // namespace

TCountdownGlyphs::TCountdownGlyphs(Sprites::TAlbum& album, int32_t centerX)
    : Album(album), CenterX(centerX), Stamp(album) {
    RegisterGlyphs(album);
    Glyphs = album.NewPool(GlyphSlots + SparkSlots - 1);
}

void TCountdownGlyphs::ClearRange(int32_t first, int32_t last) {
    for (int32_t j = first; j <= last; ++j)
        Glyphs->Kill(j);
}

void TCountdownGlyphs::Clear() {
    LiftLine();
    ClearRange(0, Glyphs->Count);
}

// Lifted before the glyphs are killed: their erase restores the background, which must be
// the sky again by then.
void TCountdownGlyphs::LiftLine() {
    Stamp.Lift();
    Line.clear();
}

void TCountdownGlyphs::KeepWhole() {
    if (Stamp.Lost()) Stamp.Press(Line);
}

// Killing a glyph erases it where it stood: a glyph of another size or place that only
// changed its toon would leave the old one's edges behind.
void TCountdownGlyphs::Show(const TCountdownFace& face) {
    LiftLine();
    ClearRange(0, GlyphSlots - 1);
    const TLineSize line = MeasureLine(Album, face);
    int32_t x = CenterX - line.Width / 2;
    const int32_t top = LineMiddleY - line.Height / 2;
    int32_t slot = 0;
    for (const char c : face.Text) {
        const Sprites::TToon* toon = GlyphToon(Album, face.Size, c);
        if (toon != nullptr && slot < GlyphSlots) {
            PlaceGlyph(slot++, GlyphName(face.Size, c), x, top);
            Line.push_back({toon, x, top});
        }
        x += toon != nullptr ? toon->FrameWidth : GapWidth(face.Size);
    }
    Stamp.Press(Line);
}

void TCountdownGlyphs::PlaceGlyph(int32_t slot, const std::string& toonName, int32_t x,
                                  int32_t top) {
    Glyphs->Load(slot, toonName);
    Glyphs->SetEdges(slot, Sprites::EdgeFree);
    Glyphs->MoveTo(slot, static_cast<float>(x), static_cast<float>(top));
}

void TCountdownGlyphs::Burst() {
    std::vector<TPoint> points;
    for (int32_t j = 0; j < GlyphSlots; ++j)
        if (const Sprites::TSprite* glyph = Glyphs->GetSprite(j); glyph && glyph->Toon)
            AddStrokePoints(*glyph, points);
    Clear();
    if (points.empty()) return;
    const auto total = static_cast<int64_t>(points.size());
    const int32_t sparks = static_cast<int32_t>(std::min<int64_t>(SparkSlots, total));
    for (int32_t i = 0; i < sparks; ++i)
        LightSpark(*Glyphs, GlyphSlots + i, points[static_cast<size_t>(i * total / sparks)]);
    const int32_t last = GlyphSlots + sparks - 1;
    Glyphs->Scatter(GlyphSlots, last, 0, 359, 0.4f, 1.4f, 0.98f);
    GiveLives(*Glyphs, GlyphSlots, last);
}

bool TCountdownGlyphs::FadeSparks() {
    for (int32_t j = GlyphSlots; j <= Glyphs->Count; ++j)
        if (Glyphs->GetSprite(j) != nullptr && Glyphs->GetCountdown(j) <= 0) Glyphs->Kill(j);
    return Glyphs->CountSprites() > 0;
}

} // namespace Uoskeva
