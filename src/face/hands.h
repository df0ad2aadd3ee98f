// Drawing the hands: hour and minute hands as filled shapes in the hand
// colour (or the background colour to erase them), the second hand by
// inverting the pixels under it.
#pragma once

#include "platform/surface.h"
#include "platform/types.h"

// Tips of the second hand per second, valid for the length they were built from.
extern int xSecTip[60];
extern int ySecTip[60];

void BuildSecondTips();

// At a position on a dial of the given divisions (the hour hand moves by fractions).
void DrawHand(Surface& surface, int style, int width, int length, COLORREF color, double position, double divisions);

// Inverts the line from the centre to the tip of second s; twice restores.
void DrawSecondHand(Surface& surface, int s);

// The line of second s in whatever pen and raster mode the surface holds.
void InvertSecondLine(Surface& surface, int s);
