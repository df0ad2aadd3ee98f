// A Surface that records what is drawn, in logical units, with the pen,
// brush, colours and raster mode in effect, so tests can check what a routine
// draws and in which order, and that it puts every selection back.
#pragma once

#include <string>
#include <vector>

#include "platform/drawing/isotropic_map.h"
#include "platform/surface.h"

class RecordingSurface : public Surface {
public:
    // One line per drawing call, e.g.
    //   "Polygon pen 1 0000ff brush 0000ff (55,50) (-18,-8) (-10,-17)"
    //   "Line pen 0 Not (0,0)-(0,75)"
    //   "Ellipse pen 1 008000 brush 008000 (77,-8,93,8)"
    //   "Text \"10:08\" (-100,-100,100,-150) color 000000 opaque font Times New Roman -48"
    //   "EraseTextLine (-100,-100,100,-150) ffffff font Times New Roman -48"
    //   "Mapping 100 150 40 -60 40 60"
    std::vector<std::string> calls;

    IsotropicMap map;
    Pen pen;
    Brush brush;
    LogFont font;
    COLORREF bkColor = 0xffffff;
    COLORREF textColor = 0;
    BkMode bkMode = BkMode::Opaque;
    RasterOp rop = RasterOp::CopyPen;

    void SetIsotropicMapping(int xExt, int yExt, int vxExt, int vyExt, int xOrg, int yOrg) override;
    Point DPtoLP(Point device) const override { return map.DPtoLP(device); }
    Point LPtoDP(Point logical) const override { return map.LPtoDP(logical); }

    COLORREF SetBkColor(COLORREF color) override;
    COLORREF SetTextColor(COLORREF color) override;
    BkMode SetBkMode(BkMode mode) override;
    RasterOp SetROP2(RasterOp op) override;

    Pen SelectPen(const Pen& p) override;
    Brush SelectBrush(const Brush& b) override;
    LogFont SelectFont(const LogFont& f) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(const Point* points, int count) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void InvertRect(const Rect& logical) override;
    void DrawText(std::string_view text, const Rect& logical, unsigned format) override;
    void EraseTextLine(const Rect& logical, unsigned format) override;

private:
    std::string PenText() const;
    std::string BrushText() const;
    std::string FontText() const;
    Point current_;
};
