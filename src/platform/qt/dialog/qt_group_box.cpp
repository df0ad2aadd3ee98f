#include "platform/qt/dialog/qt_group_box.h"

#include <QPainter>
#include <QStyle>

int QtGroupBox::TopLineY() const { return fontMetrics().height() / 2; }

void QtGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    // An etched frame: a shadow line with a light one a pixel below and right of it.
    const QRect frame = rect().adjusted(0, TopLineY(), -2, -2);
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(colours.color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    if (title().isEmpty()) return;
    // The title stands on the line, a character in from the left, on the dialog's background.
    const int flags = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) ? Qt::TextShowMnemonic
                                                                                          : Qt::TextHideMnemonic;
    const QFontMetrics metrics = fontMetrics();
    const int padding = 2;
    constexpr int kTopLeft = static_cast<int>(Qt::AlignLeft | Qt::AlignTop);  // drawItemText's flags are ints
    const QRect text(metrics.averageCharWidth(), 0, metrics.size(flags, title()).width() + 2 * padding, metrics.height());
    painter.fillRect(text, colours.color(QPalette::Window));
    style()->drawItemText(&painter, text.adjusted(padding, 0, -padding, 0), kTopLeft | flags,
                          colours, isEnabled(), title(), QPalette::WindowText);
}
