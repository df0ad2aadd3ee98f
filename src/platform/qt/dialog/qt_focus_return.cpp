#include "platform/qt/dialog/qt_focus_return.h"

#include <QApplication>

FocusReturn::FocusReturn() : window_(QApplication::activeWindow()) {
    if (window_) control_ = window_->focusWidget();
}

FocusReturn::~FocusReturn() {
    // None of the program's windows had the keyboard: it stays where it is.
    if (!window_ || !window_->isVisible()) return;
    if (control_ && control_->window() == window_) control_->setFocus(Qt::ActiveWindowFocusReason);
    window_->activateWindow();
}
