// The Qt drawing surface on a real image: inversion, discs, mapping at
// device-pixel ratios, text.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRegion>
#include <cstdint>
#include <cstring>
#include <functional>

#include "gui_app.h"
#include "noise_image.h"
#include "platform/qt/window/qt_surface.h"
#include "print_qt_types.h"

namespace {

// Format_RGB32 pixels read back with full alpha, just as qRgb() builds its values, so the helpers
// below can compare whole QRgb values without masking.
QImage Filled(int w, int h, QRgb color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The smallest rectangle holding every pixel of the colour.
QRect BoundsOf(const QImage& image, QRgb color) {
    // Starts as a null rectangle, which a union ignores, so the first matching pixel alone sets
    // the bounds. With no match the result stays null, with width and height 0.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int CountOf(const QImage& image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == color;
    return n;
}

// All text here is drawn bold (weight 700). A negative height asks for a character height in
// logical units, so -48 gives 48-unit characters that the mapping then scales to pixels.
LogFont Font(int height, const char* face) {
    LogFont font;
    font.lfHeight = height;
    font.lfWeight = 700;
    std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName - 1);
    return font;
}

// Every surface in a test is given the same record of inverted lines, so it outlives each single
// surface. The framework builds a new fixture for each test, so nothing carries over from one test
// to the next.
class QtSurfaceTest : public ::testing::Test {
protected:
    // Qt needs a QGuiApplication before fonts can be used, so it has to exist before any test
    // opens a surface.
    void SetUp() override { EnsureGuiApp(); }
    InvertedLines lines;  // as the window keeps them
};

TEST_F(QtSurfaceTest, InvertingTwiceRestoresEveryPixel) {
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        // The image is sized in device pixels: 200 × 300 client pixels become 300 × 450 at ratio
        // 1.5. Over noise, a pixel that was inverted an odd number of times shows up, wherever it
        // lies.
        const QImage before = Noise(static_cast<int>(200 * dpr), static_cast<int>(300 * dpr));
        QImage image = before;
        {
            QtSurface surface(image, dpr, lines);
            surface.SetIsotropicMapping(100, 150, 100, -150, 100, 150);
            surface.SetROP2(RasterOp::Not);
            // Inversion is its own inverse and does not depend on order, so the second identical
            // pass cancels the first even where lines cross each other or the rectangle. It holds
            // only if both passes touch exactly the same pixels.
            for (int pass = 0; pass < 2; ++pass) {
                for (int width = 0; width <= 8; ++width) {
                    surface.SelectPen(Pen{width, 0x00ff00});
                    surface.MoveTo(0, 0);
                    // The end point moves with the width, from (-45, 75) at 0 to (43, 19) at 8, so
                    // each width is tried at a different slope.
                    surface.LineTo(width * 11 - 45, 75 - width * 7);
                }
                // The mapping has y upward, so the top, 20, is greater than the bottom, -10.
                surface.InvertRect(Rect{-30, 20, 40, -10});
            }
        }
        EXPECT_EQ(image, before) << "dpr " << dpr;
        // and one pass alone did change pixels
        QImage once = before;
        {
            QtSurface surface(once, dpr, lines);
            surface.SetROP2(RasterOp::Not);
            surface.MoveTo(0, 0);
            surface.LineTo(50, 50);
        }
        EXPECT_NE(once, before) << "dpr " << dpr;
    }
}

TEST_F(QtSurfaceTest, ASurfaceOpenedWhileAnotherLivesDrawsToo) {
    // A tick waiting in a message box keeps its surface; the ticks inside the
    // box open their own on the same image and must still move the hands.
    QImage image = Filled(40, 40, qRgb(255, 255, 255));
    {
        // The outer surface stays open while the inner one opens, draws and closes, and then draws
        // itself. Both must reach the same image.
        QtSurface outer(image, 1, lines);
        {
            QtSurface inner(image, 1, lines);
            inner.InvertRect(Rect{0, 0, 10, 10});
        }
        outer.InvertRect(Rect{20, 20, 30, 30});
    }
    // Right and bottom edges are excluded, so each square is 10 × 10 = 100 pixels. A total of 200
    // means both were drawn once, neither larger nor smaller.
    EXPECT_EQ(CountOf(image, qRgb(0, 0, 0)), 200);
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(25, 25), qRgb(0, 0, 0));
}

TEST_F(QtSurfaceTest, InvertedLineShowsTheInverseOfWhatLiesUnder) {
    QImage image = Filled(20, 20, qRgb(255, 0, 0));
    {
        QtSurface surface(image, 1, lines);
        surface.SetROP2(RasterOp::Not);
        surface.MoveTo(2, 10);
        surface.LineTo(17, 10);
    }
    // Red (255, 0, 0) inverts channel by channel to cyan (0, 255, 255). The pixel five rows above
    // the line must keep its red.
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 255, 255));
    EXPECT_EQ(image.pixel(10, 5), qRgb(255, 0, 0));
}

TEST_F(QtSurfaceTest, AnAbsurdPenWidthDrawsTheWidestPen) {
    // Widths a damaged settings file can hold: wider than Qt's widest pen,
    // and the one whose magnitude does not fit an int.
    for (int width : {40000, INT32_MIN}) {
        QImage image = Filled(20, 20, qRgb(255, 255, 255));
        {
            QtSurface surface(image, 1, lines);
            surface.SelectPen(Pen{width, Rgb(0, 0, 255)});
            surface.MoveTo(9, 10);
            surface.LineTo(11, 10);
        }
        // The line is only two pixels long, so all 20 × 20 = 400 pixels can turn blue only if the
        // pen itself is wide enough to cover the image. A width that wrapped round or fell back to
        // a thin pen would leave white.
        EXPECT_EQ(CountOf(image, qRgb(0, 0, 255)), 400) << width;
    }
}

// Dial points and boss discs are drawn with a pen one logical unit wide,
// which is several pixels at a large scale: the disc must still cover its
// box exactly, right and bottom edges excluded.
TEST_F(QtSurfaceTest, DiscCoversExactlyItsBoundingBox) {
    // Centre and radius are in logical units with y upward, the box in device pixels with y
    // downward. For centre (85, 0), radius 8 at scale 2, the left edge is (85 - 8 + 100) × 2 =
    // 354, the top (100 - 8) × 2 = 184 and the side 16 × 2 = 32. The device-pixel ratio multiplies
    // once more: in the last case (20 - 6 + 100) × 1.5 = 171.
    struct Case { int scale; qreal dpr; int x, y, r; QRect box; };
    const Case cases[] = {
        {1, 1.0, 0, 0, 1, QRect(99, 99, 2, 2)},
        {1, 1.0, 0, 0, 8, QRect(92, 92, 16, 16)},
        {1, 1.0, -37, 21, 5, QRect(58, 74, 10, 10)},
        {1, 1.0, 0, 0, 47, QRect(53, 53, 94, 94)},
        {2, 1.0, 85, 0, 8, QRect(354, 184, 32, 32)},  // 3 o'clock of a 400 × 400 face
        {2, 1.0, -42, -73, 8, QRect(100, 330, 32, 32)},
        {2, 1.0, 0, 0, 12, QRect(176, 176, 48, 48)},  // the hour hand's boss
        {2, 1.0, 0, 0, 1, QRect(198, 198, 4, 4)},
        {3, 1.0, 10, -20, 4, QRect(318, 348, 24, 24)},
        {3, 1.0, 0, 0, 30, QRect(210, 210, 180, 180)},
        {1, 2.0, 0, 0, 8, QRect(184, 184, 32, 32)},
        {1, 1.5, 20, 0, 6, QRect(171, 141, 18, 18)},
    };
    const QRgb green = qRgb(0, 128, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " dpr " << c.dpr << " centre (" << c.x << ", "
                                        << c.y << ") radius " << c.r);
        const int side = static_cast<int>(200 * c.scale * c.dpr);
        QImage image = Filled(side, side, qRgb(255, 255, 255));
        {
            QtSurface surface(image, c.dpr, lines);
            // 200 × 200 units, y upward, scale pixels per unit
            surface.SetIsotropicMapping(100, 100, 100 * c.scale, -100 * c.scale, 100 * c.scale, 100 * c.scale);
            // Pen and brush share one colour so that outline and filling count as one disc.
            // 0x008000 is the same green whichever end holds the red byte.
            surface.SelectPen(Pen{1, 0x008000});
            surface.SelectBrush(Brush{false, 0x008000});
            surface.Ellipse(c.x - c.r, c.y - c.r, c.x + c.r, c.y + c.r);
        }
        EXPECT_EQ(BoundsOf(image, green), c.box);
        // a round disc: its middle row and column span the box, and it is symmetric in both axes
        const QRect& b = c.box;
        int row = 0, column = 0, asymmetric = 0;
        // One index walks both the columns of the middle row and the rows of the middle column,
        // which works because every box in the table is square. A new case must keep to that.
        for (int i = 0; i < b.width(); ++i) {
            row += image.pixel(b.left() + i, b.top() + b.height() / 2) == green;
            column += image.pixel(b.left() + b.width() / 2, b.top() + i) == green;
            for (int j = 0; j < b.height(); ++j) {
                const bool here = image.pixel(b.left() + i, b.top() + j) == green;
                // right() and bottom() are the last pixels inside the box, so i = 0 pairs the
                // first column with the last. A mismatched pair is counted from both its sides;
                // only zero matters.
                asymmetric += here != (image.pixel(b.right() - i, b.top() + j) == green);
                asymmetric += here != (image.pixel(b.left() + i, b.bottom() - j) == green);
            }
        }
        EXPECT_EQ(row, b.width());
        EXPECT_EQ(column, b.height());
        EXPECT_EQ(asymmetric, 0);
        // The smallest boxes are left out: a 2 × 2 disc must fill its box, since a full middle row
        // and symmetry already force all four pixels.
        if (b.width() > 4) {
            EXPECT_LT(CountOf(image, green), b.width() * b.height()) << "the corners stay free";
        }
    }
    QImage image = Filled(20, 20, qRgb(255, 255, 255));
    {
        QtSurface surface(image, 1, lines);
        surface.SelectBrush(Brush{false, 0});
        surface.Ellipse(5, 5, 5, 5);  // a degenerate disc draws nothing
    }
    EXPECT_EQ(CountOf(image, qRgb(255, 255, 255)), 400);
}

TEST_F(QtSurfaceTest, MappingScalesWithTheDevicePixelRatio) {
    // All three components in an 80 × 120 client: the face rows 20..100, columns 0..80.
    struct Case { qreal dpr; QRect face; };
    const Case cases[] = {{1.0, QRect(0, 20, 80, 80)}, {2.0, QRect(0, 40, 160, 160)}, {1.5, QRect(0, 30, 120, 120)}};
    for (const Case& c : cases) {
        QImage image = Filled(static_cast<int>(80 * c.dpr), static_cast<int>(120 * c.dpr), qRgb(255, 255, 255));
        {
            QtSurface surface(image, c.dpr, lines);
            // The scale is 40 / 100 = 0.4 client pixels a unit about the origin (40, 60). So (100,
            // 100) lands on x = 40 + 40 = 80 and y = 60 - 40 = 20, and the disc of radius 100
            // fills rows 20 to 100. The ratio enters only in the image's own pixels.
            surface.SetIsotropicMapping(100, 150, 40, -60, 40, 60);
            EXPECT_EQ(surface.LPtoDP({100, 100}), (Point{80, 20}));  // client pixels whatever the ratio
            EXPECT_EQ(surface.DPtoLP({40, 20}), (Point{0, 100}));
            // Surface colours hold blue in the high byte and red in the low one, the reverse of
            // QRgb, so 0xff0000 is looked for below as qRgb(0, 0, 255).
            surface.SelectPen(Pen{1, 0xff0000});
            surface.SelectBrush(Brush{false, 0xff0000});
            surface.Ellipse(-100, -100, 100, 100);
        }
        EXPECT_EQ(BoundsOf(image, qRgb(0, 0, 255)), c.face) << "dpr " << c.dpr;
    }
}

TEST_F(QtSurfaceTest, OpaqueTextPaintsItsBoxTransparentOnlyItsGlyphs) {
    for (BkMode mode : {BkMode::Opaque, BkMode::Transparent}) {
        QImage image = Filled(200, 100, qRgb(255, 255, 255));
        {
            QtSurface surface(image, 1, lines);
            // One pixel per unit with the origin at (100, 50), so the text rectangle covers rows
            // 25 to 75 and its centre is the image's centre, which the checks on the glyphs rely
            // on.
            surface.SetIsotropicMapping(100, 50, 100, -50, 100, 50);
            surface.SelectFont(Font(-40, "Times New Roman"));
            surface.SetTextColor(0x000000);
            surface.SetBkColor(0x0000ff);
            surface.SetBkMode(mode);
            surface.DrawText("10:08", Rect{-100, 25, 100, -25}, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        }
        int black = CountOf(image, qRgb(0, 0, 0)), red = CountOf(image, qRgb(255, 0, 0));
        int white = CountOf(image, qRgb(255, 255, 255));
        EXPECT_GT(black, 50);
        // Smoothed glyph edges would bring in blended colours, and the three counts would no
        // longer add up to the whole image.
        EXPECT_EQ(black + red + white, 200 * 100) << "aliased text: no other colours";
        QRect glyphs = BoundsOf(image, qRgb(0, 0, 0));
        EXPECT_NEAR(glyphs.center().x(), 100, 3);  // centred in the band
        EXPECT_NEAR(glyphs.center().y(), 50, 6);
        if (mode == BkMode::Opaque) {
            QRect box = BoundsOf(image, qRgb(255, 0, 0));
            EXPECT_TRUE(box.contains(glyphs)) << "the background box holds the text";
            EXPECT_LT(box.width(), 200) << "only the text's own box";
        } else {
            EXPECT_EQ(red, 0);
        }
    }
}

// Character heights of 48 in 50-unit bands, as the clock's lines have them:
// the opaque box stays in the band, and a new line covers the one before.
TEST_F(QtSurfaceTest, TextBoxKeepsToItsBandAndCoversThePreviousText) {
    for (const char* face : {"Times New Roman", "Arial", "No Such Typeface Anywhere"}) {
        // Text colour and background mode are left at the surface's defaults. The checks below
        // count on these being black text on an opaque box.
        auto draw = [this, face](QImage& image, const char* text) {
            QtSurface surface(image, 1, lines);
            surface.SetIsotropicMapping(100, 150, 100, -150, 100, 150);  // 200 × 300, one pixel per unit
            surface.SelectFont(Font(-48, face));
            surface.SetBkColor(0x0000ff);
            surface.DrawText(text, Rect{-100, -100, 100, -150}, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        };
        QImage image = Filled(200, 300, qRgb(255, 255, 255));
        draw(image, "12-20 Sep");
        // Red and black together bound everything painted, box and glyphs alike. The band from
        // -100 to -150 is rows 250 to 299, and one row above it is tolerated.
        QRect box = BoundsOf(image, qRgb(255, 0, 0)) | BoundsOf(image, qRgb(0, 0, 0));
        EXPECT_GE(box.top(), 250 - 1) << face;
        EXPECT_LE(box.bottom(), 299) << face;
        QImage over = Filled(200, 300, qRgb(255, 255, 255));
        draw(over, "88:88:88");
        // Both texts have the same number of characters, so the second box has to hide the first
        // completely. Any pixel left of the eights makes this image differ from the one drawn
        // alone.
        draw(over, "11:11:11");
        QImage alone = Filled(200, 300, qRgb(255, 255, 255));
        draw(alone, "11:11:11");
        EXPECT_EQ(over, alone) << face;
    }
}

// Before a new line is drawn its band's text rows are erased: whatever text
// lay there, however wide, is gone, and nothing outside the band is touched.
TEST_F(QtSurfaceTest, ErasingATextLineClearsItsRowsAcrossTheWholeImage) {
    constexpr unsigned kLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    const Rect band{-100, -100, 100, -150};  // image rows 250..299 at one pixel per unit
    for (const char* face : {"Times New Roman", "Arial", "No Such Typeface Anywhere"}) {
        SCOPED_TRACE(face);
        auto prepare = [face](QtSurface& surface) {
            surface.SetIsotropicMapping(100, 150, 100, -150, 150, 150);  // 300 × 300, the plane in the middle 200
            surface.SelectFont(Font(-48, face));
            // The background matches the white of the image, so an erased row looks as if no text
            // had ever been there, and the result can be compared with a fresh image.
            surface.SetBkColor(0xffffff);
        };
        QImage image = Filled(300, 300, qRgb(255, 255, 255));
        {
            QtSurface surface(image, 1, lines);
            prepare(surface);
            surface.DrawText("88:88:88 88:88", band, kLine);  // wider than the band
            surface.EraseTextLine(band, kLine);
            // Much narrower than the text before it, so its own opaque box could not hide the
            // remains; only the erasing can.
            surface.DrawText("1", band, kLine);
        }
        QImage alone = Filled(300, 300, qRgb(255, 255, 255));
        {
            QtSurface surface(alone, 1, lines);
            prepare(surface);
            surface.DrawText("1", band, kLine);
        }
        EXPECT_EQ(image, alone);

        // On white an erased row could not be told from an untouched one, so the extent of the
        // erasing is measured on noise.
        const QImage before = Noise(300, 300);
        QImage erased = before;
        {
            QtSurface surface(erased, 1, lines);
            prepare(surface);
            surface.EraseTextLine(band, kLine);
        }
        int changedAbove = 0, erasedRows = 0;
        for (int y = 0; y < 300; ++y) {
            bool whole = true;
            for (int x = 0; x < 300; ++x) {
                // A row counts as erased only if all 300 pixels are white, including the 50
                // columns on each side that lie outside the band's own width.
                whole = whole && erased.pixel(x, y) == qRgb(255, 255, 255);
                // The band begins at row 250; row 249 is left unchecked, the same one-row
                // tolerance as in the test before.
                if (y < 249) changedAbove += erased.pixel(x, y) != before.pixel(x, y);
            }
            erasedRows += whole;
        }
        EXPECT_EQ(changedAbove, 0) << "the face above the band is untouched";
        EXPECT_GT(erasedRows, 30) << "the text's rows, edge to edge";
        EXPECT_LE(erasedRows, 50);
    }
}

TEST_F(QtSurfaceTest, TextHeightFollowsTheMapping) {
    auto glyphHeight = [this](int clientHeight) {
        QImage image = Filled(2 * clientHeight, clientHeight, qRgb(255, 255, 255));
        {
            QtSurface surface(image, 1, lines);
            // The scale is clientHeight / 100 pixels a unit on both axes: 0.6 for a height of 60
            // and 2.4 for 240. The glyph should therefore grow fourfold.
            surface.SetIsotropicMapping(100, 50, clientHeight, -clientHeight / 2, clientHeight, clientHeight / 2);
            surface.SelectFont(Font(-48, "Times New Roman"));
            surface.DrawText("1", Rect{-100, 25, 100, -25}, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        }
        return BoundsOf(image, qRgb(0, 0, 0)).height();
    };
    int small = glyphHeight(60), large = glyphHeight(240);
    EXPECT_GT(small, 10);
    // Multiplying by four also multiplies the rounding of the small glyph: one pixel there is four
    // here, hence the tolerance of 6.
    EXPECT_NEAR(large, 4 * small, 6);
}

TEST_F(QtSurfaceTest, MissingOrEmptyTypefaceFallsBackAndStillDraws) {
    for (const LogFont& font : {Font(-40, "No Such Typeface Anywhere"), Font(-40, ""), Font(0, "Arial")}) {
        QImage image = Filled(200, 100, qRgb(255, 255, 255));
        {
            QtSurface surface(image, 1, lines);
            surface.SetIsotropicMapping(100, 50, 100, -50, 100, 50);
            surface.SelectFont(font);
            surface.DrawText("12", Rect{-100, 25, 100, -25}, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
        }
        EXPECT_GT(CountOf(image, qRgb(0, 0, 0)), 20) << "face \"" << font.lfFaceName << "\" height " << font.lfHeight;
    }
}

}  // namespace

TEST_F(QtSurfaceTest, EveryChangedPixelLiesInAReportedArea) {
    // The window repaints only what the surface reports; a pixel outside
    // would stay stale on the screen.
    struct Case {
        const char* name;
        std::function<void(QtSurface&)> draw;
    };
    // The edges cross and the corners are sharp, so a wide pen reaches past the points themselves;
    // an area computed from the points alone would be too small.
    const Point star[] = {{-60, 10}, {70, 40}, {-20, -80}, {5, 90}};
    const Case cases[] = {
        {"thin line", [](QtSurface& s) { s.SelectPen(Pen{0, 0x0000ff}); s.MoveTo(-90, -90); s.LineTo(80, 60); }},
        {"wide line", [](QtSurface& s) { s.SelectPen(Pen{9, 0x0000ff}); s.MoveTo(-70, 0); s.LineTo(70, 5); }},
        {"inverted line", [](QtSurface& s) {
             s.SetROP2(RasterOp::Not); s.SelectPen(Pen{4, 0}); s.MoveTo(0, 0); s.LineTo(30, -95); }},
        {"polygon", [&](QtSurface& s) {
             s.SelectPen(Pen{6, 0xff0000}); s.SelectBrush(Brush{false, 0x00ff00}); s.Polygon(star, 4); }},
        {"disc", [](QtSurface& s) { s.SelectPen(Pen{3, 0}); s.SelectBrush(Brush{false, 0x808080}); s.Ellipse(-40, 40, 10, -10); }},
        {"inverted rectangle", [](QtSurface& s) { s.InvertRect(Rect{-50, 30, 60, -20}); }},
        {"opaque text", [](QtSurface& s) {
             s.SelectFont(Font(-48, "Times New Roman")); s.DrawText("12:34:56", Rect{-100, 20, 100, -30}, DT_CENTER | DT_VCENTER | DT_SINGLELINE); }},
        {"erased text line", [](QtSurface& s) {
             s.SelectFont(Font(-48, "Times New Roman")); s.SetBkColor(0x00ff00);
             s.EraseTextLine(Rect{-100, 20, 100, -30}, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP); }},
        {"unclipped italic text", [](QtSurface& s) {
             // The rectangle is only 20 × 10 units while the characters are 60 high and slanted,
             // so the ink runs well outside it. The report has to follow the glyphs, not the
             // rectangle passed in.
             LogFont f = Font(-60, "Arial"); f.lfItalic = 1; s.SelectFont(f); s.SetBkMode(BkMode::Transparent);
             s.DrawText("Wy", Rect{-10, 5, 10, -5}, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP); }},
    };
    for (qreal dpr : {1.0, 1.5}) {
        for (const Case& c : cases) {
            const QImage before = Noise(static_cast<int>(200 * dpr), static_cast<int>(200 * dpr));
            QImage image = before;
            // Declared before the surface so that it outlives it, and areas reported as late as
            // the surface's destruction are still collected.
            QRegion reported;
            {
                // The reported rectangles are compared directly with image coordinates, so they
                // must be in device pixels. At ratio 1.5 a report in client pixels would miss much
                // of the drawing.
                QtSurface surface(image, dpr, lines, [&](const QRect& r) { reported += r; });
                surface.SetIsotropicMapping(100, 100, 100, -100, 100, 100);
                c.draw(surface);
            }
            int changed = 0, outside = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != before.pixel(x, y)) {
                        ++changed;
                        outside += !reported.contains(QPoint(x, y));
                    }
            // A case that drew nothing would pass the next check without proving anything.
            EXPECT_GT(changed, 0) << c.name << " at dpr " << dpr;
            EXPECT_EQ(outside, 0) << c.name << " at dpr " << dpr;
            // and the report stays near what changed, not the whole image
            EXPECT_LT(reported.boundingRect().width() * reported.boundingRect().height(),
                      image.width() * image.height())
                << c.name << " at dpr " << dpr;
        }
    }
}
