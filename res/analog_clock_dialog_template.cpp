// Dialog 119, "ANALOG CLOCK": hand style and sizes, dial style and sizes.
#include "platform/messages.h"
#include "res/dialog_templates.h"

namespace {

// The radio buttons take this as well as the push buttons, so each hand style and dial style is a
// tab stop of its own, unlike the radio buttons of the signal dialog, which pass 0.
constexpr unsigned kButton = kTabStop;
// Number fields take any text; the spinner beside each steps it.
constexpr unsigned kNumber = kTabStop | kAlignRight | kAutoHScroll;
// Labels and group boxes share IDC_STATIC, so an id cannot tell them apart. A field's spinner has
// the next id, as 1121 and 1122, except for the boss length, where field 1120 goes with spinner
// 1133. Ids hold within one dialog only: 1124 is a spinner here and the Date check box in the
// STYLE dialog. Point and Number lie on the top edge of the two boxes without a caption and stand
// as their titles: Point at 67, 167 on the box that begins at 62, 167. Such a box and its radio
// button have to move together.
constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(86, 228, 40, 14), kButton | kDefaultButton},
    {IDCANCEL, ControlKind::PushButton, "&CANCEL", DialogUnits(128, 228, 40, 14), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "Hand", DialogUnits(7, 7, 161, 144), 0},
    {IDC_STATIC, ControlKind::GroupBox, "&Style", DialogUnits(15, 17, 54, 81), 0},
    {1116, ControlKind::RadioButton, "Bar", DialogUnits(23, 30, 27, 11), kButton},
    {1117, ControlKind::RadioButton, "Triangle", DialogUnits(23, 45, 40, 11), kButton},
    {1118, ControlKind::RadioButton, "Diamond", DialogUnits(23, 60, 39, 11), kButton},
    {1119, ControlKind::RadioButton, "Wedge", DialogUnits(23, 76, 39, 11), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "&Boss Length", DialogUnits(15, 104, 55, 38), 0},
    {1120, ControlKind::Edit, "", DialogUnits(25, 120, 18, 12), kNumber},
    {1133, ControlKind::UpDown, "", DialogUnits(47, 116, 9, 20), kTabStop},
    {IDC_STATIC, ControlKind::GroupBox, "Hour", DialogUnits(77, 17, 83, 38), 0},
    {IDC_STATIC, ControlKind::Label, "&Length", DialogUnits(82, 27, 22, 9), 0},
    {1121, ControlKind::Edit, "", DialogUnits(87, 36, 18, 12), kNumber},
    {1122, ControlKind::UpDown, "", DialogUnits(107, 28, 9, 20), 0},
    {IDC_STATIC, ControlKind::Label, "&Width", DialogUnits(125, 27, 20, 9), 0},
    {1123, ControlKind::Edit, "", DialogUnits(125, 36, 18, 12), kNumber},
    {1124, ControlKind::UpDown, "", DialogUnits(145, 28, 9, 20), kTabStop},
    {IDC_STATIC, ControlKind::GroupBox, "Min", DialogUnits(77, 60, 83, 38), 0},
    {IDC_STATIC, ControlKind::Label, "L&ength", DialogUnits(82, 70, 22, 9), 0},
    {1125, ControlKind::Edit, "", DialogUnits(87, 79, 18, 12), kNumber},
    {1126, ControlKind::UpDown, "", DialogUnits(107, 71, 9, 20), kTabStop},
    {IDC_STATIC, ControlKind::Label, "W&idth", DialogUnits(125, 70, 20, 9), 0},
    {1127, ControlKind::Edit, "", DialogUnits(125, 79, 18, 12), kNumber},
    {1128, ControlKind::UpDown, "", DialogUnits(145, 71, 9, 20), kTabStop},
    {IDC_STATIC, ControlKind::GroupBox, "Sec", DialogUnits(77, 104, 83, 38), 0},
    {IDC_STATIC, ControlKind::Label, "Le&ngth", DialogUnits(82, 114, 22, 9), 0},
    {1129, ControlKind::Edit, "", DialogUnits(87, 124, 18, 12), kNumber},
    {1130, ControlKind::UpDown, "", DialogUnits(107, 116, 9, 20), kTabStop},
    {IDC_STATIC, ControlKind::Label, "Wi&dth", DialogUnits(123, 114, 20, 9), 0},
    {1131, ControlKind::Edit, "", DialogUnits(125, 124, 18, 12), kNumber},
    {1132, ControlKind::UpDown, "", DialogUnits(145, 116, 9, 20), kTabStop},
    {IDC_STATIC, ControlKind::GroupBox, "&Dial", DialogUnits(7, 157, 161, 63), 0},
    {1158, ControlKind::RadioButton, "Point", DialogUnits(67, 167, 33, 10), kButton},
    {1159, ControlKind::RadioButton, "Number", DialogUnits(117, 167, 38, 10), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "S&ize", DialogUnits(15, 167, 42, 44), 0},
    {1134, ControlKind::Edit, "", DialogUnits(20, 187, 18, 12), kNumber},
    {1135, ControlKind::UpDown, "", DialogUnits(42, 183, 9, 20), kTabStop},
    {IDC_STATIC, ControlKind::GroupBox, "", DialogUnits(62, 167, 44, 44), 0},
    {IDC_STATIC, ControlKind::Label, "Si&ze", DialogUnits(69, 181, 20, 9), 0},
    {1136, ControlKind::Edit, "", DialogUnits(70, 191, 18, 12), kNumber},
    {1137, ControlKind::UpDown, "", DialogUnits(91, 183, 9, 20), kTabStop},
    {IDC_STATIC, ControlKind::GroupBox, "", DialogUnits(112, 167, 48, 44), 0},
    {1161, ControlKind::PushButton, "&Font...", DialogUnits(119, 186, 34, 13), kButton, "FONT"},
};

}  // namespace

// The extern declaration in res/dialog_templates.h gives this const external linkage; without that
// include it would be local to this file and no other could link to it. The size is in dialog
// units and leaves a margin after the last controls: CANCEL ends at 128 + 40 = 168 of 174 across
// and at 228 + 14 = 242 of 249 down.
const DialogTemplate kAnalogClockDialog = {119, "ANALOG CLOCK", 174, 249, kDialogFontFace, kDialogFontPoints,
                                           kControls};
