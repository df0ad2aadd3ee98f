// Dialog 116, "STYLE": what the clock shows and how its window behaves.
#include "platform/messages.h"
#include "res/dialog_templates.h"

namespace {

// Check boxes and radio buttons take this too, so Tab stops at each of them and not once for a
// set.
constexpr unsigned kButton = kTabStop;
constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(124, 179, 40, 14), kButton | kDefaultButton},
    {IDCANCEL, ControlKind::PushButton, "&CANCEL", DialogUnits(165, 179, 40, 14), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "Digital Clock", DialogUnits(6, 7, 122, 110), 0},
    {1124, ControlKind::CheckBox, "&Date", DialogUnits(14, 20, 30, 11), kButton},
    {1135, ControlKind::PushButton, "Deta&il...", DialogUnits(84, 19, 37, 13), kButton, "DATE"},
    {1125, ControlKind::CheckBox, "&Time", DialogUnits(14, 57, 30, 11), kButton},
    {1103, ControlKind::CheckBox, "S&ec", DialogUnits(51, 57, 30, 11), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "&Hour", DialogUnits(84, 41, 37, 42), 0},
    {1104, ControlKind::RadioButton, "24H", DialogUnits(90, 53, 26, 11), kButton},
    {1105, ControlKind::RadioButton, "12H", DialogUnits(90, 67, 26, 11), kButton},
    {1161, ControlKind::PushButton, "&Font...", DialogUnits(14, 95, 37, 13), kButton, "FONT"},
    {IDC_STATIC, ControlKind::GroupBox, "Analog Clock", DialogUnits(6, 126, 122, 43), 0},
    {1123, ControlKind::CheckBox, "Ti&me", DialogUnits(14, 146, 30, 11), kButton},
    {1102, ControlKind::CheckBox, "&Sec", DialogUnits(51, 146, 30, 11), kButton},
    {1136, ControlKind::PushButton, "Detai&l...", DialogUnits(84, 144, 37, 13), kButton, "ANALOG CLOCK"},
    {IDC_STATIC, ControlKind::GroupBox, "Window", DialogUnits(136, 7, 69, 97), 0},
    {IDC_STATIC, ControlKind::GroupBox, "Esca&pe", DialogUnits(143, 17, 55, 53), 0},
    {1106, ControlKind::RadioButton, "Vertical", DialogUnits(148, 28, 38, 10), kButton},
    {1108, ControlKind::RadioButton, "Horizontal", DialogUnits(148, 41, 45, 11), kButton},
    {1109, ControlKind::RadioButton, "OFF", DialogUnits(148, 55, 26, 10), kButton},
    {1107, ControlKind::CheckBox, "&Always on Top", DialogUnits(143, 75, 59, 10), kButton | kGroupStart | kMultiLine},
    {1160, ControlKind::CheckBox, "&Round Window", DialogUnits(143, 90, 59, 10), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "Ico&n (Next start)", DialogUnits(136, 112, 69, 57), 0},
    {1155, ControlKind::RadioButton, "Task Bar", DialogUnits(148, 125, 40, 11), kButton},
    {1156, ControlKind::RadioButton, "Task Tray", DialogUnits(148, 140, 42, 10), kButton},
    {1157, ControlKind::RadioButton, "Hide", DialogUnits(148, 154, 27, 11), kButton},
};

}  // namespace

// CANCEL ends at 165 + 40 = 205 across, level with the Window and Icon boxes (136 + 69), and at
// 179 + 14 = 193 down, which leaves margins of 8 and 7 units.
const DialogTemplate kStyleDialog = {116, "STYLE", 213, 200, kDialogFontFace, kDialogFontPoints, kControls};
