// The Signal dialog (template 102): the full-hour and the half-hour time
// signal. The three switches act at once; the two sound files and the
// stroke interval are stored on OK.
#pragma once

#include "platform/dialog/dialog.h"

// Control IDs the procedure uses.
enum : int {
    IDC_SIGNAL00_ON = 1003,
    IDC_SIGNAL00_OFF = 1004,
    IDC_SIGNAL30_ON = 1006,
    IDC_SIGNAL30_OFF = 1007,
    IDC_SIGNAL00_REPEAT = 1002,
    IDC_SIGNAL00_INTERVAL = 1115,
    IDC_SIGNAL00_FILE = 1005,
    IDC_SIGNAL00_BROWSE = 1008,
    IDC_SIGNAL00_TEST = 1009,
    IDC_SIGNAL30_FILE = 1001,
    IDC_SIGNAL30_BROWSE = 9,
    IDC_SIGNAL30_TEST = 1010,
};

// Opens the dialog owned by owner and returns when it is closed.
void OpenSignalDialog(WindowHandle& owner);

LRESULT SignalDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam);
