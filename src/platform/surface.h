// A drawing surface on the clock window's client area, in the terms the face
// drawing needs: one isotropic logical plane, a selected pen, brush and font,
// an inverting raster mode, and text centred in a rectangle.
//
// The surface keeps its selections like a device context: Select* returns the
// previous selection so that a routine can put it back before it returns.
#pragma once

#include <string_view>

#include "platform/types.h"

struct Pen {
    int width = 1;  // logical units; 0 draws one pixel
    COLORREF color = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    bool hollow = true;  // a hollow brush fills nothing
    COLORREF color = 0;
    friend bool operator==(const Brush&, const Brush&) = default;
};

enum class RasterOp { CopyPen, Not };
enum class BkMode { Opaque, Transparent };

// DrawText format bits.
enum : unsigned {
    DT_CENTER = 0x0001,
    DT_VCENTER = 0x0004,
    DT_SINGLELINE = 0x0020,
    DT_NOCLIP = 0x0100,
};

class Surface {
public:
    virtual ~Surface() = default;

    // Isotropic mapping: logical extents (xExt, yExt) onto viewport extents
    // (vxExt, vyExt) around the device origin (xOrg, yOrg). The axis with the
    // larger scale is reduced so one logical unit is equally long on both.
    virtual void SetIsotropicMapping(int xExt, int yExt, int vxExt, int vyExt, int xOrg, int yOrg) = 0;
    virtual Point DPtoLP(Point device) const = 0;
    virtual Point LPtoDP(Point logical) const = 0;

    virtual COLORREF SetBkColor(COLORREF color) = 0;
    virtual COLORREF SetTextColor(COLORREF color) = 0;
    virtual BkMode SetBkMode(BkMode mode) = 0;
    virtual RasterOp SetROP2(RasterOp op) = 0;

    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;
    // A font from a font record; heights are logical units of the mapping.
    virtual LogFont SelectFont(const LogFont& font) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Outlined with the pen, filled with the brush.
    virtual void Polygon(const Point* points, int count) = 0;
    // A disc with the bounding box (left, top)-(right, bottom), logical units.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // Inverts every pixel of a logical rectangle.
    virtual void InvertRect(const Rect& logical) = 0;
    virtual void DrawText(std::string_view text, const Rect& logical, unsigned format) = 0;
    // Fills with the background colour the rows that a line of text in the
    // selected font takes when DrawText places it in the rectangle with the
    // format, across the whole surface: any text drawn there before is gone,
    // however wide it was.
    virtual void EraseTextLine(const Rect& logical, unsigned format) = 0;
};
