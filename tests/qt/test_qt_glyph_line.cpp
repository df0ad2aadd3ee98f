// Lines drawn from a font's glyphs must be Qt's own drawing pixel for pixel,
// with its advance; and Qt must be left the lines it joins or reorders.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <vector>

#include "gui_app.h"
#include "platform/qt/window/qt_glyph_line.h"
#include "print_qt_types.h"

namespace {

constexpr QRgb kBackground = 0xffe0f0d0, kPen = 0xff1428c8;

QFont ClockFont(const QString& family, int pixels, bool bold, bool italic) {
    QFont font;
    if (!family.isEmpty()) font.setFamilies(QStringList{family});
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QImage Background() {
    QImage image(1400, 200, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

QImage QtDrawing(const QFont& font, const QString& text, QPoint baseline) {
    QImage image = Background();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(kPen));
    painter.drawText(baseline, text);
    return image;
}

QRect BoundsOfChange(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const QRgb* end = row + image.width();
        const QRgb* first = std::find_if(row, end, [](QRgb p) { return p != kBackground; });
        if (first == end) continue;
        const QRgb* last = std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first),
                                        [](QRgb p) { return p != kBackground; }).base() - 1;
        bounds |= QRect(static_cast<int>(first - row), y, static_cast<int>(last - first) + 1, 1);
    }
    return bounds;
}

TEST(GlyphLine, IsQtsOwnDrawingWheneverItIsLaid) {
    EnsureGuiApp();
    const char* const texts[] = {
        "10:08:30", "12:34:56 PM", "88:88", "00:00", "1.1.1970", "Sa 20.12.2026 - 7/8",
        "AVAWAY To Wo", "fi ffl", "  padded  ", " ", "", "Wy", "|~`^_",
    };
    QStringList families = QFontDatabase::families();
    families.prepend(QString());  // the default font
    int laid = 0, total = 0;
    for (const QString& family : families)
        for (const int pixels : {9, 23, 61, 90})
            for (const bool bold : {false, true}) {
                const QFont font = ClockFont(family, pixels, bold, pixels == 23);
                FontGlyphs glyphs(font);
                for (const char* utf8 : texts) {
                    const QString text = QString::fromUtf8(utf8);
                    SCOPED_TRACE(QStringLiteral("%1 %2 px%3: \"%4\"")
                                     .arg(family)
                                     .arg(pixels)
                                     .arg(bold ? " bold" : "", text)
                                     .toStdString());
                    ++total;
                    const std::optional<GlyphLine> line = glyphs.Lay(text);
                    if (!line) continue;
                    ++laid;
                    const QPoint baseline(14, 120);
                    const QImage expected = QtDrawing(font, text, baseline);
                    QImage drawn = Background();
                    line->Draw(drawn, baseline, kPen, drawn.rect());
                    EXPECT_TRUE(drawn == expected);
                    EXPECT_EQ(line->Advance(), QFontMetrics(font).horizontalAdvance(text));
                    const QRect ink = line->Ink().isEmpty() ? QRect() : line->Ink().translated(baseline);
                    EXPECT_EQ(ink, BoundsOfChange(expected));
                }
            }
    // Most lines of these fonts are laid: the clock's own way is the usual one.
    EXPECT_GT(laid, total / 2);
}

TEST(GlyphLine, AGlyphDrawnDifferentlyAtAnotherPenFractionIsNotRepeated) {
    // Above the size Qt caches glyphs at, it fills their outlines, placed
    // finer than a pixel: such a glyph is drawn differently at another pen
    // fraction and is left to Qt. Each of these lines differs from Qt's
    // drawing when its glyphs are taken without that check.
    EnsureGuiApp();
    const struct {
        const char* family;
        int pixels;
        bool bold;
        const char* text;
    } cases[] = {
        {"IPAGothic", 74, false, "10:08:30"},   {"IPAGothic", 74, true, "0123456789"},
        {"Nimbus Sans", 74, false, "11111111"}, {"URW Gothic", 82, false, "11111111"},
        {"C059", 90, false, "11111111"},
    };
    for (const auto& c : cases) {
        const QFont font = ClockFont(QString::fromUtf8(c.family), c.pixels, c.bold, false);
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(QStringLiteral("%1 %2 px%3: \"%4\"").arg(c.family).arg(c.pixels).arg(c.bold ? " bold" : "", text).toStdString());
        // Qt names a family found at two foundries with the foundry: "Nimbus Sans [urw]".
        ASSERT_TRUE(QFontInfo(font).family().startsWith(QString::fromUtf8(c.family)))
            << "the font is not installed: " << QFontInfo(font).family().toStdString();
        const std::optional<GlyphLine> line = FontGlyphs(font).Lay(text);
        if (!line) continue;  // left to Qt: right
        const QPoint baseline(14, 150);
        QImage drawn = Background();
        line->Draw(drawn, baseline, kPen, drawn.rect());
        EXPECT_TRUE(drawn == QtDrawing(font, text, baseline)) << "laid from glyphs, not Qt's drawing";
    }
}

TEST(GlyphLine, TheDefaultFontLaysTheClocksLinesAtTheUsualSizes) {
    // Up to the size of a large clock's lines; larger glyphs Qt draws from
    // their outlines, finer than a pixel, and they are left to it.
    EnsureGuiApp();
    for (int pixels = 6; pixels <= 60; pixels += 3) {
        SCOPED_TRACE(pixels);
        FontGlyphs glyphs(ClockFont(QString(), pixels, true, false));
        EXPECT_TRUE(glyphs.Lay(QStringLiteral("23:59:59")).has_value());
        EXPECT_TRUE(glyphs.Lay(QStringLiteral("20.12.2026")).has_value());
    }
}

TEST(GlyphLine, LeavesToQtWhatItCannotRepeat) {
    EnsureGuiApp();
    FontGlyphs glyphs(ClockFont(QString(), 23, true, false));
    // Outside plain ASCII: accents, other scripts, fallback fonts, controls.
    for (const char* utf8 : {"Mi\u00e9 20", "20 \u0434\u0435\u043a", "\u05d9\u05d5\u05dd 20", "12\u6708", "\t10",
                             "10\n08"})
        EXPECT_FALSE(glyphs.Lay(QString::fromUtf8(utf8)).has_value()) << utf8;
    // Right to left, Qt reorders the runs of a line.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_FALSE(glyphs.Lay(QStringLiteral("10:08 PM")).has_value());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_TRUE(glyphs.Lay(QStringLiteral("10:08 PM")).has_value());
}

}  // namespace
