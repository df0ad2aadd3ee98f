// The Font dialog (template 104): typeface, size, bold and italic of the
// font record it is given (through WM_INITDIALOG's parameter). Every apply
// is on the clock at once; CANCEL puts back the four fields it found.
#pragma once

#include <cstdint>

#include "platform/dialog/dialog.h"
#include "platform/types.h"

// The four fields CANCEL writes back, taken at every opening, and the record they belong to.
struct FontFields {
    std::int32_t lfHeight, lfWeight;
    std::uint8_t lfItalic;
    char lfFaceName[32];
};
extern FontFields FontSnapshot;
extern LogFont* editedFont;

// Opens the dialog on font, owned by the clock window, and returns when it
// is closed. While one Font dialog is open another does not open (its
// snapshot and record would be replaced under it).
void OpenFontDialog(WindowHandle& clock, LogFont& font);

LRESULT FontDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam);
