// Dialog units to pixels. A dialog unit follows the dialog font: a quarter
// of its average character width across, an eighth of its height down.
#pragma once

#include "platform/types.h"

struct DialogBaseUnits {
    int x;  // average character width, pixels
    int y;  // character height, pixels
};

// From the width of the 52 letters A-Z a-z written in one line and the line height.
DialogBaseUnits BaseUnitsFromFont(int widthOf52Letters, int lineHeight);

// A rectangle in dialog units as pixels: its position and its size each
// converted (across × base.x / 4, down × base.y / 8, rounded).
Rect DialogUnitsToPixels(const Rect& units, DialogBaseUnits base);
