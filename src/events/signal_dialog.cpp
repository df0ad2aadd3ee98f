#include "events/signal_dialog.h"

#include <cstring>

#include "config/settings.h"
#include "events/wave_file.h"
#include "res/dialog_templates.h"

namespace {

// What CANCEL puts back: the six signal settings as they were at opening.
struct SignalSettings {
    std::int32_t fSignal00, fSignal30, fSignal00Repeat, nSignal00Interval;
    WaveFileName szSignal00File, szSignal30File;
};
SignalSettings saved;

void Save() {
    saved = {Settings.fSignal00, Settings.fSignal30, Settings.fSignal00Repeat, Settings.nSignal00Interval, {}, {}};
    std::memcpy(saved.szSignal00File, Settings.szSignal00File, sizeof saved.szSignal00File);
    std::memcpy(saved.szSignal30File, Settings.szSignal30File, sizeof saved.szSignal30File);
}

void Restore() {
    Settings.fSignal00 = saved.fSignal00;
    Settings.fSignal30 = saved.fSignal30;
    Settings.fSignal00Repeat = saved.fSignal00Repeat;
    Settings.nSignal00Interval = saved.nSignal00Interval;
    std::memcpy(Settings.szSignal00File, saved.szSignal00File, sizeof saved.szSignal00File);
    std::memcpy(Settings.szSignal30File, saved.szSignal30File, sizeof saved.szSignal30File);
}

void OnInit(Dialog& dialog) {
    Save();
    SetDlgItemText(dialog, IDC_SIGNAL00_FILE, Settings.szSignal00File);
    SetDlgItemText(dialog, IDC_SIGNAL30_FILE, Settings.szSignal30File);
    dialog.CheckItem(IDC_SIGNAL00_ON, Settings.fSignal00 != 0);
    dialog.CheckItem(IDC_SIGNAL00_OFF, Settings.fSignal00 == 0);
    dialog.CheckItem(IDC_SIGNAL30_ON, Settings.fSignal30 != 0);
    dialog.CheckItem(IDC_SIGNAL30_OFF, Settings.fSignal30 == 0);
    dialog.CheckItem(IDC_SIGNAL00_REPEAT, Settings.fSignal00Repeat != 0);
    SetDlgItemInt(dialog, IDC_SIGNAL00_INTERVAL, Settings.nSignal00Interval, false);
    dialog.GetOwner()->InvalidateRect();
}

// Any number is stored as typed, 4294967295 as -1: the stroke step does
// not divide by the interval + 1 when that is 0.
void OnOk(Dialog& dialog) {
    GetDlgItemText(dialog, IDC_SIGNAL00_FILE, Settings.szSignal00File);
    GetDlgItemText(dialog, IDC_SIGNAL30_FILE, Settings.szSignal30File);
    Settings.nSignal00Interval = GetDlgItemInt(dialog, IDC_SIGNAL00_INTERVAL, false);
    dialog.EndDialog(0);
}

void OnCommand(Dialog& dialog, WPARAM command) {
    // The whole word: only a click (notification 0) acts, not an edit's change.
    switch (command) {
    case IDC_SIGNAL00_ON:
    case IDC_SIGNAL00_OFF: Settings.fSignal00 = command == IDC_SIGNAL00_ON ? 1 : 0; break;
    case IDC_SIGNAL30_ON:
    case IDC_SIGNAL30_OFF: Settings.fSignal30 = command == IDC_SIGNAL30_ON ? 1 : 0; break;
    case IDC_SIGNAL00_REPEAT: Settings.fSignal00Repeat = dialog.IsItemChecked(IDC_SIGNAL00_REPEAT) ? 1 : 0; break;
    case IDC_SIGNAL00_BROWSE: BrowseWaveFile(dialog, IDC_SIGNAL00_FILE, Settings.szSignal00File); break;
    case IDC_SIGNAL00_TEST: TestWaveFile(dialog, IDC_SIGNAL00_FILE, Settings.szSignal00File); break;
    case IDC_SIGNAL30_BROWSE: BrowseWaveFile(dialog, IDC_SIGNAL30_FILE, Settings.szSignal30File); break;
    case IDC_SIGNAL30_TEST: TestWaveFile(dialog, IDC_SIGNAL30_FILE, Settings.szSignal30File); break;
    case IDOK: OnOk(dialog); break;
    case IDCANCEL:
        Restore();
        dialog.EndDialog(0);
        break;
    default: break;
    }
}

}  // namespace

void OpenSignalDialog(WindowHandle& owner) { DialogBoxParam(kSignalDialog, &owner, SignalDialog, 0); }

LRESULT SignalDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM) {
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
