// Dialog 104, "FONT": typeface, size, bold and italic of one font record.
#include "platform/messages.h"
#include "res/dialog_templates.h"

namespace {

// Each group box stands directly before the controls it frames, because its mnemonic leads to what
// follows it; keep that order when adding rows. The name edit 1044 is no tab stop while the list
// 1041 below it is, so Tab goes to the list. The up-down 1081 starts at x 158, just right of the
// size edit, which ends at 133 + 24 = 157.
constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(127, 106, 46, 14), kTabStop | kDefaultButton},
    {IDCANCEL, ControlKind::PushButton, "&CANCEL", DialogUnits(127, 123, 46, 14), kTabStop},
    {IDC_STATIC, ControlKind::GroupBox, "&Face Name", DialogUnits(7, 6, 113, 131), 0},
    {1044, ControlKind::Edit, "", DialogUnits(13, 18, 100, 12), kAutoHScroll},
    {1041, ControlKind::ListBox, "", DialogUnits(13, 32, 100, 99), kTabStop | kSorted},
    {IDC_STATIC, ControlKind::GroupBox, "&Size", DialogUnits(127, 6, 46, 49), 0},
    {1047, ControlKind::Edit, "", DialogUnits(133, 18, 24, 12), kTabStop | kDigitsOnly | kAlignRight},
    {1081, ControlKind::UpDown, "", DialogUnits(158, 14, 11, 20), 0},
    {3, ControlKind::PushButton, "&Apply", DialogUnits(133, 38, 36, 13), kTabStop},
    {IDC_STATIC, ControlKind::GroupBox, "S&tyle", DialogUnits(127, 60, 46, 40), 0},
    {1048, ControlKind::CheckBox, "&Bold", DialogUnits(137, 71, 28, 9), kTabStop},
    {1049, ControlKind::CheckBox, "&Italic", DialogUnits(137, 84, 28, 9), kTabStop},
};

}  // namespace

// The size leaves a margin around the outermost controls: the right column ends at 127 + 46 = 173
// of 181, the face box at 6 + 131 = 137 of 144.
const DialogTemplate kFontDialog = {104, "FONT", 181, 144, kDialogFontFace, kDialogFontPoints, kControls};
