// Window-manager states and requests that Qt offers no flag or call for,
// through xcb.
#pragma once

class QPoint;
class QWidget;

// Keeps a top-level window off the task bar and the pager, or lets it back on.
// Works whether or not the window is mapped yet; does nothing off X11.
void SetSkipTaskbar(QWidget& window, bool skip);

// Tells the window manager (and assistive tools) that a dialog is modal for
// the window it is transient for, mapped or not yet; Qt says so only of the
// windows it blocks others for itself. Does nothing off X11.
void SetModalState(QWidget& window);

// Asks the window manager to give the window the keyboard now, on the user's
// behalf, over a choice of its own that came after the last event the
// program saw (Qt's request carries that event's time and comes from an
// application, and is refused). False off X11.
bool ActivateNow(QWidget& window);

// Asks the window manager to move the window (direction 8) or resize it by
// an edge or corner (0 top left, clockwise to 7 left) with the left button,
// as from a press at the screen point from, which the pointer may have left
// since: the window catches up with the pointer. False off X11 or where the
// window manager does not offer it.
bool StartMoveResize(QWidget& window, QPoint from, int direction);

// Calls off the window manager's move or resize that the last press asked for
// (startSystemMove, startSystemResize). For a release that came to the window
// itself: the window manager did not have the pointer yet, and without this
// would wait for a release that has already happened. Does nothing off X11.
void CancelMoveResize(QWidget& window);
