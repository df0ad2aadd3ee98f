// The Analog clock dialog (template 119): hand style, hand and boss sizes,
// dial style and sizes. Every change is on the clock at once; CANCEL puts
// back the eleven settings it found.
#pragma once

#include <cstdint>

#include "config/settings_snapshot.h"
#include "platform/dialog/dialog.h"

// What CANCEL writes back, taken at every opening: the Hand and Dial sections.
extern SettingsSnapshot AnalogSnapshot;

// Opens the dialog owned by the clock window and returns when it is closed.
void OpenAnalogClockDialog(WindowHandle& clock);

LRESULT AnalogClockDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam);

// A number field's text as the C library's decimal conversion reads it:
// blanks skipped, an optional sign, digits up to the first other character;
// no digits give 0, numbers beyond 32 bits stop at its ends.
std::int32_t DecimalFieldValue(const char* text);
