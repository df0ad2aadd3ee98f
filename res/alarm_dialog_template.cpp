// Dialog 106, "ALARM": the ten weekly alarms, one shown at a time.
#include "platform/messages.h"
#include "res/dialog_templates.h"

namespace {

// Used for push buttons, radio buttons and check boxes alike: the ControlKind tells them apart,
// and this flag only lets the Tab key stop there. OK adds the default-button flag to it; Browse
// and Test add a group start.
constexpr unsigned kButton = kTabStop;
// For the hour and minute boxes. It keeps letters out but sets no range, so 99 can still be typed
// and the limits have to be checked by whoever reads the field. The sound file and message boxes
// leave out the digits flag because they take free text.
constexpr unsigned kNumberBox = kTabStop | kDigitsOnly | kAlignRight | kAutoHScroll;
// Labels may wrap, as a plain label does. Every group box begins a group; so do the labels, the indicators and Browse
// and Test, marked below.
constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(134, 45, 42, 14), kButton | kDefaultButton},
    {IDCANCEL, ControlKind::PushButton, "&CANCEL", DialogUnits(134, 61, 42, 14), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "Alarm &Number", DialogUnits(7, 7, 169, 30), 0},
    {1085, ControlKind::Indicator, "", DialogUnits(14, 16, 7, 3), kGroupStart},
    {1086, ControlKind::Indicator, "", DialogUnits(30, 16, 7, 3), kGroupStart},
    {1087, ControlKind::Indicator, "", DialogUnits(46, 16, 7, 3), kGroupStart},
    {1088, ControlKind::Indicator, "", DialogUnits(62, 16, 7, 3), kGroupStart},
    {1089, ControlKind::Indicator, "", DialogUnits(78, 16, 7, 3), kGroupStart},
    {1090, ControlKind::Indicator, "", DialogUnits(98, 16, 7, 3), kGroupStart},
    {1091, ControlKind::Indicator, "", DialogUnits(114, 16, 7, 3), kGroupStart},
    {1092, ControlKind::Indicator, "", DialogUnits(130, 16, 7, 3), kGroupStart},
    {1093, ControlKind::Indicator, "", DialogUnits(146, 16, 7, 3), kGroupStart},
    {1094, ControlKind::Indicator, "", DialogUnits(162, 16, 7, 3), kGroupStart},
    {1070, ControlKind::RadioPushButton, "&0", DialogUnits(11, 21, 14, 12), kButton},
    {1071, ControlKind::RadioPushButton, "&1", DialogUnits(27, 21, 14, 12), kButton},
    {1072, ControlKind::RadioPushButton, "&2", DialogUnits(43, 21, 14, 12), kButton},
    {1073, ControlKind::RadioPushButton, "&3", DialogUnits(59, 21, 14, 12), kButton},
    {1074, ControlKind::RadioPushButton, "&4", DialogUnits(75, 21, 14, 12), kButton},
    {1075, ControlKind::RadioPushButton, "&5", DialogUnits(94, 21, 14, 12), kButton},
    {1076, ControlKind::RadioPushButton, "&6", DialogUnits(110, 21, 14, 12), kButton},
    {1077, ControlKind::RadioPushButton, "&7", DialogUnits(126, 21, 14, 12), kButton},
    {1078, ControlKind::RadioPushButton, "&8", DialogUnits(142, 21, 14, 12), kButton},
    {1079, ControlKind::RadioPushButton, "&9", DialogUnits(158, 21, 14, 12), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "&Switch", DialogUnits(7, 42, 36, 32), 0},
    {1035, ControlKind::RadioButton, "ON", DialogUnits(12, 51, 22, 11), kButton},
    {1036, ControlKind::RadioButton, "OFF", DialogUnits(12, 61, 25, 11), kButton},
    {IDC_STATIC, ControlKind::Label, "&Hour", DialogUnits(50, 47, 15, 10), kGroupStart | kMultiLine},
    {1027, ControlKind::Edit, "", DialogUnits(49, 58, 16, 12), kNumberBox},
    {IDC_STATIC, ControlKind::Label, ":", DialogUnits(65, 59, 8, 10), kGroupStart | kAlignCenter | kMultiLine},
    {IDC_STATIC, ControlKind::Label, "&Min", DialogUnits(75, 47, 13, 9), kGroupStart | kMultiLine},
    {1028, ControlKind::Edit, "", DialogUnits(73, 58, 16, 12), kNumberBox},
    {1114, ControlKind::GroupBox, "&AM/PM", DialogUnits(95, 42, 34, 32), 0},
    {1111, ControlKind::RadioButton, "AM", DialogUnits(99, 52, 23, 8), kButton},
    {1112, ControlKind::RadioButton, "PM", DialogUnits(99, 62, 23, 8), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "&Week", DialogUnits(7, 78, 169, 27), 0},
    {1020, ControlKind::CheckBox, "Su", DialogUnits(16, 89, 21, 10), kButton},
    {1021, ControlKind::CheckBox, "Mo", DialogUnits(39, 89, 22, 10), kButton},
    {1022, ControlKind::CheckBox, "Tu", DialogUnits(63, 89, 20, 10), kButton},
    {1023, ControlKind::CheckBox, "We", DialogUnits(86, 89, 22, 10), kButton},
    {1024, ControlKind::CheckBox, "Th", DialogUnits(108, 89, 21, 10), kButton},
    {1025, ControlKind::CheckBox, "Fr", DialogUnits(130, 89, 19, 10), kButton},
    {1026, ControlKind::CheckBox, "Sa", DialogUnits(152, 89, 20, 10), kButton},
    // The message group stands above the sound file group but comes after it in tab order.
    {IDC_STATIC, ControlKind::GroupBox, "Wave &File", DialogUnits(7, 140, 169, 35), 0},
    {1029, ControlKind::Edit, "", DialogUnits(12, 149, 122, 20), kTabStop | kMultiLine},
    {1037, ControlKind::PushButton, "&Browse...", DialogUnits(138, 147, 34, 12), kButton | kGroupStart},
    {1038, ControlKind::PushButton, "&Test", DialogUnits(138, 160, 34, 12), kButton | kGroupStart},
    {IDC_STATIC, ControlKind::GroupBox, "M&essage", DialogUnits(7, 109, 169, 27), 0},
    {1055, ControlKind::Edit, "", DialogUnits(11, 119, 160, 12), kTabStop | kAutoHScroll},
};

}  // namespace

// The size is in dialog units and leaves a margin of 7 at the right and bottom: the group boxes
// end at 7 + 169 = 176 of 183, and the sound file group ends at 140 + 35 = 175 of 182. A control
// that reaches further needs a larger size here. Ids run in step with what they stand for: alarm n
// has button 1070 + n and indicator 1085 + n, so alarm 3 has 1073 and 1088, and the weekdays run
// from 1020 for Sunday to 1026 for Saturday. Keep these runs unbroken when adding controls.
const DialogTemplate kAlarmDialog = {106, "ALARM", 183, 182, kDialogFontFace, kDialogFontPoints, kControls};
