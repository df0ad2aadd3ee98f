// The dial: twelve marks at the hour positions, round points or numerals.
#pragma once

#include "platform/surface.h"
#include "platform/types.h"

enum DialStyle { kDialPoints = 0, kDialNumerals = 1 };

// Centre of the mark of hour n (1 to 12) on a circle of the given radius.
Point DialMarkCentre(int n, int radius);

// Leaves the selected font, pen, brush, text colour and background mode as it found them.
void DrawDial(Surface& surface);
