#include <sprites/album.h>

#include <algorithm>
#include <string>

namespace Sprites {

namespace {

char UpperLetter(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(const std::string& stored, const std::string& wanted) {
    return std::equal(stored.begin(), stored.end(), wanted.begin(), wanted.end(),
                      [](char a, char b) { return UpperLetter(a) == UpperLetter(b); });
}

template <class T> auto FindEntry(TCatalogue<T>& catalogue, const std::string& name) {
    return std::find_if(catalogue.begin(), catalogue.end(),
                        [&](const auto& entry) { return SameName(entry.first, name); });
}

// The outline is the glyph written at the eight neighbours of its place (1, 1).
constexpr struct {
    int32_t X, Y;
} OutlinePasses[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

// The glyph in its colour over an outline, on BackColor; as wide as the character plus the
// outline's two columns, but only as high as the character cell.
std::unique_ptr<TBitmap> DrawGlyph(const std::string& c, const TFont& font, int32_t width,
                                   int32_t height, TColor outlineColor, TColor backColor) {
    auto glyph = std::make_unique<TBitmap>(width, height);
    TCanvas& canvas = glyph->Canvas();
    canvas.Font = font;
    canvas.Brush.Color = backColor;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(Rect(0, 0, width, height));
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = outlineColor;
    for (const auto& pass : OutlinePasses)
        canvas.TextOut(pass.X, pass.Y, c);
    canvas.Font.Color = font.Color;
    canvas.TextOut(1, 1, c);
    return glyph;
}

} // namespace

// The glyphs fly off in alternating halves of the circle: even positions from 180 down
// toward 0, odd ones from 180 up toward 360; the first goes left, the last right.
int32_t GlyphAngleOf(int64_t i, int64_t len) {
    if (i == len) return 0;
    if (i == 1) return 180;
    if (i % 2 == 0) return static_cast<int32_t>(180 - (i * 180) / len);
    return static_cast<int32_t>(((i - 2) * 180) / len + 180);
}

std::string UpperName(const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperLetter);
    return upper;
}

void TAlbum::AddToon(const std::string& name, const TBitmap& bitmap, int32_t frameCount,
                     int32_t rows, int32_t columns, int32_t frameWidth, int32_t frameHeight,
                     int32_t spacing, TColor transparentColor) {
    if (!ToonFits(frameCount, rows, columns, frameWidth, frameHeight)) return;
    auto toon = std::make_unique<TToon>();
    CutFrames(*toon, bitmap, frameCount, rows, columns, frameWidth, frameHeight, spacing,
              transparentColor);
    Toons.emplace_back(UpperName(name), std::move(toon));
}

TToon* TAlbum::FindToon(const std::string& name) const {
    const std::string wanted = UpperName(name);
    for (const auto& [stored, toon] : Toons)
        if (SameName(stored, wanted)) return toon.get();
    return nullptr;
}

void TAlbum::AddDecor(const std::string& name, const TBitmap& bitmap, int32_t left, int32_t top,
                      int32_t width, int32_t height) {
    Settle(); // a gathered copy may still draw the decor this one replaces
    const std::string upper = UpperName(name);
    if (auto old = FindEntry(Decors, upper); old != Decors.end()) Decors.erase(old);
    auto decor = std::make_unique<TDecor>();
    decor->Place = Bounds(left, top, width, height);
    CutFrames(*decor, bitmap, 1, 1, 1, width, height, 0, clBlack);
    Decors.emplace_back(upper, std::move(decor));
    HasDecors = true;
}

void TAlbum::RemoveDecor(const std::string& name) {
    const auto entry = FindEntry(Decors, UpperName(name));
    if (entry == Decors.end()) return;
    Settle(); // a gathered copy may still draw it
    Decors.erase(entry);
    HasDecors = !Decors.empty();
}

void TAlbum::AddTextToons(const std::string& prefix, const std::string& text, const TFont& font,
                          TColor outlineColor, TColor backColor) {
    std::vector<std::string> characters;
    characters.reserve(text.size());
    for (const char c : text)
        characters.emplace_back(1, c);
    AddCharacterToons(prefix, characters, font, outlineColor, backColor);
}

void TAlbum::AddCharacterToons(const std::string& prefix,
                               const std::vector<std::string>& characters, const TFont& font,
                               TColor outlineColor, TColor backColor) {
    const auto len = static_cast<int64_t>(characters.size());
    if (len == 0) return;
    std::string text;
    for (const std::string& c : characters)
        text += c;

    // Measured on a canvas carrying the font, as the glyph bitmaps will; measures do not
    // depend on the bitmap's size, so one pixel spares a large allocation per call.
    TBitmap scratch(1, 1);
    TCanvas& measure = scratch.Canvas();
    measure.Font = font;
    const int64_t centreOffset = measure.TextWidth(text) / 2 + len;
    const int32_t halfLine = measure.TextHeight("W") / 2;

    int64_t x = 0;
    for (int64_t i = 1; i <= len; ++i) {
        const std::string& c = characters[static_cast<size_t>(i - 1)];
        const int32_t width = measure.TextWidth(c) + 2;
        const int32_t height = measure.TextHeight(c);
        const auto glyph = DrawGlyph(c, font, width, height, outlineColor, backColor);
        const std::string name = prefix + std::to_string(i);
        AddToon(name, *glyph, 1, 1, 1, width, height, 0, backColor);
        // An earlier toon of the same name wins the lookup and takes the glyph's place.
        if (TToon* toon = FindToon(name)) {
            toon->GlyphX = static_cast<int32_t>(x - centreOffset);
            toon->GlyphY = -halfLine;
            toon->GlyphAngle = GlyphAngleOf(i, len);
        }
        x += width;
    }
}

void TAlbum::PaintDecors() {
    if (!Background) return;
    TCanvas& canvas = Background->Canvas();
    const TCopyMode saved = canvas.CopyMode;
    for (const auto& [name, decor] : Decors) {
        if (decor->FrameCount < 1) continue;
        canvas.CopyMode = SRCAND;
        canvas.Draw(decor->Place.Left, decor->Place.Top, *decor->Masks[0]);
        canvas.CopyMode = SRCPAINT;
        canvas.Draw(decor->Place.Left, decor->Place.Top, *decor->Images[0]);
    }
    canvas.CopyMode = saved;
}

} // namespace Sprites
