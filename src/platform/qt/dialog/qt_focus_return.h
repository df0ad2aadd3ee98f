// Where the keyboard goes as dialogs and boxes open and end. The window
// manager makes its own choice as it maps and unmaps them (the ended
// window's owner, which for a dialog opened from another dialog is the
// clock, or another dialog of that owner), and may make it after ours.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// The windows on the screen now.
QList<QPointer<QWindow>> ShownWindows();

// Activates window, and again if within a second the keyboard moves to one
// of the windows in before; a window shown since keeps it.
void HoldKeyboard(QWidget& window, const QList<QPointer<QWindow>>& before);

// When a dialog or box ends, the window that had the keyboard when it opened
// gets it back, with its focused control, if it is still on the screen.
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
