// Writes the page's table of text (text_table.h) as C++ source: the characters the page may
// draw in the show's fonts, measured and drawn by the desktop's own text services.
//   oskeva_web_text OUTPUT.cpp

#include "text_table.h"

#include <sprites/qt/services.h>
#include <sprites/services.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Uoskeva::Web;

struct TWanted {
    int32_t PixelHeight;
    std::string Characters;
    bool Kerning;
};

std::string Printable() {
    std::string all;
    for (uint32_t c = FirstKernedCode; c < FirstKernedCode + KernedCodes; ++c)
        all += char(c);
    return all;
}

// The greeting's font, for the default words and any words of printable ASCII that fit at
// its full size; the tower's year digits at every size their search tries.
std::vector<TWanted> WantedFonts() {
    std::vector<TWanted> wanted{{27, Printable(), true}};
    for (int32_t height = 5; height <= 14; ++height)
        wanted.push_back({height, "0123456789", false});
    return wanted;
}

// The font exactly as the desktop's text services make it.
QFont QtFont(const Sprites::TFont& font) {
    QFont f(QString::fromStdString(font.Name));
    f.setPixelSize(std::max(1, font.Height));
    f.setBold(font.Bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

int32_t In64ths(double pixels) {
    return int32_t(std::lround(pixels * 64));
}

struct TTable {
    std::vector<std::string> Fonts;
    std::vector<std::string> Glyphs;
    std::vector<uint8_t> Bits;
    std::vector<int16_t> Kerning;
};

// The pixels one character lights, drawn white on black with room around it.
void AddGlyph(TTable& table, const Sprites::TFont& font, char c, const QFontMetricsF& metrics) {
    const Sprites::TPlatformServices& services = *Sprites::PlatformServices();
    const std::string text(1, c);
    const Sprites::TTextExtent extent = services.MeasureText(font, text);
    const int32_t rim = font.Height;
    const int32_t width = extent.Width + 2 * rim;
    const int32_t height = extent.Height + 2 * rim;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), 0xFF000000u);
    Sprites::TFont white = font;
    white.Color = Sprites::clWhite;
    services.DrawText({pixels.data(), width, height, width}, rim, rim + extent.Ascent, white, text);
    int32_t left = width, top = height, right = 0, bottom = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            if (pixels[size_t(y) * size_t(width) + size_t(x)] != 0xFF000000u) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    if (right <= left) left = top = right = bottom = 0;
    const auto bitsAt = uint32_t(table.Bits.size());
    for (int32_t y = top; y < bottom; ++y) {
        uint8_t byte = 0;
        int32_t filled = 0;
        for (int32_t x = left; x < right; ++x) {
            byte =
                uint8_t(byte << 1) | (pixels[size_t(y) * size_t(width) + size_t(x)] != 0xFF000000u);
            if (++filled == 8) {
                table.Bits.push_back(byte);
                byte = 0;
                filled = 0;
            }
        }
        if (filled > 0) table.Bits.push_back(uint8_t(byte << (8 - filled)));
    }
    std::ostringstream glyph;
    glyph << "{" << uint32_t(uint8_t(c)) << ", "
          << In64ths(metrics.horizontalAdvance(QString(QChar(c)))) << ", " << left - rim << ", "
          << top - rim - extent.Ascent << ", " << right - left << ", " << bottom - top << ", "
          << bitsAt << "}";
    table.Glyphs.push_back(glyph.str());
}

void AddKerning(TTable& table, const QFontMetricsF& metrics) {
    for (uint32_t a = FirstKernedCode; a < FirstKernedCode + KernedCodes; ++a)
        for (uint32_t b = FirstKernedCode; b < FirstKernedCode + KernedCodes; ++b) {
            const QString pair = QString(QChar(a)) + QChar(b);
            const double kern = metrics.horizontalAdvance(pair) -
                                metrics.horizontalAdvance(QString(QChar(a))) -
                                metrics.horizontalAdvance(QString(QChar(b)));
            table.Kerning.push_back(int16_t(In64ths(kern)));
        }
}

void AddFont(TTable& table, const TWanted& wanted) {
    const Sprites::TFont font{"Arial", wanted.PixelHeight, Sprites::clWhite, false};
    const QFontMetricsF metrics(QtFont(font));
    const Sprites::TTextExtent line = Sprites::PlatformServices()->MeasureText(font, "W");
    const auto firstGlyph = uint32_t(table.Glyphs.size());
    for (const char c : wanted.Characters)
        AddGlyph(table, font, c, metrics);
    const int32_t kerningAt = wanted.Kerning ? int32_t(table.Kerning.size()) : -1;
    if (wanted.Kerning) AddKerning(table, metrics);
    std::ostringstream entry;
    entry << "{\"" << font.Name << "\", " << font.Height << ", " << (font.Bold ? "true" : "false")
          << ", " << line.Height << ", " << line.Ascent << ", " << firstGlyph << ", "
          << wanted.Characters.size() << ", " << kerningAt << "}";
    table.Fonts.push_back(entry.str());
}

template <typename T> void WriteList(std::ofstream& out, const std::vector<T>& items) {
    int32_t column = 0;
    for (const T& item : items) {
        out << item << ",";
        if (++column % 16 == 0) out << "\n";
    }
}

bool Write(const TTable& table, const char* path) {
    std::ofstream out(path);
    out << "// Made by oskeva_web_text from the desktop's text services: do not edit.\n"
           "#include \"page/text/text_table.h\"\n\nnamespace Uoskeva::Web {\n\n"
           "const TTableFont TableFonts[] = {\n";
    for (const std::string& font : table.Fonts)
        out << "    " << font << ",\n";
    out << "};\nconst uint32_t TableFontCount = " << table.Fonts.size()
        << ";\n\nconst TTableGlyph TableGlyphs[] = {\n";
    for (const std::string& glyph : table.Glyphs)
        out << "    " << glyph << ",\n";
    out << "};\n\nconst uint8_t TableBits[] = {\n";
    std::vector<int32_t> bits(table.Bits.begin(), table.Bits.end());
    WriteList(out, bits);
    out << "0};\n\nconst int16_t TableKerning[] = {\n";
    WriteList(out, table.Kerning);
    out << "0};\n\n} // namespace Uoskeva::Web\n";
    return bool(out.flush());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: oskeva_web_text OUTPUT.cpp\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Sprites::QtPlatform::InstallServices();
    TTable table;
    for (const TWanted& wanted : WantedFonts())
        AddFont(table, wanted);
    if (!Write(table, argv[1])) {
        std::fprintf(stderr, "oskeva_web_text: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
