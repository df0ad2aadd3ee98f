/*
 * Runs the dialog that edits the clock's hands and dial directly in the global Settings. Opening
 * takes a snapshot and fills the controls; after that each command or spinner step changes
 * Settings and repaints the owner window. OK therefore only closes, while CANCEL restores the
 * snapshot first.
 */
#include "dialogs/analog_clock_dialog.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "config/settings.h"
#include "dialogs/font_dialog.h"
#include "face/hands.h"
#include "res/dialog_templates.h"

SettingsSnapshot AnalogSnapshot({{"Hand"}, {"Dial"}});

namespace {

enum : int { IDC_POINT = 1158, IDC_NUMBER = 1159, IDC_FONT = 1161 };
constexpr int kHandStyleIds[4] = {1116, 1117, 1118, 1119};

// The nine number fields in the order they are applied, each with its spinner.
struct NumberField {
    int field;
    int upDown;
    std::int32_t SettingsRecord::*setting;
    int lowest;
};
// The lowest value limits the spinner; the second hand's width and both dial sizes may go down to
// 0.
constexpr NumberField kFields[] = {
    {1120, 1133, &SettingsRecord::nBossLength, 1}, {1121, 1122, &SettingsRecord::nHourLength, 1},
    {1123, 1124, &SettingsRecord::nHourWidth, 1},  {1125, 1126, &SettingsRecord::nMinLength, 1},
    {1127, 1128, &SettingsRecord::nMinWidth, 1},   {1129, 1130, &SettingsRecord::nSecLength, 1},
    {1131, 1132, &SettingsRecord::nSecWidth, 0},   {1134, 1135, &SettingsRecord::nDialSize, 0},
    {1136, 1137, &SettingsRecord::nPointSize, 0},
};
constexpr int kHighest = 100;  // the face's nominal radius

// While the opening fills the fields, their change notices apply nothing.
bool filling = false;

void RepaintClock(Dialog& dialog) { dialog.GetOwner()->InvalidateRect(); }

void OnInit(Dialog& dialog) {
    // Must precede any change, since CANCEL returns to exactly this state.
    AnalogSnapshot.Take();
    for (int style = 0; style < 4; ++style) dialog.CheckItem(kHandStyleIds[style], Settings.nHandStyle == style);
    dialog.CheckItem(IDC_POINT, Settings.nDialStyle == 0);
    dialog.CheckItem(IDC_NUMBER, Settings.nDialStyle == 1);
    // Setting a position changes the field's text and can send a notice. ApplyFields reads all
    // nine fields, so an early notice would overwrite settings whose fields are not filled yet.
    filling = true;
    for (const NumberField& f : kFields) {
        dialog.SetUpDownRange(f.upDown, f.lowest, kHighest);
        dialog.SetUpDownPos(f.upDown, Settings.*f.setting);
    }
    filling = false;
    RepaintClock(dialog);
}

void ApplyFields(Dialog& dialog) {
    for (const NumberField& f : kFields) {
        char text[256];
        GetDlgItemText(dialog, f.field, text);
        Settings.*f.setting = DecimalFieldValue(text);
    }
    // Runs after the loop, once all nine settings have their new values; CANCEL likewise calls it
    // after restoring.
    BuildSecondTips();
    RepaintClock(dialog);
}

void OnCommand(Dialog& dialog, WPARAM command) {
    for (int style = 0; style < 4; ++style) {
        if (command != static_cast<WPARAM>(kHandStyleIds[style])) continue;
        Settings.nHandStyle = style;
        RepaintClock(dialog);
        return;
    }
    switch (command) {
    case IDC_POINT:
    case IDC_NUMBER:
        Settings.nDialStyle = command == IDC_POINT ? 0 : 1;
        RepaintClock(dialog);
        break;
    // lfDial belongs to the Font section, outside AnalogSnapshot, so CANCEL here does not undo a
    // font chosen there.
    case IDC_FONT: OpenFontDialog(*dialog.GetOwner(), Settings.lfDial); break;
    case IDOK: dialog.EndDialog(0); break;
    case IDCANCEL:
        AnalogSnapshot.Restore();
        BuildSecondTips();
        dialog.EndDialog(0);
        RepaintClock(dialog);
        break;
    default:
        // Typing in a field and everything else: the fields as they stand.
        if (!filling) ApplyFields(dialog);
        break;
    }
}

}  // namespace

void OpenAnalogClockDialog(WindowHandle& clock) { DialogBoxParam(kAnalogClockDialog, &clock, AnalogClockDialog, 0); }

LRESULT AnalogClockDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        OnInit(dialog);
        return 1;
    case WM_COMMAND:
        OnCommand(dialog, wParam);
        return 1;
    case WM_VSCROLL:  // a spinner's step
        ApplyFields(dialog);
        return 1;
    default: return 0;
    }
}

std::int32_t DecimalFieldValue(const char* text) {
    // Converts in 64 bits, where strtoll itself stops at the ends, and clamps afterwards:
    // "3000000000" gives 2147483647, "12abc" gives 12.
    const long long value = std::strtoll(text, nullptr, 10);
    return static_cast<std::int32_t>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
