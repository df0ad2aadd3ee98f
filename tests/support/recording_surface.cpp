/*
 * A drawing surface that draws nothing and writes each drawing call as a line of text for tests to
 * compare. The setters only change the current pen, brush, font, colours and modes; a drawing call
 * then puts those it uses into its own line. A changed setting therefore shows up only through
 * what is drawn with it, while a new mapping gets a line at once.
 */
#include "support/recording_surface.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {
std::string PointText(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
std::string RectText(const Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// "rrggbb" (red first, not the 0x00bbggrr order).
std::string ColorText(COLORREF color) {
    // Six hex digits and the closing null fit; 0x00123456 gives "563412".
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
    return text;
}
// Only a format other than the text lines' one is named.
std::string FormatText(unsigned format) {
    // The usual centred single line adds nothing, which keeps the common text lines short.
    return format == (DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP) ? "" : " format " + std::to_string(format);
}
}  // namespace

std::string RecordingSurface::PenText() const {
    std::string text = "pen " + std::to_string(pen.width);
    // Inverting ignores the pen's colour, so "Not" stands in its place.
    text += rop == RasterOp::Not ? " Not" : " " + ColorText(pen.color);
    return text;
}

std::string RecordingSurface::BrushText() const {
    return brush.hollow ? "brush hollow" : "brush " + ColorText(brush.color);
}

std::string RecordingSurface::FontText() const {
    // The length is bounded by the array, so a face name that fills it without a closing null is
    // not read past its end.
    return "font " + std::string(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName)) + " " +
           std::to_string(font.lfHeight);
}

void RecordingSurface::SetIsotropicMapping(int xExt, int yExt, int vxExt, int vyExt, int xOrg, int yOrg) {
    // Kept but not applied here: the drawing calls record the logical coordinates they are given.
    map = IsotropicMap::Make(xExt, yExt, vxExt, vyExt, xOrg, yOrg);
    calls.push_back("Mapping " + std::to_string(xExt) + " " + std::to_string(yExt) + " " + std::to_string(vxExt) +
                    " " + std::to_string(vyExt) + " " + std::to_string(xOrg) + " " + std::to_string(yOrg));
}

// Like the setters after it, returns the previous value, so that a caller can put it back.
COLORREF RecordingSurface::SetBkColor(COLORREF color) { return std::exchange(bkColor, color); }
COLORREF RecordingSurface::SetTextColor(COLORREF color) { return std::exchange(textColor, color); }
BkMode RecordingSurface::SetBkMode(BkMode mode) { return std::exchange(bkMode, mode); }
RasterOp RecordingSurface::SetROP2(RasterOp op) { return std::exchange(rop, op); }
Pen RecordingSurface::SelectPen(const Pen& p) { return std::exchange(pen, p); }
Brush RecordingSurface::SelectBrush(const Brush& b) { return std::exchange(brush, b); }
LogFont RecordingSurface::SelectFont(const LogFont& f) { return std::exchange(font, f); }

void RecordingSurface::MoveTo(int x, int y) { current_ = {x, y}; }

void RecordingSurface::LineTo(int x, int y) {
    calls.push_back("Line " + PenText() + " " + PointText(current_) + "-" + PointText({x, y}));
    // The next line starts where this one ended: MoveTo(1, 2), LineTo(3, 4), LineTo(5, 6) records
    // (1,2)-(3,4), then (3,4)-(5,6).
    current_ = {x, y};
}

void RecordingSurface::Polygon(const Point* points, int count) {
    std::string text = "Polygon " + PenText() + " " + BrushText();
    for (int i = 0; i < count; ++i) text += " " + PointText(points[i]);
    calls.push_back(text);
}

void RecordingSurface::Ellipse(int left, int top, int right, int bottom) {
    calls.push_back("Ellipse " + PenText() + " " + BrushText() + " " + RectText({left, top, right, bottom}));
}

void RecordingSurface::InvertRect(const Rect& logical) { calls.push_back("InvertRect " + RectText(logical)); }

void RecordingSurface::DrawText(std::string_view text, const Rect& logical, unsigned format) {
    // The background colour is named only in opaque mode, as transparent text does not use it.
    std::string line = "Text \"" + std::string(text) + "\" " + RectText(logical) + " color " + ColorText(textColor) +
                       (bkMode == BkMode::Opaque ? " opaque " + ColorText(bkColor) : std::string(" transparent")) +
                       " " + FontText() + FormatText(format);
    calls.push_back(line);
}

void RecordingSurface::EraseTextLine(const Rect& logical, unsigned format) {
    calls.push_back("EraseTextLine " + RectText(logical) + " " + ColorText(bkColor) + " " + FontText() +
                    FormatText(format));
}
