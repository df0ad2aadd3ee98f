/*
 * Arrow clicks and plain Up or Down keys end in the same stepped signal; no value is kept or
 * checked against range here. The arrows are child widgets in a layout, and the widget itself
 * paints only the focus frame around them.
 */
#include "platform/qt/dialog/qt_up_down.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

QtUpDown::QtUpDown(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);  // room for the focus frame
    layout->setSpacing(0);
    for (const int delta : {1, -1}) {
        auto* arrow = new QToolButton(this);
        arrow->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        // The focus stays where it was, in the buddy as a rule.
        arrow->setFocusPolicy(Qt::NoFocus);
        // With their size hints ignored, the two arrows share whatever height the control has.
        arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        connect(arrow, &QToolButton::clicked, this, [this, delta] { emit stepped(delta); });
        layout->addWidget(arrow);
    }
}

void QtUpDown::keyPressEvent(QKeyEvent* event) {
    // The numeric pad's arrow keys count as plain; Shift+Up goes to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        emit stepped(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void QtUpDown::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
