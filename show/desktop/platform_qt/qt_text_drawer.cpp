#include "desktop/platform_qt/qt_text.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

namespace Uoskeva {

namespace {

// As the engine draws its text: pixel size, no antialiasing, so a key colour stays exact; no
// kerning, as the engine sets its letters one by one, so Latin words look as the bar's
// greeting does. Joining and marks are the script's shaping, not kerning, and stay.
QFont QtFontOf(const Sprites::TFont& font) {
    QFont qtFont(QString::fromStdString(font.Name));
    qtFont.setPixelSize(std::max(1, font.Height));
    qtFont.setBold(font.Bold);
    qtFont.setStyleStrategy(QFont::NoAntialias);
    qtFont.setKerning(false);
    return qtFont;
}

QString Joined(const std::vector<std::string>& characters) {
    QString text;
    for (const std::string& character : characters)
        text += QString::fromStdString(character);
    return text;
}

// The line laid out as its script reads: right to left when its first strong letter says
// so, left-aligned from x = 0 either way.
class TShapedLine {
  public:
    TShapedLine(const QString& text, const QFont& font) : Layout(text, font) {
        QTextOption option;
        option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::NoWrap);
        Layout.setTextOption(option);
        Layout.beginLayout();
        Line = Layout.createLine();
        if (Line.isValid()) Line.setLineWidth(1e6);
        Layout.endLayout();
    }

    int32_t Width() const { return Line.isValid() ? qRound(Line.naturalTextWidth()) : 0; }
    // Where the baseline lies in a letter's picture: the font's own ascent, as the engine
    // writes text, unless a font the line falls back on for a letter reaches higher.
    int32_t Baseline(const QFont& font) const {
        return std::max(QFontMetrics(font).ascent(), qRound(InkedExtent().first));
    }
    int32_t Height(const QFont& font) const {
        return std::max(QFontMetrics(font).height(), Baseline(font) + qRound(InkedExtent().second));
    }
    qreal Ascent() const { return Line.isValid() ? Line.ascent() : 0; }
    QList<QGlyphRun> Runs(qsizetype from, qsizetype length) const {
        return Layout.glyphRuns(static_cast<int>(from), static_cast<int>(length));
    }
    qreal CursorX(qsizetype at) const { return Line.cursorToX(static_cast<int>(at)); }

  private:
    // The highest ascent and the deepest descent of the fonts that draw the line's letters. A
    // character that shows nothing may fall back on another font, which then holds only
    // that font's space glyph; it must not move the letters down or make them taller.
    std::pair<qreal, qreal> InkedExtent() const {
        qreal ascent = 0;
        qreal descent = 0;
        for (const QGlyphRun& run : Layout.glyphRuns()) {
            const QList<quint32> space = run.rawFont().glyphIndexesForString(" ");
            const QList<quint32> glyphs = run.glyphIndexes();
            const bool inked = std::any_of(glyphs.begin(), glyphs.end(), [&](quint32 g) {
                return space.isEmpty() || g != space[0];
            });
            if (!inked) continue;
            ascent = std::max(ascent, run.rawFont().ascent());
            descent = std::max(descent, run.rawFont().descent());
        }
        return {ascent, descent};
    }

    QTextLayout Layout;
    QTextLine Line;
};

// A glyph as the line placed it, to tell when two characters share one (a ligature).
using TPlacedGlyph = std::tuple<quint32, qint64, qint64>;

std::set<TPlacedGlyph> PlacedGlyphs(const QList<QGlyphRun>& runs) {
    std::set<TPlacedGlyph> glyphs;
    for (const QGlyphRun& run : runs) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < indexes.size() && g < positions.size(); ++g)
            glyphs.emplace(indexes[g], std::llround(positions[g].x() * 64),
                           std::llround(positions[g].y() * 64));
    }
    return glyphs;
}

bool SharesGlyph(const std::set<TPlacedGlyph>& a, const std::set<TPlacedGlyph>& b) {
    return std::any_of(a.begin(), a.end(), [&b](const TPlacedGlyph& g) { return b.contains(g); });
}

// Characters Begin .. End of the text (in UTF-16 units), and what they hold.
struct TSpan {
    qsizetype Begin = 0;
    qsizetype End = 0;
    std::string Text;
};

// One span per character, except where the font draws several as one glyph: those are one
// letter to the eye and one span.
std::vector<TSpan> LetterSpans(const std::vector<std::string>& characters,
                               const TShapedLine& line) {
    std::vector<TSpan> spans;
    std::set<TPlacedGlyph> previous;
    qsizetype at = 0;
    for (const std::string& character : characters) {
        const qsizetype length = QString::fromStdString(character).size();
        const std::set<TPlacedGlyph> glyphs = PlacedGlyphs(line.Runs(at, length));
        if (!spans.empty() && SharesGlyph(previous, glyphs)) {
            spans.back().End = at + length;
            spans.back().Text += character;
        } else {
            spans.push_back({at, at + length, character});
        }
        previous = glyphs;
        at += length;
    }
    return spans;
}

// Where a span's glyphs start across the line, and how far they advance: from the leftmost
// glyph's pen position, the sum of their advances. A span of no glyph at all takes the
// caret's positions.
struct TExtent {
    qreal Left = 0;
    qreal Advance = 0;
};

// The shaper hides a character that shows nothing (a zero-width space, a joiner, a direction
// mark) behind the font's space glyph with no advance; the font's own advance for that glyph
// belongs only to the blanks the text really holds.
qsizetype BlanksIn(const std::string& text) {
    const std::u32string points = QString::fromStdString(text).toStdU32String();
    return std::count_if(points.begin(), points.end(),
                         [](char32_t c) { return QChar::category(c) == QChar::Separator_Space; });
}

TExtent ExtentOf(const TSpan& span, const TShapedLine& line) {
    TExtent extent{1e9, 0};
    bool any = false;
    qsizetype blanksLeft = BlanksIn(span.Text);
    for (const QGlyphRun& run : line.Runs(span.Begin, span.End - span.Begin)) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(glyphs);
        const QList<quint32> space = run.rawFont().glyphIndexesForString(" ");
        for (qsizetype g = 0; g < positions.size() && g < advances.size(); ++g) {
            extent.Left = std::min(extent.Left, positions[g].x());
            const bool spaceGlyph = !space.isEmpty() && glyphs[g] == space[0];
            const bool hidden = spaceGlyph && blanksLeft == 0;
            if (spaceGlyph && !hidden) --blanksLeft;
            if (!hidden) extent.Advance += advances[g].x();
            any = true;
        }
    }
    if (any) return extent;
    const qreal a = line.CursorX(span.Begin);
    const qreal b = line.CursorX(span.End);
    return {std::min(a, b), std::abs(b - a)};
}

// Drawn from the span's own left edge, on the line's baseline, with a column to spare on
// either side.
std::vector<bool> InkOf(const TSpan& span, const TShapedLine& line, const TExtent& extent,
                        int32_t cellWidth, int32_t height, int32_t baseline) {
    const int32_t width = cellWidth + 2;
    std::vector<bool> ink(static_cast<size_t>(width) * static_cast<size_t>(height), false);
    if (height <= 0) return ink;
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.setPen(Qt::white);
        const QPointF origin(1 - extent.Left, baseline - line.Ascent());
        for (const QGlyphRun& run : line.Runs(span.Begin, span.End - span.Begin))
            painter.drawGlyphRun(origin, run);
    }
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            ink[static_cast<size_t>(y * width + x)] = qGray(picture.pixel(x, y)) >= 128;
    return ink;
}

// Letters stand side by side in the order the line shows them, each as wide as its rounded
// advance, as the engine sets the letters of its text toons.
std::vector<TLetterInk> LettersOf(const std::vector<TSpan>& spans, const TShapedLine& line,
                                  int32_t height, int32_t baseline) {
    std::vector<TExtent> extents;
    for (const TSpan& span : spans)
        extents.push_back(ExtentOf(span, line));
    std::vector<size_t> fromLeft(spans.size());
    for (size_t i = 0; i < fromLeft.size(); ++i)
        fromLeft[i] = i;
    std::stable_sort(fromLeft.begin(), fromLeft.end(),
                     [&](size_t a, size_t b) { return extents[a].Left < extents[b].Left; });
    std::vector<TLetterInk> letters(spans.size());
    int32_t left = 0;
    for (const size_t i : fromLeft) {
        TLetterInk& letter = letters[i];
        letter.Text = spans[i].Text;
        letter.Left = left;
        letter.Width = std::max(0, qRound(extents[i].Advance));
        letter.Ink = InkOf(spans[i], line, extents[i], letter.Width, height, baseline);
        left += letter.Width;
    }
    return letters;
}

} // namespace

// The metrics consult the fonts Qt falls back on too, so a letter is refused only when no
// installed font has it, not merely the greeting's own.
bool TQtTextDrawer::Draws(char32_t codePoint, const Sprites::TFont& font) const {
    return QFontMetrics(QtFontOf(font)).inFontUcs4(codePoint);
}

int32_t TQtTextDrawer::LineWidth(const std::vector<std::string>& characters,
                                 const Sprites::TFont& font) const {
    return TShapedLine(Joined(characters), QtFontOf(font)).Width();
}

TLineInk TQtTextDrawer::DrawLine(const std::vector<std::string>& characters,
                                 const Sprites::TFont& font) const {
    const QFont qtFont = QtFontOf(font);
    const TShapedLine line(Joined(characters), qtFont);
    TLineInk ink;
    ink.Width = line.Width();
    ink.Height = line.Height(qtFont);
    ink.Letters = LettersOf(LetterSpans(characters, line), line, ink.Height, line.Baseline(qtFont));
    return ink;
}

} // namespace Uoskeva
