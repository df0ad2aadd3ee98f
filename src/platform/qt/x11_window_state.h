// Window-manager states that Qt offers no flag for, set through xcb.
#pragma once

class QWidget;

// Keeps a top-level window off the task bar and the pager, or lets it back on.
// Works whether or not the window is mapped yet; does nothing off X11.
void SetSkipTaskbar(QWidget& window, bool skip);
