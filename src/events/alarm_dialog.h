// The Alarm dialog (template 106): the ten weekly alarms, one shown at a
// time. The switch acts at once; hour, minute, weekdays, file and message are
// committed on OK and when the user moves to another alarm.
#pragma once

#include <string>

#include "platform/dialog/dialog.h"

// Control IDs the procedure uses.
enum : int {
    IDC_ALARM_ON = 1035,
    IDC_ALARM_OFF = 1036,
    IDC_ALARM_HOUR = 1027,
    IDC_ALARM_MIN = 1028,
    IDC_ALARM_AMPM = 1114,  // the group box
    IDC_ALARM_AM = 1111,
    IDC_ALARM_PM = 1112,
    IDC_ALARM_SUNDAY = 1020,  // 1020 + weekday, Sunday first
    IDC_ALARM_FILE = 1029,
    IDC_ALARM_BROWSE = 1037,
    IDC_ALARM_TEST = 1038,
    IDC_ALARM_MESSAGE = 1055,
    IDC_ALARM_BUTTON0 = 1070,     // 1070 + alarm
    IDC_ALARM_INDICATOR0 = 1085,  // 1085 + alarm
};

// The refusals of an hour or minute out of range, on the 24-hour and on the 12-hour clock.
inline constexpr const char* kAlarmRange24 = "Hour must be 0 - 23.\nMin must be 0 - 59.";
inline constexpr const char* kAlarmRange12 = "Hour must be 0 - 11.\nMin must be 0 - 59.";

// What alarm i's indicator colour shows, in words: "Alarm 0: on", "Alarm 0: off".
std::string AlarmStateText(int alarm);

// An alarm switched from outside (the bus): an open dialog shows it at once,
// and its CANCEL keeps it.
void AlarmSwitchedElsewhere(int alarm);

// Opens the dialog owned by owner on alarm nAlarmShown and returns when it is closed.
void OpenAlarmDialog(WindowHandle& owner);

LRESULT AlarmDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam);
// The edited alarm into the controls: switch, hour, minute, weekdays, file,
// message, and AM or PM.
void LoadAlarmControls(Dialog& dialog);
// Checks hour and minute and, when they are in range, stores the controls
// into the edited alarm (its switch aside, which a click stores); otherwise
// shows the refusal, owned by the dialog, and stores nothing.
bool CommitAlarmEdits(Dialog& dialog);
