// Dialog 102, "SIGNAL": the full-hour and the half-hour time signal.
#include "platform/messages.h"
#include "res/dialog_templates.h"

namespace {

constexpr unsigned kButton = kTabStop;
// A label may wrap unless it is kept to one line, as "&Wave" and "W&ave" are.
// The radio buttons are no tab stops: a pair is entered by its group box's
// mnemonic and worked with the arrows. Each pair is one group, so checking
// one unchecks the other.
constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(240, 50, 50, 15), kButton | kDefaultButton},
    {IDCANCEL, ControlKind::PushButton, "&CANCEL", DialogUnits(240, 67, 50, 15), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "&00 Min Signal", DialogUnits(7, 6, 283, 36), 0},
    {1003, ControlKind::RadioButton, "ON", DialogUnits(10, 18, 22, 9), 0},
    {1004, ControlKind::RadioButton, "OFF", DialogUnits(10, 28, 25, 9), 0},
    {IDC_STATIC, ControlKind::Label, "&Wave", DialogUnits(42, 17, 16, 9), kGroupStart},
    {IDC_STATIC, ControlKind::Label, "File", DialogUnits(43, 26, 16, 9), kMultiLine},
    {1005, ControlKind::Edit, "", DialogUnits(60, 16, 125, 21), kTabStop | kMultiLine},
    {1008, ControlKind::PushButton, "&Browse...", DialogUnits(189, 13, 35, 13), kButton | kGroupStart},
    {1009, ControlKind::PushButton, "&Test", DialogUnits(189, 27, 35, 12), kButton},
    {1002, ControlKind::CheckBox, "&Hour Repeat", DialogUnits(232, 16, 54, 8), kButton | kMultiLine},
    {IDC_STATIC, ControlKind::Label, "&Sec Interval", DialogUnits(232, 28, 43, 8), kGroupStart | kMultiLine},
    {1115, ControlKind::Edit, "", DialogUnits(274, 26, 10, 12), kTabStop | kDigitsOnly | kAlignCenter},
    {IDC_STATIC, ControlKind::GroupBox, "&30 Min Signal", DialogUnits(7, 46, 226, 36), 0},
    {1006, ControlKind::RadioButton, "ON", DialogUnits(10, 57, 22, 9), 0},
    {1007, ControlKind::RadioButton, "OFF", DialogUnits(10, 68, 25, 9), 0},
    {IDC_STATIC, ControlKind::Label, "W&ave", DialogUnits(42, 57, 16, 9), kGroupStart},
    {IDC_STATIC, ControlKind::Label, "File", DialogUnits(43, 66, 16, 9), kMultiLine},
    {1001, ControlKind::Edit, "", DialogUnits(60, 56, 125, 21), kTabStop | kMultiLine},
    {9, ControlKind::PushButton, "B&rowse...", DialogUnits(189, 53, 35, 13), kButton | kGroupStart},
    {1010, ControlKind::PushButton, "T&est", DialogUnits(189, 67, 35, 12), kButton},
};

}  // namespace

const DialogTemplate kSignalDialog = {102, "SIGNAL", 297, 89, kDialogFontFace, kDialogFontPoints, kControls};
