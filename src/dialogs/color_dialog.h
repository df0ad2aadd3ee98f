// The Color dialog (template 107): the colours of the hands, the dial, the
// digital text and the background, set component by component with scroll
// bars or in the colour chooser, each change on the clock at once. CANCEL
// puts back the five colours it found.
#pragma once

#include <cstdint>

#include "platform/dialog/dialog.h"
#include "platform/window.h"

// The object the dialog adjusts (0 hour hand … 4 background); kept from one
// opening to the next for the whole run, never saved.
extern std::int32_t nColorObject;

// Opens the dialog owned by the clock window and returns when it is closed.
void OpenColorDialog(Window& clock);

LRESULT ColorDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam);
