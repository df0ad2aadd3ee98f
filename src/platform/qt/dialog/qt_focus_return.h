// When a dialog or box ends, the window that had the keyboard when it opened
// gets it back, with its focused control, if it is still on the screen. The
// window manager would give it to the ended window's owner instead, which
// for a dialog opened from another dialog is the clock.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

class FocusReturn {
public:
    FocusReturn();  // notes the active window and its focused control
    ~FocusReturn();  // and activates them again
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
    QList<QPointer<QWindow>> before_;  // the windows on the screen at the opening
};
