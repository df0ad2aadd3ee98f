// The Date dialog (template 120), opened from the Style dialog: the date
// line's parts, separators and forms. Radio buttons act at once, the text
// fields on APPLY and OK; CANCEL puts back the eleven settings it found.
#pragma once

#include "config/settings_snapshot.h"
#include "platform/dialog/dialog.h"

// What CANCEL writes back, taken at every opening: the Date section.
extern SettingsSnapshot DateSnapshot;

// Opens the dialog owned by the Style dialog and returns when it is closed.
void OpenDateDialog(Dialog& style);

LRESULT DateDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam);
