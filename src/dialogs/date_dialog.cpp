/*
 * Runs the dialog that edits the date line's settings directly in the global Settings, with a
 * repaint of the clock showing each step. Opening takes a snapshot and fills the controls from
 * Settings. After that a radio click stores its table value at once, while the text fields are
 * read back only on APPLY and OK. CANCEL writes the snapshot back, so it also undoes an earlier
 * APPLY.
 */
#include "dialogs/date_dialog.h"

#include "config/settings.h"
#include "res/dialog_templates.h"

SettingsSnapshot DateSnapshot({{"Date"}});

namespace {

enum : int {
    IDC_APPLY = 3,
    IDC_SEPARATER12 = 1133,
    IDC_SEPARATER23 = 1152,
    IDC_INITIAL = 1154,
    IDC_CONSTANT = 1136,
    IDC_WESTERN = 1125,
    IDC_JAPANESE = 1127,
};

// One row ties a button to a field and the value it stands for, so the same table serves both
// filling and clicking: 1134 stores 4 in nDateOrder2, and is checked at opening when that field
// holds 4.
struct RadioValue {
    int id;
    std::int32_t SettingsRecord::*setting;
    std::int32_t value;
};
// The first part has no "(nothing)".
constexpr RadioValue kRadios[] = {
    {1132, &SettingsRecord::nDateOrder1, 0},      {1141, &SettingsRecord::nDateOrder1, 1},
    {1142, &SettingsRecord::nDateOrder1, 2},      {1143, &SettingsRecord::nDateOrder1, 3},
    {1144, &SettingsRecord::nDateOrder2, 0},      {1145, &SettingsRecord::nDateOrder2, 1},
    {1146, &SettingsRecord::nDateOrder2, 2},      {1147, &SettingsRecord::nDateOrder2, 3},
    {1134, &SettingsRecord::nDateOrder2, 4},      {1148, &SettingsRecord::nDateOrder3, 0},
    {1149, &SettingsRecord::nDateOrder3, 1},      {1150, &SettingsRecord::nDateOrder3, 2},
    {1151, &SettingsRecord::nDateOrder3, 3},      {1153, &SettingsRecord::nDateOrder3, 4},
    {IDC_WESTERN, &SettingsRecord::nDateFormatYear, 0}, {IDC_JAPANESE, &SettingsRecord::nDateFormatYear, 1},
    {1128, &SettingsRecord::nDateFormatMonth, 0}, {1130, &SettingsRecord::nDateFormatMonth, 1},
    {1131, &SettingsRecord::nDateFormatMonth, 2}, {1135, &SettingsRecord::nDateFormatDay, 0},
    {1137, &SettingsRecord::nDateFormatDay, 1},   {1140, &SettingsRecord::nDateFormatWeek, 0},
    {1138, &SettingsRecord::nDateFormatWeek, 1},
};

// The clock window owns the Style dialog, which owns this one.
void RepaintClock(Dialog& dialog) { dialog.GetOwner()->GetOwner()->InvalidateRect(); }

// Initial and Constant belong to the Japanese year form; greyed, they keep their text.
void EnableEraFields(Dialog& dialog) {
    const bool japanese = Settings.nDateFormatYear == 1;
    dialog.EnableItem(IDC_CONSTANT, japanese);
    dialog.EnableItem(IDC_INITIAL, japanese);
}

void OnInit(Dialog& dialog) {
    // Must come before anything can change Settings, or CANCEL would bring back changed values.
    DateSnapshot.Take();
    // A stored value without a row, such as 7 in nDateOrder1, leaves that whole group unchecked.
    for (const RadioValue& radio : kRadios) dialog.CheckItem(radio.id, Settings.*radio.setting == radio.value);
    SetDlgItemText(dialog, IDC_SEPARATER12, Settings.szDateSeparater12);
    SetDlgItemText(dialog, IDC_SEPARATER23, Settings.szDateSeparater23);
    SetDlgItemInt(dialog, IDC_CONSTANT, Settings.nDateYearDiff, true);
    SetDlgItemText(dialog, IDC_INITIAL, Settings.szDateYearInitialLetter);
    EnableEraFields(dialog);
    RepaintClock(dialog);
}

// Read whether or not the era fields are enabled.
void ApplyTextFields(Dialog& dialog) {
    StoreDlgItemText(dialog, IDC_SEPARATER12, Settings.szDateSeparater12);
    StoreDlgItemText(dialog, IDC_SEPARATER23, Settings.szDateSeparater23);
    Settings.nDateYearDiff = GetDlgItemInt(dialog, IDC_CONSTANT, true);
    StoreDlgItemText(dialog, IDC_INITIAL, Settings.szDateYearInitialLetter);
}

void OnCommand(Dialog& dialog, WPARAM command) {
    // The whole word: a click on a radio, not a field's change.
    for (const RadioValue& radio : kRadios) {
        if (command != static_cast<WPARAM>(radio.id)) continue;
        Settings.*radio.setting = radio.value;
        // The year form is the one radio setting that the enabled state of the era fields depends
        // on.
        if (radio.setting == &SettingsRecord::nDateFormatYear) EnableEraFields(dialog);
        RepaintClock(dialog);
        return;
    }
    switch (command) {
    case IDC_APPLY: ApplyTextFields(dialog); break;
    case IDOK:
        // The fields are read after this call, so the order relies on the controls still existing
        // once EndDialog returns.
        dialog.EndDialog(0);
        ApplyTextFields(dialog);
        break;
    case IDCANCEL:
        dialog.EndDialog(0);
        DateSnapshot.Restore();
        break;
    default: break;  // typing in a field applies nothing
    }
    // Comes after the switch so that the clock is drawn from the applied or restored values.
    RepaintClock(dialog);
}

}  // namespace

// Passing the Style dialog as owner gives RepaintClock the two owner steps it takes to the clock.
void OpenDateDialog(Dialog& style) { DialogBoxParam(kDateDialog, &style, DateDialog, 0); }

LRESULT DateDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        OnInit(dialog);
        return 1;
    case WM_COMMAND:
        OnCommand(dialog, wParam);
        return 1;
    default: return 0;
    }
}
