#include "events/signal_dialog.h"

#include "config/settings.h"
#include "config/settings_snapshot.h"
#include "events/wave_file.h"
#include "res/dialog_templates.h"

namespace {

// What CANCEL puts back: the Signal section as it was at opening.
SettingsSnapshot saved({{"Signal"}});

void OnInit(Dialog& dialog) {
    saved.Take();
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
    StoreDlgItemText(dialog, IDC_SIGNAL00_FILE, Settings.szSignal00File);
    StoreDlgItemText(dialog, IDC_SIGNAL30_FILE, Settings.szSignal30File);
    Settings.nSignal00Interval = GetDlgItemInt(dialog, IDC_SIGNAL00_INTERVAL, false);
    EndSoundDialog(dialog);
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
        saved.Restore();
        EndSoundDialog(dialog);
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
