#include "platform/qt/dialog/qt_scroll_bar.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

#include "platform/messages.h"

namespace {

bool KeyOf(int qtKey, MoveKey& key) {
    switch (qtKey) {
    case Qt::Key_Left: key = MoveKey::Left; return true;
    case Qt::Key_Right: key = MoveKey::Right; return true;
    case Qt::Key_Up: key = MoveKey::Up; return true;
    case Qt::Key_Down: key = MoveKey::Down; return true;
    case Qt::Key_PageUp: key = MoveKey::PageUp; return true;
    case Qt::Key_PageDown: key = MoveKey::PageDown; return true;
    case Qt::Key_Home: key = MoveKey::Home; return true;
    case Qt::Key_End: key = MoveKey::End; return true;
    default: return false;
    }
}

}  // namespace

QtScrollBar::QtScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    // The value follows the procedure only; a drag moves the thumb alone.
    setTracking(false);
    setContextMenuPolicy(Qt::NoContextMenu);  // its entries would scroll without a release
    SetRange(range_.low, range_.high);
    connect(this, &QAbstractSlider::actionTriggered, this, &QtScrollBar::OnAction);
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int at) { emit scrolled(SB_THUMBTRACK, at); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        emit scrolled(SB_THUMBPOSITION, sliderPosition());
        emit scrolled(SB_ENDSCROLL, 0);
        ShowPosition();
    });
}

void QtScrollBar::SetRange(int low, int high) {
    range_ = {low, high};
    setRange(low, high);
    // A thumb about a sixteenth of the trough, whatever the range.
    setPageStep(std::max(1, (high - low) / 16));
    SetPosition(position_);
}

void QtScrollBar::SetPosition(int position) {
    position_ = HeldToScrollRange(position, range_);
    if (!isSliderDown()) ShowPosition();
}

void QtScrollBar::ShowPosition() {
    setValue(position_);
    setSliderPosition(position_);
}

void QtScrollBar::OnAction(int action) {
    int code = -1;
    switch (action) {
    case SliderSingleStepAdd: code = SB_LINERIGHT; break;
    case SliderSingleStepSub: code = SB_LINELEFT; break;
    case SliderPageStepAdd: code = SB_PAGERIGHT; break;
    case SliderPageStepSub: code = SB_PAGELEFT; break;
    case SliderToMinimum: code = SB_LEFT; break;
    case SliderToMaximum: code = SB_RIGHT; break;
    default: break;  // a drag reports through sliderMoved and sliderReleased
    }
    if (code >= 0) {
        clicked_ = true;
        emit scrolled(code, 0);
    }
    // Qt has moved the thumb already; it shows what the procedure decided.
    if (!isSliderDown()) setSliderPosition(position_);
}

void QtScrollBar::keyPressEvent(QKeyEvent* event) {
    MoveKey key;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || !KeyOf(event->key(), key)) {
        QWidget::keyPressEvent(event);  // not the slider's own keys
        return;
    }
    heldKey_ = event->key();
    emit scrolled(ScrollCodeOfKey(key), 0);
}

void QtScrollBar::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() || event->key() != heldKey_ || heldKey_ == 0) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    heldKey_ = 0;
    emit scrolled(SB_ENDSCROLL, 0);
}

void QtScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    if (!clicked_) return;
    clicked_ = false;
    emit scrolled(SB_ENDSCROLL, 0);
}

void QtScrollBar::wheelEvent(QWheelEvent* event) { event->ignore(); }

void QtScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Some styles frame only after a Tab; a mnemonic brings the focus here as well.
    option.state |= QStyle::State_KeyboardFocusChange;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
