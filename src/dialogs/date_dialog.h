// The Date dialog (template 120), opened from the Style dialog: the date
// line's parts, separators and forms. Radio buttons act at once, the text
// fields on APPLY and OK; CANCEL puts back the eleven settings it found.
#pragma once

#include <cstdint>

#include "platform/dialog/dialog.h"

struct DateSettings {
    std::int32_t nDateOrder1, nDateOrder2, nDateOrder3;
    char szDateSeparater12[8];
    char szDateSeparater23[8];
    std::int32_t nDateFormatYear, nDateFormatMonth, nDateFormatDay, nDateFormatWeek;
    std::int32_t nDateYearDiff;
    char szDateYearInitialLetter[8];
};
// What CANCEL writes back, taken at every opening.
extern DateSettings DateSnapshot;

// Opens the dialog owned by the Style dialog and returns when it is closed.
void OpenDateDialog(Dialog& style);

LRESULT DateDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam);
