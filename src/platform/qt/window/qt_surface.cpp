/*
 * Carries out drawing calls given in logical coordinates on an RGB32 image. The setters only store
 * pens, colours, font, mapping and raster mode; a drawing call turns its points into image pixels
 * with ToImage, paints with the state as it stands then, and hands the touched pixels to Drawn.
 * Selections and the mapping must therefore be in place before the call they are meant for.
 * Painting goes through a short-lived QPainter, except where inverted lines, laid-out glyphs and
 * plain fills write the pixels directly.
 */
#include "platform/qt/window/qt_surface.h"

#include <QGuiApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPen>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <algorithm>
#include <vector>

#include "platform/qt/window/qt_font_cache.h"
#include "platform/qt/window/qt_glyph_line.h"

namespace {

// Goes through the channels because a COLORREF keeps red in its lowest byte, while Qt's packed
// colour keeps blue there. The result is fully opaque.
QColor ToQColor(COLORREF c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Halves away from zero, like the integer transform, so dpr 1 is exact.
int RoundAway(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// A ratio of zero or below counts as 1, so the scaling never collapses or mirrors the picture.
QtSurface::QtSurface(QImage& image, qreal devicePixelRatio, InvertedLines& invertedLines, DrawnFn drawn)
    : image_(image),
      dpr_(devicePixelRatio > 0 ? devicePixelRatio : 1.0),
      invertedLines_(invertedLines),
      drawn_(std::move(drawn)) {}

QtSurface::~QtSurface() = default;

void QtSurface::Begin(QPainter& painter) const {
    painter.begin(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QtPen());
    painter.setBrush(brush_.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush_.color)));
    // Only Not inverts; with any other raster mode the pen and brush simply paint over what is
    // there.
    painter.setCompositionMode(rop_ == RasterOp::Not ? QPainter::RasterOp_NotDestination
                                                     : QPainter::CompositionMode_SourceOver);
}

void QtSurface::SetIsotropicMapping(int xExt, int yExt, int vxExt, int vyExt, int xOrg, int yOrg) {
    map_ = IsotropicMap::Make(xExt, yExt, vxExt, vyExt, xOrg, yOrg);
}

Point QtSurface::DPtoLP(Point device) const { return map_.DPtoLP(device); }
Point QtSurface::LPtoDP(Point logical) const { return map_.LPtoDP(logical); }

// Origin and offset are rounded separately, so a shape keeps its symmetry about the origin
// wherever that falls. With dpr 1.5, an origin of 101 and a mapping of one half, the origin lands
// on 152 and the points 2 and -2 on 154 and 150; rounding the sums instead would give 153 and 150.
QPoint QtSurface::ToImage(Point p) const {
    if (dpr_ == 1.0) {
        Point d = map_.LPtoDP(p);
        return {d.x, d.y};
    }
    double sx = static_cast<double>(map_.vxExt) / map_.xExt * dpr_;
    double sy = static_cast<double>(map_.vyExt) / map_.yExt * dpr_;
    return {RoundAway(map_.xOrg * dpr_) + RoundAway(p.x * sx),
            RoundAway(map_.yOrg * dpr_) + RoundAway(p.y * sy)};
}

// The mapping may flip an axis, so the corners are sorted first. Edges at 10 and 30 give a width
// of 20, covering pixels 10 to 29.
QRect QtSurface::ToImage(const Rect& r) const {
    QPoint a = ToImage(Point{r.left, r.top});
    QPoint b = ToImage(Point{r.right, r.bottom});
    int left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
    int top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
    return QRect(left, top, right - left, bottom - top);
}

// Each setter returns the value it replaces, so a caller can put it back afterwards.
COLORREF QtSurface::SetBkColor(COLORREF color) { return std::exchange(bkColor_, color); }
COLORREF QtSurface::SetTextColor(COLORREF color) { return std::exchange(textColor_, color); }
BkMode QtSurface::SetBkMode(BkMode mode) { return std::exchange(bkMode_, mode); }

RasterOp QtSurface::SetROP2(RasterOp op) { return std::exchange(rop_, op); }
Pen QtSurface::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush QtSurface::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }

LogFont QtSurface::SelectFont(const LogFont& font) { return std::exchange(font_, font); }

QPen QtSurface::QtPen() const {
    // Width 0 is one pixel whatever the mapping; wider pens scale with it, up
    // to the widest pen Qt draws: a damaged settings file can ask for any
    // width, and QPen refuses a wider one (the hand would shrink to one pixel).
    constexpr double kWidestPen = 32767;
    const double pixels =
        pen_.width == 0 ? dpr_ : std::min(std::abs(static_cast<double>(pen_.width)) * map_.Scale() * dpr_, kWidestPen);
    int width = RoundAway(pixels);
    QPen pen(ToQColor(pen_.color));
    pen.setStyle(Qt::SolidLine);
    // Qt draws a pen of width 0 one pixel wide under any transform. A pen of width 0 stays such a
    // pen at dpr 1.25 (rounded to 1) but becomes two pixels wide at 1.5.
    pen.setWidth(width <= 1 ? 0 : width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void QtSurface::Drawn(const QRect& imagePixels, bool withPen) const {
    if (!drawn_) return;
    // A pen five pixels wide gives a reach of 3. The extra pixel also covers the one-pixel pen,
    // whose width reads 0.
    const int reach = withPen ? QtPen().width() / 2 + 1 : 0;
    drawn_(imagePixels.adjusted(-reach, -reach, reach, reach) & image_.rect());
}

// The position is kept in logical units, so a mapping set before the next LineTo moves the start
// of that line too.
void QtSurface::MoveTo(int x, int y) { current_ = {x, y}; }

void QtSurface::LineTo(int x, int y) {
    const QPoint from = ToImage(current_), to = ToImage(Point{x, y});
    // Invert draws nothing when it returns false, so falling back to the painter cannot invert a
    // pixel twice and cancel the line.
    if (rop_ != RasterOp::Not || !invertedLines_.Invert(image_, from, to, QtPen())) {
        QPainter painter;
        Begin(painter);
        painter.drawLine(from, to);
    }
    Drawn(QRect(from, to).normalized(), true);
    current_ = {x, y};
}

void QtSurface::Polygon(const Point* points, int count) {
    if (count < 2) return;
    std::vector<QPoint> device;
    device.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) device.push_back(ToImage(points[i]));
    QPainter painter;
    Begin(painter);
    painter.drawPolygon(device.data(), count);
    // The extremes of x and y usually belong to different points, so each axis is searched on its
    // own.
    const auto [xMin, xMax] = std::minmax_element(device.begin(), device.end(),
                                                  [](QPoint a, QPoint b) { return a.x() < b.x(); });
    const auto [yMin, yMax] = std::minmax_element(device.begin(), device.end(),
                                                  [](QPoint a, QPoint b) { return a.y() < b.y(); });
    Drawn(QRect(QPoint(xMin->x(), yMin->y()), QPoint(xMax->x(), yMax->y())), true);
}

void QtSurface::Ellipse(int left, int top, int right, int bottom) {
    QRect box = ToImage(Rect{left, top, right, bottom});
    if (box.width() <= 0 || box.height() <= 0) return;
    // A one-pixel outline on the box shrunk by a pixel covers exactly the
    // box's pixels. A wider pen would grow the disc beyond its box by half
    // its width, so the outline is one pixel in the pen's colour whatever the
    // pen's width (a dial point's pen of one unit is several pixels wide on a
    // large face).
    QPainter painter;
    Begin(painter);
    QPen outline = painter.pen();
    outline.setWidth(0);
    painter.setPen(outline);
    painter.drawEllipse(QRect(box.x(), box.y(), box.width() - 1, box.height() - 1));
    Drawn(box, false);
}

void QtSurface::InvertRect(const Rect& logical) {
    QPainter painter;
    Begin(painter);
    // Inverts whatever raster mode is selected. The result depends only on the pixels already
    // there, so the black passed to fillRect has no effect.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(ToImage(logical), Qt::black);
    Drawn(ToImage(logical), false);
}

int QtSurface::FontPixels(const LogFont& font) const {
    if (font.lfHeight == 0) {
        // No height asked for: the desktop's default size, not scaled with the window.
        return RoundAway(QFontInfo(QGuiApplication::font()).pixelSize() * dpr_);
    }
    // The sign of the height is dropped, and a very small window still asks for a font of at least
    // one pixel.
    return std::max(1, RoundAway(std::abs(static_cast<double>(font.lfHeight)) * map_.Scale() * dpr_));
}

int QtSurface::TextTop(const QRect& band, int inkHeight, unsigned format) {
    // Ink 20 rows tall in a band of 40 starting at row 10 begins at row 20. Ink taller than the
    // band starts above it: 50 rows would begin at row 5.
    return (format & DT_VCENTER) ? band.y() + (band.height() - inkHeight) / 2 : band.y();
}

void QtSurface::DrawText(std::string_view text, const Rect& logical, unsigned format) {
    const ResolvedFont& font = FontFor(font_, FontPixels(font_));
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Lay gives nothing for text that Qt must draw itself; the measurements then come from
    // QFontMetrics, and the placing below is shared by both ways.
    const std::optional<GlyphLine> laid = font.glyphs->Lay(string);
    const QRect band = ToImage(logical);
    int width = 0;
    QRect ownInk;
    if (laid) {
        width = laid->Advance();
        ownInk = laid->Ink();
    } else {
        const QFontMetrics metrics(font.font);
        width = metrics.horizontalAdvance(string);
        ownInk = metrics.tightBoundingRect(string);
    }
    // The box holds the ink of any ASCII text and of this text, so a new line
    // covers the one before it.
    const QRect ink = font.ink | ownInk;
    const int x = (format & DT_CENTER) ? band.x() + (band.width() - width) / 2 : band.x();
    const int y = TextTop(band, ink.height(), format);
    // The box covers both the advance and ink that sticks out of it. With an advance of 30 and ink
    // from -1 to 31, it runs from x - 1 up to, but not including, x + 32.
    const int boxLeft = x + std::min(0, ownInk.left());
    const int boxRight = x + std::max(width, ownInk.isEmpty() ? 0 : ownInk.right() + 1);
    const QRect box(boxLeft, y, boxRight - boxLeft, ink.height());
    // The ink's top is measured from the baseline and is negative above it: with y at 40 and a top
    // of -12 the baseline falls on row 52, and the highest ink on row 40.
    const QPoint baselineStart(x, y - ink.top());
    const QRect clip = (format & DT_NOCLIP) ? image_.rect() : band & image_.rect();

    if (laid) {
        if (bkMode_ == BkMode::Opaque) Fill(box & clip, bkColor_);
        laid->Draw(image_, baselineStart, ToQColor(textColor_).rgb(), clip);
    } else {
        QPainter painter;
        Begin(painter);
        // Begin may have set inversion from the selected raster mode; text is painted plainly
        // regardless.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (!(format & DT_NOCLIP)) painter.setClipRect(band);
        if (bkMode_ == BkMode::Opaque) painter.fillRect(box, ToQColor(bkColor_));
        painter.setFont(font.font);
        painter.setPen(ToQColor(textColor_));
        painter.drawText(baselineStart, string);
    }
    const QRect changed = box | ownInk.translated(baselineStart);
    Drawn(changed & clip, false);
}

// Clears the full image width, because DrawText fills only a box as wide as its own text and a
// shorter line would leave the ends of a longer one standing. Only the top and bottom of the
// rectangle matter, and the font and format must be those the text was drawn with for the rows to
// agree.
void QtSurface::EraseTextLine(const Rect& logical, unsigned format) {
    const ResolvedFont& font = FontFor(font_, FontPixels(font_));
    const QRect rows(0, TextTop(ToImage(logical), font.ink.height(), format), image_.width(), font.ink.height());
    // Fill writes to the rows without checking bounds, so the rectangle is cut to the image first.
    Fill(rows & image_.rect(), bkColor_);
    Drawn(rows, false);
}

void QtSurface::Fill(const QRect& imagePixels, COLORREF color) {
    // Straight into the rows: an opaque fill is the same pixels as a
    // painter's, without starting one.
    const QRgb pixel = ToQColor(color).rgb();
    // QRect's bottom and right are inclusive, hence the <= here and the + 1 below. An empty
    // intersection has its bottom above its top, so no row is touched.
    for (int y = imagePixels.top(); y <= imagePixels.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + imagePixels.left(), row + imagePixels.right() + 1, pixel);
    }
}
