#include "events/timer_dialog.h"

#include "config/settings.h"
#include "events/tick.h"
#include "events/tick_state.h"
#include "events/wave_file.h"
#include "platform/platform.h"
#include "res/dialog_templates.h"

namespace {

constexpr int kIndicatorIds[5] = {1096, 1097, 1095, 1098, 1099};
constexpr COLORREF kRunningColor = Rgb(0, 255, 0);
constexpr COLORREF kStoppedColor = Rgb(0, 0, 0);

// What CANCEL puts back: all five timers as they were at opening.
TimerSlot savedTimers[5];
// The open dialog, for a timer that runs out behind it.
Dialog* openDialog = nullptr;

TimerSlot& ShownTimer() { return Settings.aTimer[nTimerShown]; }

// The indicator is painted in its colour again and told in words, for a
// screen reader, which cannot see the colour.
void ShowTimerState(Dialog& dialog, int timer) {
    dialog.SetItemText(TimerIndicatorId(timer), TimerStateText(timer));
    dialog.InvalidateItem(TimerIndicatorId(timer));
}

void OnInit(Dialog& dialog) {
    openDialog = &dialog;
    for (int i = 0; i < 5; ++i) savedTimers[i] = Settings.aTimer[i];
    for (int i = 0; i < 5; ++i) dialog.SetItemText(TimerIndicatorId(i), TimerStateText(i));
    dialog.CheckItem(IDC_TIMER_BUTTON0 + nTimerShown, true);
    LoadTimerEdits(dialog);
}

LRESULT IndicatorColor(int id) {
    for (int i = 0; i < 5; ++i) {
        if (kIndicatorIds[i] == id) return SolidBrushAnswer(fTimerRunning[i] != 0 ? kRunningColor : kStoppedColor);
    }
    return 0;
}

void Start(Dialog& dialog) {
    StoreTimerEdits(dialog);
    fTimerRunning[nTimerShown] = 1;
    const std::time_t now = TheClock().Time();
    tTimerEnd[nTimerShown] = TimerEndAfter(now, ShownTimer().nTimerMin);
    // The count of this run, not the last one's: the tick takes a count that
    // passes from above zero to below it for a missed zero.
    nTimerRemain[nTimerShown] = RemainingSeconds(tTimerEnd[nTimerShown], now);
    // The countdown appears with the tick's next second.
    ShowTimerState(dialog, nTimerShown);
}

void Stop(Dialog& dialog) {
    fTimerRunning[nTimerShown] = 0;
    ShowTimerState(dialog, nTimerShown);
    dialog.GetOwner()->InvalidateRect();  // the date line comes back
}

void Close(Dialog& dialog) {
    openDialog = nullptr;
    dialog.EndDialog(0);
}

void OnCommand(Dialog& dialog, WPARAM command) {
    // The whole word: only a click (notification 0) acts, not an edit's change.
    if (command >= IDC_TIMER_BUTTON0 && command < IDC_TIMER_BUTTON0 + 5) {
        StoreTimerEdits(dialog);
        nTimerShown = static_cast<int>(command) - IDC_TIMER_BUTTON0;
        LoadTimerEdits(dialog);
        return;
    }
    switch (command) {
    case IDC_TIMER_START: Start(dialog); break;
    case IDC_TIMER_STOP: Stop(dialog); break;
    case IDC_TIMER_BROWSE: BrowseWaveFile(dialog, IDC_TIMER_FILE, ShownTimer().szTimerFile); break;
    case IDC_TIMER_TEST: TestWaveFile(dialog, IDC_TIMER_FILE, ShownTimer().szTimerFile); break;
    case IDOK:
        StoreTimerEdits(dialog);
        Close(dialog);
        break;
    case IDCANCEL:
        for (int i = 0; i < 5; ++i) Settings.aTimer[i] = savedTimers[i];
        Close(dialog);
        break;
    default: break;
    }
}

}  // namespace

int TimerIndicatorId(int timer) { return kIndicatorIds[timer]; }

std::string TimerStateText(int timer) {
    return "Timer " + std::to_string(timer) + (fTimerRunning[timer] != 0 ? ": running" : ": stopped");
}

void OpenTimerDialog(WindowHandle& owner) {
    DialogBoxParam(kTimerDialog, &owner, TimerDialog, 0);
    // Also when the dialog went without OK or CANCEL (the program ending).
    openDialog = nullptr;
}

void TimerStateChanged(int timer) {
    if (openDialog) ShowTimerState(*openDialog, timer);
}

void TimerChangedElsewhere(int timer) {
    if (!openDialog) return;
    savedTimers[timer].nTimerMin = Settings.aTimer[timer].nTimerMin;
    if (timer == nTimerShown) SetDlgItemInt(*openDialog, IDC_TIMER_MIN, Settings.aTimer[timer].nTimerMin, false);
    ShowTimerState(*openDialog, timer);
}

bool TimerDialogOpen() { return openDialog != nullptr; }

LRESULT TimerDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        OnInit(dialog);
        return 1;  // the focus goes to the first tab stop
    case WM_CTLCOLORSTATIC: return IndicatorColor(static_cast<int>(wParam));
    case WM_COMMAND:
        OnCommand(dialog, wParam);
        return 1;
    default: return 0;
    }
}

void LoadTimerEdits(Dialog& dialog) {
    const TimerSlot& timer = ShownTimer();
    SetDlgItemInt(dialog, IDC_TIMER_MIN, timer.nTimerMin, false);
    SetDlgItemText(dialog, IDC_TIMER_FILE, timer.szTimerFile);
    SetDlgItemText(dialog, IDC_TIMER_MESSAGE, timer.szTimerMessage);
    dialog.GetOwner()->InvalidateRect();
}

void StoreTimerEdits(Dialog& dialog) {
    TimerSlot& timer = ShownTimer();
    timer.nTimerMin = GetDlgItemInt(dialog, IDC_TIMER_MIN, false);
    GetDlgItemText(dialog, IDC_TIMER_FILE, timer.szTimerFile);
    GetDlgItemText(dialog, IDC_TIMER_MESSAGE, timer.szTimerMessage);
}
