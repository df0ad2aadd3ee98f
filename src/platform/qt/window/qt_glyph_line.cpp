#include "platform/qt/window/qt_glyph_line.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kPaper = 0xffffffff, kInk = 0xff000000;

// The pixel column where Qt puts a glyph whose pen position is x.
int GlyphColumn(qreal x) { return static_cast<int>(std::floor(x)); }

// The pixels set, relative to origin: false when any pixel is neither paper
// nor ink (an antialiased or coloured glyph, which a single colour cannot
// repeat), or when the ink reaches the image's edge (it may go on beyond).
bool InkOf(const QImage& drawn, QPoint origin, RasterGlyph& glyph) {
    QRect bounds;
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (row[x] == kPaper) continue;
            if (row[x] != kInk) return false;
            bounds |= QRect(x, y, 1, 1);
        }
    }
    if (!bounds.isEmpty() && !drawn.rect().adjusted(1, 1, -1, -1).contains(bounds)) return false;
    glyph.ink = bounds.translated(-origin);
    glyph.set.assign(static_cast<std::size_t>(bounds.width()) * bounds.height(), 0);
    for (int y = 0; y < bounds.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(bounds.top() + y));
        for (int x = 0; x < bounds.width(); ++x)
            glyph.set[static_cast<std::size_t>(y) * bounds.width() + x] = row[bounds.left() + x] == kInk;
    }
    return true;
}

void Put(const RasterGlyph& glyph, QImage& image, QPoint baselineStart, QRgb color, const QRect& clip) {
    const QRect at = glyph.ink.translated(baselineStart);
    const QRect visible = at & clip & image.rect();
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* set = glyph.set.data() + static_cast<std::size_t>(y - at.top()) * at.width();
        for (int x = visible.left(); x <= visible.right(); ++x)
            if (set[x - at.left()]) row[x] = color;
    }
}

}  // namespace

void GlyphLine::Draw(QImage& image, QPoint baselineStart, QRgb color, const QRect& clip) const {
    for (const Placed& placed : placed_) Put(*placed.glyph, image, baselineStart + QPoint(placed.x, 0), color, clip);
}

FontGlyphs::FontGlyphs(const QFont& font)
    // An em of room around the pen: ASCII glyphs that reach further (a few
    // decorative faces) touch the image's edge and are left to Qt.
    : font_(font), margin_(std::max(1, font.pixelSize())), pairs_(kCount * kCount, 0) {}

QImage FontGlyphs::Drawn(const QString& text, qreal fraction) const {
    QImage image(QFontMetrics(font_).horizontalAdvance(text) + 2 * margin_, 2 * margin_, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(kInk));
    painter.drawText(QPointF(Origin()) + QPointF(fraction, 0), text);
    return image;
}

RasterGlyph FontGlyphs::Rasterise(char16_t c) const {
    RasterGlyph glyph;
    const QString text(QChar{c});
    glyph.advance = QFontMetricsF(font_).horizontalAdvance(text);
    const QImage drawn = Drawn(text);
    // Qt puts a glyph's pixels at the whole pixel its pen position falls in,
    // but draws the largest from their outlines, placed finer: the glyph must
    // be the same pixels wherever in a pixel its pen position falls.
    for (const qreal fraction : {0.25, 0.5, 0.75})
        if (Drawn(text, fraction) != drawn) return glyph;
    glyph.usable = InkOf(drawn, Origin(), glyph);
    return glyph;
}

const RasterGlyph& FontGlyphs::Find(char16_t c) {
    std::optional<RasterGlyph>& slot = glyphs_[c - kFirst];
    if (!slot) slot = Rasterise(c);
    return *slot;
}

bool FontGlyphs::Separate(char16_t first, char16_t second) {
    std::int8_t& known = pairs_[static_cast<std::size_t>(first - kFirst) * kCount + (second - kFirst)];
    if (known == 0) {
        const RasterGlyph& a = Find(first);
        const RasterGlyph& b = Find(second);
        const QChar both[] = {QChar{first}, QChar{second}};
        const QString pair(both, 2);
        bool same = QFontMetricsF(font_).horizontalAdvance(pair) == a.advance + b.advance;
        if (same) {
            const QImage drawn = Drawn(pair);
            QImage composed(drawn.size(), QImage::Format_RGB32);
            composed.fill(kPaper);
            Put(a, composed, Origin(), kInk, composed.rect());
            Put(b, composed, Origin() + QPoint(GlyphColumn(a.advance), 0), kInk, composed.rect());
            same = composed == drawn;
        }
        known = same ? 1 : -1;
    }
    return known > 0;
}

std::optional<GlyphLine> FontGlyphs::Lay(const QString& text) {
    // Right to left, Qt may reorder even digits and spaces.
    if (QGuiApplication::layoutDirection() != Qt::LeftToRight) return std::nullopt;
    GlyphLine line;
    line.placed_.reserve(static_cast<std::size_t>(text.size()));
    char16_t previous = 0;
    qreal pen = 0;  // sums of 64ths of a pixel: exact
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < kFirst || c > kLast) return std::nullopt;
        const RasterGlyph& glyph = Find(c);
        if (!glyph.usable || (previous != 0 && !Separate(previous, c))) return std::nullopt;
        const int column = GlyphColumn(pen);
        line.placed_.push_back({column, &glyph});
        if (!glyph.ink.isEmpty()) line.ink_ |= glyph.ink.translated(column, 0);
        pen += glyph.advance;
        previous = c;
    }
    line.advance_ = qRound(pen);
    return line;
}
