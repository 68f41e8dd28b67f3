// Turns the show's PNG pictures into a C++ source of their pixels, so that the show loads them
// with no decoder and no file, on every platform. Qt decodes them here, at build time, exactly
// as it would at run time: every word is 0xffRRGGBB.
//   embed_pictures OUTPUT.cpp PICTURE.png...

#include <QFileInfo>
#include <QImage>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int WordsPerLine = 8;

// star1.png -> Picture_star1: a name the source can use.
std::string ArrayName(const QString& path) {
    std::string name = QFileInfo(path).completeBaseName().toStdString();
    std::string result = "Picture_";
    for (char c : name)
        result += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return result;
}

void WriteArray(std::ostream& out, const std::string& name, const QImage& image) {
    out << "constexpr uint32_t " << name << "[] = {";
    int column = 0;
    char word[16];
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++column) {
            out << (column % WordsPerLine == 0 ? "\n    " : " ");
            std::snprintf(word, sizeof word, "0x%08xu,", unsigned(row[x]));
            out << word;
        }
    }
    out << "\n};\n\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: embed_pictures OUTPUT.cpp PICTURE.png...\n");
        return 2;
    }
    std::ostringstream arrays, table;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        if (image.isNull()) {
            std::fprintf(stderr, "embed_pictures: cannot read the picture %s\n", argv[i]);
            return 1;
        }
        const std::string name = ArrayName(path);
        WriteArray(arrays, name, image);
        table << "    {\"" << QFileInfo(path).fileName().toStdString() << "\", " << image.width()
              << ", " << image.height() << ", " << name << "},\n";
    }
    std::ofstream out(argv[1]);
    out << "// Generated at build time from the PNG files in assets/; not edited by hand.\n\n"
        << "#include \"core/parts/embedded_pictures.h\"\n\n"
        << "#include <cstdint>\n\n"
        << "namespace Uoskeva {\nnamespace {\n\n"
        << arrays.str() << "constexpr TEmbeddedPicture All[] = {\n"
        << table.str() << "};\n\n} // namespace\n\n"
        << "std::span<const TEmbeddedPicture> EmbeddedPictures() {\n    return All;\n}\n\n"
        << "} // namespace Uoskeva\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "embed_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
