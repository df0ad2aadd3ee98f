// The Timer dialog (template 101): the five countdown timers' minutes,
// sound files and messages, and START and STOP, which act at once.
#pragma once

#include <string>

#include "platform/dialog/dialog.h"

// Control IDs the procedure uses.
enum : int {
    IDC_TIMER_MIN = 1001,
    IDC_TIMER_FILE = 1000,
    IDC_TIMER_MESSAGE = 1055,
    IDC_TIMER_START = 10,
    IDC_TIMER_STOP = 9,
    IDC_TIMER_BROWSE = 8,
    IDC_TIMER_TEST = 7,
    IDC_TIMER_BUTTON0 = 1140,  // 1140 + timer
};

// The indicator above timer i's button; the IDs are not in timer order.
int TimerIndicatorId(int timer);
// What the indicator's colour shows, in words: "Timer 2: running", "Timer 2: stopped".
std::string TimerStateText(int timer);

// Opens the dialog owned by owner and returns when it is closed.
void OpenTimerDialog(WindowHandle& owner);

// A timer's running state changed outside the dialog (it ran out): its
// indicator, if the dialog is open, is painted and told again.
void TimerStateChanged(int timer);
// A timer started or stopped from outside (the bus), perhaps with new
// minutes: besides its indicator, an open dialog showing that timer shows
// the minutes, and its CANCEL keeps them.
void TimerChangedElsewhere(int timer);
bool TimerDialogOpen();

LRESULT TimerDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam);
// The shown timer's minutes, file and message into the boxes; the clock
// window repainted, so that the date line shows that timer's countdown.
void LoadTimerEdits(Dialog& dialog);
// The boxes into the shown timer's minutes, file and message.
void StoreTimerEdits(Dialog& dialog);
