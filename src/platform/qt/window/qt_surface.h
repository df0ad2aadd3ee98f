// The drawing surface on Qt: QPainter straight into the window's backing
// image, antialiasing off, so that a hand redrawn in the background colour
// vanishes and a line inverted twice leaves every pixel as it was.
//
// The image may be larger than the client area by the device-pixel ratio;
// the mapping then scales by it as well, so the face stays crisp on HiDPI
// screens. All coordinates the program sees (DPtoLP, LPtoDP, the mapping's
// origin and extents) stay in client pixels.
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>

#include "platform/drawing/isotropic_map.h"
#include "platform/qt/window/qt_inverted_line.h"
#include "platform/surface.h"

class QtSurface final : public Surface {
public:
    // image: Format_RGB32, client size × devicePixelRatio. The surface paints
    // on it until destroyed, inverting lines through invertedLines, which
    // outlives it. drawn, when given, hears of the image pixels each drawing
    // call may have changed, so that only those are shown anew.
    using DrawnFn = std::function<void(const QRect& imagePixels)>;
    QtSurface(QImage& image, qreal devicePixelRatio, InvertedLines& invertedLines, DrawnFn drawn = {});
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    void SetIsotropicMapping(int xExt, int yExt, int vxExt, int vyExt, int xOrg, int yOrg) override;
    Point DPtoLP(Point device) const override;
    Point LPtoDP(Point logical) const override;

    COLORREF SetBkColor(COLORREF color) override;
    COLORREF SetTextColor(COLORREF color) override;
    BkMode SetBkMode(BkMode mode) override;
    RasterOp SetROP2(RasterOp op) override;

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    LogFont SelectFont(const LogFont& font) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(const Point* points, int count) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void InvertRect(const Rect& logical) override;
    void DrawText(std::string_view text, const Rect& logical, unsigned format) override;
    void EraseTextLine(const Rect& logical, unsigned format) override;

private:
    // A logical point in image pixels.
    QPoint ToImage(Point logical) const;
    // A logical rectangle in image pixels, normalised, right and bottom exclusive.
    QRect ToImage(const Rect& logical) const;
    // A painter on the image with the selected pen, brush and raster mode.
    // Each drawing call paints with its own, so a surface opened by a nested
    // tick while another one lives on the same image draws as well.
    void Begin(QPainter& painter) const;
    QPen QtPen() const;
    // Reports a changed area, grown by the pen's reach beyond its outline.
    void Drawn(const QRect& imagePixels, bool withPen) const;
    // Fills image pixels (inside the image) with an opaque colour.
    void Fill(const QRect& imagePixels, COLORREF color);
    // The pixel size of a font record's character height in the current mapping.
    int FontPixels(const LogFont& font) const;
    // The top row of a text box inkHeight tall in the band, as the format places it.
    static int TextTop(const QRect& band, int inkHeight, unsigned format);

    QImage& image_;
    qreal dpr_;
    InvertedLines& invertedLines_;
    DrawnFn drawn_;
    IsotropicMap map_;
    Pen pen_;
    Brush brush_;
    LogFont font_;
    COLORREF bkColor_ = 0xffffff;
    COLORREF textColor_ = 0;
    BkMode bkMode_ = BkMode::Opaque;
    RasterOp rop_ = RasterOp::CopyPen;
    Point current_;
};
