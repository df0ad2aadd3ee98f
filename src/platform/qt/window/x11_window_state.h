// Window-manager states and requests that Qt offers no flag or call for,
// through xcb.
#pragma once

class QWidget;

// Keeps a top-level window off the task bar and the pager, or lets it back on.
// Works whether or not the window is mapped yet; does nothing off X11.
void SetSkipTaskbar(QWidget& window, bool skip);

// Tells the window manager (and assistive tools) that a dialog is modal for
// the window it is transient for, mapped or not yet; Qt says so only of the
// windows it blocks others for itself. Does nothing off X11.
void SetModalState(QWidget& window);

// Calls off the window manager's move or resize that the last press asked for
// (startSystemMove, startSystemResize). For a release that came to the window
// itself: the window manager did not have the pointer yet, and without this
// would wait for a release that has already happened. Does nothing off X11.
void CancelMoveResize(QWidget& window);
