// Dialog 120, "DATE": the parts, separators and forms of the date line.
#include "platform/messages.h"
#include "res/dialog_templates.h"

namespace {

// Serves the push buttons and all the radio buttons; the separator and year boxes name the tab
// stop themselves.
constexpr unsigned kButton = kTabStop;
// Each numbered column is one radio group, begun by its box, so the choices in one column do not
// affect another. The first column has no "(nothing)": a date line begins with some part, while
// the second and third can be left out. The ids are not in step with the layout. The first column
// is 1132, 1141, 1142 and 1143, and the span between them also holds the separator box 1133, the
// second column's "(nothing)" 1134 and the Day format buttons 1135 and 1137. Name the ids of a
// group one by one instead of looping from first to last.
constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(108, 209, 36, 14), kButton | kDefaultButton},
    {IDCANCEL, ControlKind::PushButton, "&CANCEL", DialogUnits(150, 209, 36, 14), kButton},
    {3, ControlKind::PushButton, "&APPLY", DialogUnits(192, 209, 36, 14), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "Order", DialogUnits(7, 10, 221, 98), 0},
    {IDC_STATIC, ControlKind::GroupBox, "&1", DialogUnits(15, 19, 52, 80), 0},
    {1132, ControlKind::RadioButton, "Year", DialogUnits(21, 31, 29, 11), kButton},
    {1141, ControlKind::RadioButton, "Month", DialogUnits(21, 43, 34, 11), kButton},
    {1142, ControlKind::RadioButton, "Day", DialogUnits(21, 55, 25, 11), kButton},
    {1143, ControlKind::RadioButton, "Week", DialogUnits(21, 67, 30, 11), kButton},
    {IDC_STATIC, ControlKind::Label, "&Sepa", DialogUnits(70, 43, 18, 9), 0},
    {1133, ControlKind::Edit, "", DialogUnits(70, 53, 17, 12), kTabStop},
    {IDC_STATIC, ControlKind::Label, "rater", DialogUnits(71, 66, 17, 11), 0},
    {IDC_STATIC, ControlKind::GroupBox, "&2", DialogUnits(91, 19, 52, 80), 0},
    {1144, ControlKind::RadioButton, "Year", DialogUnits(97, 31, 29, 11), kButton},
    {1145, ControlKind::RadioButton, "Month", DialogUnits(97, 43, 34, 11), kButton},
    {1146, ControlKind::RadioButton, "Day", DialogUnits(97, 55, 25, 11), kButton},
    {1147, ControlKind::RadioButton, "Week", DialogUnits(97, 67, 30, 11), kButton},
    {1134, ControlKind::RadioButton, "(nothing)", DialogUnits(97, 79, 39, 13), kButton},
    {IDC_STATIC, ControlKind::Label, "S&epa", DialogUnits(147, 43, 18, 8), 0},
    {1152, ControlKind::Edit, "", DialogUnits(147, 53, 17, 12), kTabStop},
    {IDC_STATIC, ControlKind::Label, "rater", DialogUnits(148, 66, 17, 9), 0},
    {IDC_STATIC, ControlKind::GroupBox, "&3", DialogUnits(168, 20, 52, 80), 0},
    {1148, ControlKind::RadioButton, "Year", DialogUnits(175, 31, 29, 11), kButton},
    {1149, ControlKind::RadioButton, "Month", DialogUnits(175, 43, 34, 11), kButton},
    {1150, ControlKind::RadioButton, "Day", DialogUnits(175, 55, 25, 11), kButton},
    {1151, ControlKind::RadioButton, "Week", DialogUnits(175, 67, 30, 11), kButton},
    {1153, ControlKind::RadioButton, "(nothing)", DialogUnits(175, 79, 39, 13), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "Format", DialogUnits(7, 117, 221, 82), 0},
    {IDC_STATIC, ControlKind::GroupBox, "&Year", DialogUnits(15, 127, 76, 66), 0},
    {1125, ControlKind::RadioButton, "Western", DialogUnits(20, 139, 41, 11), kButton},
    {1127, ControlKind::RadioButton, "Japanese", DialogUnits(20, 151, 43, 9), kButton},
    {IDC_STATIC, ControlKind::Label, "&Initial:", DialogUnits(48, 163, 20, 9), 0},
    {1154, ControlKind::Edit, "", DialogUnits(69, 161, 17, 12), kTabStop | kAutoHScroll},
    {IDC_STATIC, ControlKind::Label, "&Constant:", DialogUnits(35, 177, 32, 10), 0},
    {1136, ControlKind::Edit, "", DialogUnits(69, 176, 17, 12), kTabStop | kAutoHScroll},
    {IDC_STATIC, ControlKind::GroupBox, "&Month", DialogUnits(99, 127, 35, 52), 0},
    {1130, ControlKind::RadioButton, "1", DialogUnits(105, 139, 22, 9), kButton},
    {1128, ControlKind::RadioButton, "01", DialogUnits(105, 150, 21, 11), kButton},
    {1131, ControlKind::RadioButton, "Jan", DialogUnits(105, 161, 27, 9), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "&Day", DialogUnits(141, 127, 35, 52), 0},
    {1137, ControlKind::RadioButton, "1", DialogUnits(147, 139, 17, 9), kButton},
    {1135, ControlKind::RadioButton, "01", DialogUnits(147, 150, 21, 11), kButton},
    {IDC_STATIC, ControlKind::GroupBox, "&Week", DialogUnits(184, 127, 35, 52), 0},
    {1138, ControlKind::RadioButton, "Su", DialogUnits(190, 150, 24, 11), kButton},
    {1140, ControlKind::RadioButton, "Sun", DialogUnits(190, 161, 25, 9), kButton},
};

}  // namespace

// The width fits the Order and Format boxes, 7 + 221 = 228 plus a margin of 7, and the height fits
// the button row, 209 + 14 = 223 plus 7. The three buttons stand at the bottom but come first in
// the list, so they also come first in tab order. APPLY uses the bare id 3, next to IDOK and
// IDCANCEL, and the code that handles this dialog's commands has to use the same number.
const DialogTemplate kDateDialog = {120, "DATE", 235, 230, kDialogFontFace, kDialogFontPoints, kControls};
