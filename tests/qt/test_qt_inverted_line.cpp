// An inverted line drawn without a painter must change exactly the pixels a
// painter changes, wherever the line lies and whatever lies below it; and
// the lines it cannot repeat must be left to the painter untouched.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <cmath>
#include <numbers>

#include "platform/qt/window/qt_inverted_line.h"
#include "qt/gui_app.h"
#include "qt/noise_image.h"

namespace {

QPen ClockPen(int width) {
    QPen pen(Qt::black);
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QImage PainterInverted(QImage image, QPoint from, QPoint to, const QPen& pen) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.drawLine(from, to);
    return image;
}

}  // namespace

TEST(InvertedLine, ChangesWhatThePainterChangesForEveryHandOfEveryFace) {
    EnsureGuiApp();
    // Faces from the smallest window to a large one; hands centred and off
    // centre, so that the same run is met again elsewhere on the image.
    const struct {
        QSize image;
        QPoint centre;
        int length;
    } faces[] = {
        {{85, 120}, {42, 60}, 36}, {{85, 120}, {43, 61}, 35}, {{301, 411}, {150, 205}, 140},
        {{1000, 1400}, {500, 700}, 470}, {{1000, 1400}, {333, 917}, 301}, {{40, 40}, {20, 20}, 3},
    };
    InvertedLines lines;
    for (const auto& face : faces) {
        const QImage background = Noise(face.image.width(), face.image.height());
        for (const int width : {0, 2, 3, 5, 8})
            for (int second = 0; second < 60; ++second) {
                const double angle = second * std::numbers::pi / 30;
                const QPoint tip = face.centre + QPoint(static_cast<int>(std::lround(face.length * std::sin(angle))),
                                                        static_cast<int>(std::lround(-face.length * std::cos(angle))));
                SCOPED_TRACE(testing::Message() << face.image.width() << "x" << face.image.height() << " width "
                                                << width << " second " << second);
                const QPen pen = ClockPen(width);
                const QImage expected = PainterInverted(background, face.centre, tip, pen);
                QImage drawn = background.copy();
                ASSERT_TRUE(lines.Invert(drawn, face.centre, tip, pen));
                EXPECT_TRUE(drawn == expected);
                // Inverted again, as the hand is taken away: the background is back.
                ASSERT_TRUE(lines.Invert(drawn, face.centre, tip, pen));
                EXPECT_TRUE(drawn == background);
            }
    }
}

TEST(InvertedLine, LeavesToThePainterWhatItCannotRepeat) {
    EnsureGuiApp();
    const QImage background = Noise(85, 120);
    const struct {
        const char* what;
        QPoint from, to;
        QPen pen;
        QImage::Format format;
    } cases[] = {
        {"a line leaving the image", {42, 60}, {42, -5}, ClockPen(0), QImage::Format_RGB32},
        {"a cap reaching the edge", {42, 60}, {0, 60}, ClockPen(0), QImage::Format_RGB32},
        {"a wide pen", {42, 60}, {42, 30}, ClockPen(9), QImage::Format_RGB32},
        {"a dashed pen", {42, 60}, {42, 30}, QPen(Qt::black, 0, Qt::DashLine, Qt::RoundCap), QImage::Format_RGB32},
        {"a square cap", {42, 60}, {42, 30}, QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap), QImage::Format_RGB32},
        {"another image format", {42, 60}, {42, 30}, ClockPen(0), QImage::Format_ARGB32_Premultiplied},
    };
    InvertedLines lines;
    // The same run with round caps first, so that a square cap would find its pixels.
    QImage rounded = background;
    ASSERT_TRUE(lines.Invert(rounded, {42, 60}, {42, 30}, ClockPen(3)));
    for (const auto& c : cases) {
        QImage image = background.convertToFormat(c.format);
        const QImage before = image;
        EXPECT_FALSE(lines.Invert(image, c.from, c.to, c.pen)) << c.what;
        EXPECT_TRUE(image == before) << c.what;
    }
}
