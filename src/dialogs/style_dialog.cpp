/*
 * Runs the Style dialog against the global Settings record and the clock window held in
 * clockWindow. WM_INITDIALOG takes StyleSnapshot and fills the controls; WM_COMMAND goes to
 * OnCommand, which stores the clicked value and then redraws, reshapes or places the clock where
 * that setting calls for it. Component changes pass through EnableStyleControls, which can itself
 * rewrite the component flags, and FitWindowHeight, which turns the shown components into a
 * height. OK merely closes, since the settings are already stored, while CANCEL restores the
 * snapshot and reapplies what depends on it.
 */
#include "dialogs/style_dialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/placement.h"
#include "config/settings.h"
#include "dialogs/analog_clock_dialog.h"
#include "dialogs/date_dialog.h"
#include "dialogs/font_dialog.h"
#include "face/digital.h"
#include "face/layout.h"
#include "res/dialog_templates.h"

// An entry with a section alone covers the whole section; one with a key covers that setting only.
// The window's origin is not listed, so CANCEL does not move the clock back.
SettingsSnapshot StyleSnapshot({{"Format"},
                                {"Window", "xWindowSize"},
                                {"Window", "yWindowSize"},
                                {"Window", "fRoundWindow"}});

namespace {

enum : int {
    IDC_SEC_ANALOG = 1102,
    IDC_SEC_DIGITAL = 1103,
    IDC_24H = 1104,
    IDC_12H = 1105,
    IDC_TOP_MOST = 1107,
    IDC_ANALOG_TIME = 1123,
    IDC_DIGITAL_DATE = 1124,
    IDC_DIGITAL_TIME = 1125,
    IDC_DATE_DETAIL = 1135,
    IDC_ANALOG_DETAIL = 1136,
    IDC_ROUND_WINDOW = 1160,
    IDC_FONT = 1161,
};

// The clock window has no frame: its outer size is its client size, so the
// components fit it exactly without any frame in the height.
constexpr int kClockFrame = 0;

struct RadioValue {
    int id;
    std::int32_t SettingsRecord::*setting;
    std::int32_t value;
};
constexpr RadioValue kRadios[] = {
    {IDC_24H, &SettingsRecord::f12h, 0},
    {IDC_12H, &SettingsRecord::f12h, 1},
    {1106, &SettingsRecord::nWindowMove, 1},
    {1108, &SettingsRecord::nWindowMove, 2},
    {1109, &SettingsRecord::nWindowMove, 0},
    {1155, &SettingsRecord::nIconDisplay, 0},
    {1156, &SettingsRecord::nIconDisplay, 1},
    {1157, &SettingsRecord::nIconDisplay, 2},
};

// The clock window the open dialog acts on.
Window* clockWindow = nullptr;

void RepaintClock() { clockWindow->InvalidateRect(); }

bool Flag(std::int32_t value) { return value != 0; }

void CheckComponentBoxes(Dialog& dialog) {
    dialog.CheckItem(IDC_DIGITAL_DATE, Flag(Settings.fDigitalDate));
    dialog.CheckItem(IDC_ANALOG_TIME, Flag(Settings.fAnalogTime));
    dialog.CheckItem(IDC_DIGITAL_TIME, Flag(Settings.fDigitalTime));
}

void OnInit(Dialog& dialog) {
    StyleSnapshot.Take();
    // Each button is compared with the stored value: nWindowMove 2 checks 1108 and clears 1106 and
    // 1109. A value found in no row leaves its group unchecked.
    for (const RadioValue& radio : kRadios) dialog.CheckItem(radio.id, Settings.*radio.setting == radio.value);
    // Any non-zero f12h is the 12-hour form.
    dialog.CheckItem(IDC_12H, Flag(Settings.f12h));
    dialog.CheckItem(IDC_SEC_ANALOG, Flag(Settings.fSecAnalog));
    dialog.CheckItem(IDC_SEC_DIGITAL, Flag(Settings.fSecDigital));
    dialog.CheckItem(IDC_TOP_MOST, Flag(Settings.fTopMost));
    dialog.CheckItem(IDC_ROUND_WINDOW, Flag(Settings.fRoundWindow));
    CheckComponentBoxes(dialog);
    EnableStyleControls(dialog);
    RepaintClock();
}

void OnCancel(Dialog& dialog) {
    Window& clock = *clockWindow;
    // Comes first because everything below works from Settings: the time format, the window's
    // size, its shape and its placement would otherwise be redone from the cancelled values.
    StyleSnapshot.Restore();
    dialog.EndDialog(0);
    BuildTimeFormat();
    clock.MoveWindow(Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize, Settings.yWindowSize);
    ApplyWindowShape(clock);
    PlaceClockWindow(clock);
    RepaintClock();
}

// Reads all three boxes whichever was clicked. The flags must be stored before the height is
// fitted and the controls are enabled, as both follow from them.
void OnComponents(Dialog& dialog) {
    Settings.fAnalogTime = dialog.IsItemChecked(IDC_ANALOG_TIME);
    Settings.fDigitalDate = dialog.IsItemChecked(IDC_DIGITAL_DATE);
    Settings.fDigitalTime = dialog.IsItemChecked(IDC_DIGITAL_TIME);
    FitWindowHeight(*clockWindow);
    EnableStyleControls(dialog);
    RepaintClock();
}

void OnRoundWindow(Dialog& dialog) {
    Window& clock = *clockWindow;
    Settings.fRoundWindow = dialog.IsItemChecked(IDC_ROUND_WINDOW);
    // Before the height is fitted, because switching to round forces the analog clock alone and
    // the height must match that.
    EnableStyleControls(dialog);
    FitWindowHeight(clock);
    ApplyWindowShape(clock);
    if (Settings.fRoundWindow == 0) {
        // Back to the components the dialog opened with.
        const SettingsRecord& opened = StyleSnapshot.taken();
        Settings.fDigitalDate = opened.fDigitalDate;
        Settings.fAnalogTime = opened.fAnalogTime;
        Settings.fDigitalTime = opened.fDigitalTime;
        CheckComponentBoxes(dialog);
        // The first call saw the components of the round form; the restored ones need their own
        // enabling and, below, their own height. Opened with date and analog, then round on and
        // off, the dialog shows date and analog again.
        EnableStyleControls(dialog);
        FitWindowHeight(clock);
    }
    RepaintClock();
}

void OnCommand(Dialog& dialog, WPARAM command) {
    // The whole word: only plain clicks (notification 0) act.
    for (const RadioValue& radio : kRadios) {
        if (command != static_cast<WPARAM>(radio.id)) continue;
        Settings.*radio.setting = radio.value;
        // The 12-hour choice changes the time text, so the format is rebuilt before the repaint.
        // The other radios only store their value here.
        if (radio.setting == &SettingsRecord::f12h) {
            BuildTimeFormat();
            RepaintClock();
        }
        return;
    }
    const int id = static_cast<int>(command);
    switch (command) {
    case IDOK: dialog.EndDialog(0); break;
    case IDCANCEL: OnCancel(dialog); break;
    case IDC_SEC_ANALOG:
        Settings.fSecAnalog = dialog.IsItemChecked(id);
        RepaintClock();
        dialog.SetFocusItem(id);
        break;
    case IDC_SEC_DIGITAL:
        Settings.fSecDigital = dialog.IsItemChecked(id);
        // The format must be rebuilt before the repaint, or the digital time would be drawn with
        // the old choice of seconds.
        BuildTimeFormat();
        RepaintClock();
        dialog.SetFocusItem(id);
        break;
    case IDC_TOP_MOST:
        Settings.fTopMost = dialog.IsItemChecked(id);
        PlaceClockWindow(*clockWindow);
        dialog.SetFocusItem(id);
        break;
    case IDC_ANALOG_TIME:
    case IDC_DIGITAL_DATE:
    case IDC_DIGITAL_TIME: OnComponents(dialog); break;
    case IDC_ROUND_WINDOW: OnRoundWindow(dialog); break;
    case IDC_DATE_DETAIL: OpenDateDialog(dialog); break;
    case IDC_ANALOG_DETAIL: OpenAnalogClockDialog(*clockWindow); break;
    case IDC_FONT: OpenFontDialog(*clockWindow, Settings.lf); break;
    default: break;
    }
}

}  // namespace

void OpenStyleDialog(Window& clock) {
    // Set before the dialog starts, because handling WM_INITDIALOG already repaints through this
    // pointer.
    clockWindow = &clock;
    DialogBoxParam(kStyleDialog, &clock, StyleDialog, 0);
}

LRESULT StyleDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        OnInit(dialog);
        return 1;  // the focus goes to the first tab stop
    case WM_COMMAND:
        OnCommand(dialog, wParam);
        return 1;
    default: return 0;
    }
}

void EnableStyleControls(Dialog& dialog) {
    // A reference, not a copy: the lines after the round-window block see the flags that block has
    // just forced.
    const SettingsRecord& s = Settings;
    // Each box is enabled only if one of the other two components is shown. With the analog clock
    // alone, its own box is greyed while the date and digital time boxes can still be switched on.
    dialog.EnableItem(IDC_DIGITAL_DATE, Flag(s.fAnalogTime) || Flag(s.fDigitalTime));
    dialog.EnableItem(IDC_ANALOG_TIME, Flag(s.fDigitalTime) || Flag(s.fDigitalDate));
    dialog.EnableItem(IDC_DIGITAL_TIME, Flag(s.fDigitalDate) || Flag(s.fAnalogTime));
    if (Settings.fRoundWindow == 1) {
        Settings.fDigitalDate = 0;
        Settings.fAnalogTime = 1;
        Settings.fDigitalTime = 0;
        CheckComponentBoxes(dialog);
        // Must follow the three calls above, which would otherwise enable the date and digital
        // time boxes again for the forced analog clock.
        for (const int id : {IDC_DIGITAL_DATE, IDC_ANALOG_TIME, IDC_DIGITAL_TIME}) dialog.EnableItem(id, false);
    }
    dialog.EnableItem(IDC_DATE_DETAIL, Flag(s.fDigitalDate));
    dialog.EnableItem(IDC_SEC_ANALOG, Flag(s.fAnalogTime));
    dialog.EnableItem(IDC_ANALOG_DETAIL, Flag(s.fAnalogTime));
    for (const int id : {IDC_SEC_DIGITAL, IDC_24H, IDC_12H}) dialog.EnableItem(id, Flag(s.fDigitalTime));
}

// Takes the side frames off the width, scales by units in hundredths and adds the top and bottom
// frames. With 125 units, width 208 and frames of 4: 125 * 200 / 100 = 250, plus 8 gives 258. The
// division drops any fraction.
int FittedWindowHeight(int units, int windowWidth, int frameX, int frameY) {
    // 64 bits: a damaged settings file may hold any width.
    const std::int64_t client = std::int64_t{units} * (std::int64_t{windowWidth} - 2 * frameX) / 100;
    const std::int64_t height = client + 2 * std::int64_t{frameY};
    // Clamped because the result can exceed an int: 150 units of width 2147483647 make 3221225470,
    // which is returned as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(height, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

void FitWindowHeight(Window& clock) {
    // The height is stored as well as applied, so Settings and the window agree. PlaneHalfHeight
    // takes no arguments, so callers must update the component flags first.
    Settings.yWindowSize = FittedWindowHeight(PlaneHalfHeight(), Settings.xWindowSize, kClockFrame, kClockFrame);
    clock.MoveWindow(Settings.xWindowOrg, Settings.yWindowOrg, Settings.xWindowSize, Settings.yWindowSize);
}
