#include "events/alarm_dialog.h"

#include "config/settings.h"
#include "events/tick_state.h"
#include "events/wave_file.h"
#include "platform/platform.h"
#include "res/dialog_templates.h"

namespace {

constexpr COLORREF kOnColor = Rgb(0, 255, 0);
constexpr COLORREF kOffColor = Rgb(0, 0, 0);

// The alarm the controls show. An alarm that rings behind the dialog moves
// nAlarmShown, so that the next opening shows it; the open dialog goes on
// editing, committing and restoring the alarm its controls show.
int editedAlarm = 0;
// What CANCEL puts back: the edited alarm as it was when it was last selected.
AlarmSlot savedAlarm;
// The open dialog, for an alarm switched from outside.
Dialog* openDialog = nullptr;
// The form of the hour box, fixed at opening: a change of the 12-hour
// setting meanwhile cannot make a commit read the box in the other form.
bool twelveHour = false;

AlarmSlot& EditedAlarm() { return Settings.aAlarm[editedAlarm]; }

// The indicator is painted in its colour again and told in words, for a
// screen reader, which cannot see the colour.
void ShowAlarmState(Dialog& dialog, int alarm) {
    dialog.SetItemText(IDC_ALARM_INDICATOR0 + alarm, AlarmStateText(alarm));
    dialog.InvalidateItem(IDC_ALARM_INDICATOR0 + alarm);
}

void Select(int alarm) {
    editedAlarm = alarm;
    nAlarmShown = alarm;
    savedAlarm = EditedAlarm();
}

void OnInit(Dialog& dialog) {
    openDialog = &dialog;
    twelveHour = Settings.f12h != 0;
    Select(nAlarmShown);
    for (int i = 0; i < 10; ++i) dialog.SetItemText(IDC_ALARM_INDICATOR0 + i, AlarmStateText(i));
    dialog.CheckItem(IDC_ALARM_BUTTON0 + editedAlarm, true);
    LoadAlarmControls(dialog);
    for (const int id : {IDC_ALARM_AMPM, IDC_ALARM_AM, IDC_ALARM_PM}) dialog.EnableItem(id, twelveHour);
    dialog.GetOwner()->InvalidateRect();
}

LRESULT IndicatorColor(int id) {
    const int alarm = id - IDC_ALARM_INDICATOR0;
    if (alarm < 0 || alarm >= 10) return 0;
    return SolidBrushAnswer(Settings.aAlarm[alarm].fAlarm != 0 ? kOnColor : kOffColor);
}

void Switch(Dialog& dialog, bool on) {
    EditedAlarm().fAlarm = on ? 1 : 0;
    ShowAlarmState(dialog, editedAlarm);
}

void MoveTo(Dialog& dialog, int alarm) {
    if (!CommitAlarmEdits(dialog)) {
        // The clicked button has checked itself: the old one again, and the user corrects the hour.
        dialog.CheckItem(IDC_ALARM_BUTTON0 + alarm, false);
        dialog.CheckItem(IDC_ALARM_BUTTON0 + editedAlarm, true);
        dialog.SetFocusItem(IDC_ALARM_HOUR);
        return;
    }
    Select(alarm);
    LoadAlarmControls(dialog);
}

void Close(Dialog& dialog) {
    openDialog = nullptr;
    dialog.EndDialog(0);
}

void OnCommand(Dialog& dialog, WPARAM command) {
    // The whole word: only a click (notification 0) acts, not an edit's change.
    if (command >= IDC_ALARM_BUTTON0 && command < IDC_ALARM_BUTTON0 + 10) {
        MoveTo(dialog, static_cast<int>(command) - IDC_ALARM_BUTTON0);
        return;
    }
    switch (command) {
    case IDC_ALARM_ON: Switch(dialog, true); break;
    case IDC_ALARM_OFF: Switch(dialog, false); break;
    case IDC_ALARM_BROWSE: BrowseWaveFile(dialog, IDC_ALARM_FILE, EditedAlarm().szAlarmFile); break;
    case IDC_ALARM_TEST: TestWaveFile(dialog, IDC_ALARM_FILE, EditedAlarm().szAlarmFile); break;
    case IDOK:
        if (CommitAlarmEdits(dialog)) Close(dialog);
        break;
    case IDCANCEL:
        EditedAlarm() = savedAlarm;
        Close(dialog);
        break;
    default: break;
    }
}

}  // namespace

std::string AlarmStateText(int alarm) {
    return "Alarm " + std::to_string(alarm) + (Settings.aAlarm[alarm].fAlarm != 0 ? ": on" : ": off");
}

void OpenAlarmDialog(WindowHandle& owner) {
    DialogBoxParam(kAlarmDialog, &owner, AlarmDialog, 0);
    // Also when the dialog went without OK or CANCEL (the program ending).
    openDialog = nullptr;
}

void AlarmSwitchedElsewhere(int alarm) {
    if (!openDialog) return;
    if (alarm == editedAlarm) {
        savedAlarm.fAlarm = Settings.aAlarm[alarm].fAlarm;
        openDialog->CheckItem(IDC_ALARM_ON, Settings.aAlarm[alarm].fAlarm != 0);
        openDialog->CheckItem(IDC_ALARM_OFF, Settings.aAlarm[alarm].fAlarm == 0);
    }
    ShowAlarmState(*openDialog, alarm);
}

LRESULT AlarmDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM) {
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

void LoadAlarmControls(Dialog& dialog) {
    AlarmSlot& alarm = EditedAlarm();
    dialog.CheckItem(IDC_ALARM_ON, alarm.fAlarm != 0);
    dialog.CheckItem(IDC_ALARM_OFF, alarm.fAlarm == 0);
    // Truncating, as the stored hour stands: a damaged -1 shows 4294967295, to be refused.
    SetDlgItemInt(dialog, IDC_ALARM_HOUR, twelveHour ? alarm.nAlarmHour % 12 : alarm.nAlarmHour, false);
    SetDlgItemInt(dialog, IDC_ALARM_MIN, alarm.nAlarmMin, false);
    for (int day = 0; day < 7; ++day) dialog.CheckItem(IDC_ALARM_SUNDAY + day, AlarmWeekday(alarm, day) != 0);
    SetDlgItemText(dialog, IDC_ALARM_FILE, alarm.szAlarmFile);
    SetDlgItemText(dialog, IDC_ALARM_MESSAGE, alarm.szAlarmMessage);
    // Shown in either form; only the 12-hour form lets the user change it.
    const bool pm = alarm.nAlarmHour / 12 != 0;
    dialog.CheckItem(IDC_ALARM_AM, !pm);
    dialog.CheckItem(IDC_ALARM_PM, pm);
}

bool CommitAlarmEdits(Dialog& dialog) {
    // Read unsigned, compared signed: 2147483648 and more count as negative.
    const std::int32_t hour = GetDlgItemInt(dialog, IDC_ALARM_HOUR, false);
    const std::int32_t minute = GetDlgItemInt(dialog, IDC_ALARM_MIN, false);
    const std::int32_t lastHour = twelveHour ? 11 : 23;
    if (hour < 0 || hour > lastHour || minute < 0 || minute > 59) {
        TheModal().MessageBox(&dialog, twelveHour ? kAlarmRange12 : kAlarmRange24, "Zentil", MessageIcon::Warning);
        return false;
    }
    AlarmSlot& alarm = EditedAlarm();
    alarm.nAlarmHour = twelveHour && dialog.IsItemChecked(IDC_ALARM_PM) ? hour + 12 : hour;
    alarm.nAlarmMin = minute;
    for (int day = 0; day < 7; ++day) AlarmWeekday(alarm, day) = dialog.IsItemChecked(IDC_ALARM_SUNDAY + day) ? 1 : 0;
    GetDlgItemText(dialog, IDC_ALARM_FILE, alarm.szAlarmFile);
    GetDlgItemText(dialog, IDC_ALARM_MESSAGE, alarm.szAlarmMessage);
    return true;
}
