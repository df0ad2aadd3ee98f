// Lines of plain ASCII text drawn from glyphs rasterised once per font.
//
// Qt's text path (font engine lookups, itemising, shaping, its glyph cache)
// runs cold once a second and was most of an idle tick's cost. A line whose
// characters the font draws one after another, with no kerning, ligature or
// other joining between any two neighbours, is the same pixels when each
// glyph's pixels are put where the sum of the advances before it falls; every
// pair used is checked against Qt's own drawing of it once.
// Any other line is left to Qt.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One glyph's pixels, as Qt draws it alone in the clock's way (no
// antialiasing); usable when it sets whole pixels only.
struct RasterGlyph {
    bool usable = false;
    qreal advance = 0;               // pixels, a whole number of 64ths, as Qt's font engine gives it
    QRect ink;                       // relative to the start of the baseline
    std::vector<std::uint8_t> set;  // ink.width() × ink.height(), row by row
};

// One line laid out from a font's glyphs.
class GlyphLine {
public:
    // The advance of the whole text, as QFontMetrics gives it.
    int Advance() const { return advance_; }
    // The pixels the text sets, relative to the start of its baseline.
    QRect Ink() const { return ink_; }
    // Sets the text's pixels in the colour, inside clip.
    void Draw(QImage& image, QPoint baselineStart, QRgb color, const QRect& clip) const;

private:
    friend class FontGlyphs;
    struct Placed {
        int x;  // pixels from the start of the baseline
        const RasterGlyph* glyph;
    };
    std::vector<Placed> placed_;
    int advance_ = 0;
    QRect ink_;
};

// The glyphs of one font at one pixel size, rasterised as they are first
// used; and for each pair of them, once, whether the font draws the two side
// by side.
class FontGlyphs {
public:
    explicit FontGlyphs(const QFont& font);

    // The line laid out, or nothing when Qt must draw it.
    std::optional<GlyphLine> Lay(const QString& text);

private:
    static constexpr char16_t kFirst = 0x20, kLast = 0x7e;
    static constexpr int kCount = kLast - kFirst + 1;

    // What Qt draws of the text with its baseline starting at Origin() (and
    // the fraction of a pixel to the right), on a white image with room
    // around it.
    QImage Drawn(const QString& text, qreal fraction = 0) const;
    QPoint Origin() const { return {margin_, margin_}; }
    const RasterGlyph& Find(char16_t c);
    RasterGlyph Rasterise(char16_t c) const;
    bool Separate(char16_t first, char16_t second);

    QFont font_;
    int margin_;
    std::array<std::optional<RasterGlyph>, kCount> glyphs_;
    std::vector<std::int8_t> pairs_;  // kCount × kCount: 0 not looked at, 1 separate, -1 joined
};
