// Dialog 107, "COLOR": the five colours, set by component or in the colour chooser.
#include "platform/messages.h"
#include "res/dialog_templates.h"

namespace {

// Shows a component's value without letting the user type it. It has no tab stop, so Tab goes from
// one scroll bar straight to the next.
constexpr unsigned kValueBox = kReadOnly | kAlignRight;
// The five radio buttons follow the Object box without a break, which makes them one group with
// one choice. Red, green and blue run in parallel: bars 1066 to 1068 go with value boxes 1121 to
// 1123.
constexpr ControlTemplate kControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Ob&ject", DialogUnits(7, 7, 70, 75), 0},
    {1027, ControlKind::RadioButton, "&Hour Hand", DialogUnits(15, 19, 57, 11), kTabStop},
    {1028, ControlKind::RadioButton, "&Min Hand", DialogUnits(15, 31, 57, 11), kTabStop},
    {1062, ControlKind::RadioButton, "&Dial", DialogUnits(15, 43, 57, 11), kTabStop},
    {1061, ControlKind::RadioButton, "Di&gital Clock", DialogUnits(15, 54, 57, 11), kTabStop},
    {1063, ControlKind::RadioButton, "Bac&k", DialogUnits(15, 66, 57, 11), kTabStop},
    {IDC_STATIC, ControlKind::GroupBox, "&Ajust", DialogUnits(83, 7, 170, 57), 0},
    {IDC_STATIC, ControlKind::Label, "&Red", DialogUnits(89, 20, 30, 8), kGroupStart},
    {1066, ControlKind::HScrollBar, "", DialogUnits(123, 20, 100, 9), kTabStop},
    {1121, ControlKind::Edit, "", DialogUnits(227, 18, 20, 12), kValueBox},
    {IDC_STATIC, ControlKind::Label, "&Green", DialogUnits(89, 33, 30, 8), kGroupStart},
    {1067, ControlKind::HScrollBar, "", DialogUnits(123, 33, 100, 9), kTabStop},
    {1122, ControlKind::Edit, "", DialogUnits(227, 31, 20, 12), kValueBox},
    {IDC_STATIC, ControlKind::Label, "&Blue", DialogUnits(89, 47, 30, 8), kGroupStart},
    {1068, ControlKind::HScrollBar, "", DialogUnits(123, 46, 100, 9), kTabStop},
    {1123, ControlKind::Edit, "", DialogUnits(227, 44, 20, 12), kValueBox},
    {1124, ControlKind::PushButton, "Color &Setting", DialogUnits(84, 68, 60, 14), kTabStop},
    {IDCANCEL, ControlKind::PushButton, "&CANCEL", DialogUnits(214, 68, 40, 14), kTabStop},
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(172, 68, 40, 14), kTabStop | kDefaultButton},
};

}  // namespace

// The drag benchmark recognises the open dialog by this caption and finds the red bar by id, then
// uses its index in the list to get the widget, so the list order must match the created controls.
const DialogTemplate kColorDialog = {107, "COLOR", 261, 91, kDialogFontFace, kDialogFontPoints, kControls};
