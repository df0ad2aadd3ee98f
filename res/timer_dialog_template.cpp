// Dialog 101, "TIMER": the five countdown timers.
#include "platform/messages.h"
#include "res/dialog_templates.h"

namespace {

// The buttons and boxes are tab stops, the group boxes and indicators are
// not; each group box begins a group by its kind.
constexpr unsigned kButton = kTabStop;
// The indicators sit above the number buttons in the same 16-unit steps: number 2 has its button
// at 11 + 2 * 16 = 43 and its indicator at 14 + 2 * 16 = 46. The buttons' identifiers run in
// order, 1140 to 1144, but the indicators' do not: from left to right they are 1096, 1097, 1095,
// 1098, 1099, so they cannot be reached as a base plus the timer number. START is the default
// button here, not OK. Identifiers count only within their dialog: 1001 is the minutes edit here
// and a file edit in SIGNAL, and 9 is STOP here and a browse button there.
constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(132, 10, 44, 13), kButton},
    {IDCANCEL, ControlKind::PushButton, "&CANCEL", DialogUnits(132, 24, 44, 13), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "Timer &Number", DialogUnits(7, 7, 86, 31), 0},
    {1096, ControlKind::Indicator, "", DialogUnits(14, 16, 7, 3), 0},
    {1097, ControlKind::Indicator, "", DialogUnits(30, 16, 7, 3), 0},
    {1095, ControlKind::Indicator, "", DialogUnits(46, 16, 7, 3), 0},
    {1098, ControlKind::Indicator, "", DialogUnits(62, 16, 7, 3), 0},
    {1099, ControlKind::Indicator, "", DialogUnits(78, 16, 7, 3), 0},
    {1140, ControlKind::RadioPushButton, "&0", DialogUnits(11, 21, 14, 12), kButton},
    {1141, ControlKind::RadioPushButton, "&1", DialogUnits(27, 21, 14, 12), kButton},
    {1142, ControlKind::RadioPushButton, "&2", DialogUnits(43, 21, 14, 12), kButton},
    {1143, ControlKind::RadioPushButton, "&3", DialogUnits(59, 21, 14, 12), kButton},
    {1144, ControlKind::RadioPushButton, "&4", DialogUnits(75, 21, 14, 12), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "&Min", DialogUnits(7, 42, 36, 29), 0},
    {1001, ControlKind::Edit, "", DialogUnits(13, 52, 23, 12), kTabStop | kDigitsOnly | kAlignRight},
    {IDC_STATIC, ControlKind::GroupBox, "Action", DialogUnits(48, 42, 128, 29), 0},
    {10, ControlKind::PushButton, "&START", DialogUnits(54, 51, 79, 14), kButton | kDefaultButton},
    {9, ControlKind::PushButton, "STO&P", DialogUnits(137, 51, 32, 14), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "M&essage", DialogUnits(7, 74, 169, 29), 0},
    {1055, ControlKind::Edit, "", DialogUnits(11, 84, 160, 12), kTabStop | kAutoHScroll},
    {IDC_STATIC, ControlKind::GroupBox, "&Wave File", DialogUnits(7, 106, 169, 35), 0},
    {1000, ControlKind::Edit, "", DialogUnits(11, 115, 122, 20), kTabStop | kMultiLine},
    {8, ControlKind::PushButton, "&Browse...", DialogUnits(137, 113, 34, 12), kButton},
    {7, ControlKind::PushButton, "&Test", DialogUnits(137, 126, 34, 12), kButton},
};

}  // namespace

// The group boxes end at 7 + 169 = 176 across, 7 units short of the width; the lowest ends at 106
// + 35 = 141 of 156.
const DialogTemplate kTimerDialog = {101, "TIMER", 183, 156, kDialogFontFace, kDialogFontPoints, kControls};
