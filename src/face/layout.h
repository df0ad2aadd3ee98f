// The face plane: one logical coordinate system for every component, mapped
// onto the client area at one scale for both axes, and the full paint.
#pragma once

#include <ctime>
#include <string_view>

#include "platform/surface.h"
#include "platform/types.h"

// Set by ComputeFaceLayout only; zero until the first size notification.
extern int cxClient, cyClient;  // client size, pixels
extern int xExtent, yExtent;    // logical half-extents of the plane
extern int xOrigin, yOrigin;    // device pixel of the logical origin

// 25 per text line and 100 for the face, from the current switches.
int PlaneHalfHeight();

void ComputeFaceLayout(int cx, int cy);

// Prepares the surface with the face mapping, the background and text colours
// and the digital font; returns the font that was selected before, which the
// caller selects back when it has finished drawing.
LogFont SetupFaceMapping(Surface& surface);

// The full paint of every shown component from the given time, on a surface
// whose client area is already cleared to the background colour.
void PaintFace(Surface& surface, const std::tm& time);

// The smallest client size the user can drag the window to.
Point MinTrackSize();

// The bands of the text lines, logical units (top above bottom).
Rect DateBand();
Rect TimeBand();

// A text line centred in its band, on the rows of the band's text cleared
// first across the whole client area: the opaque background of the new text
// covers only its own width, so a narrower text drawn over the old one alone
// would leave the old one's ends until the next full paint.
void DrawBandText(Surface& surface, std::string_view text, const Rect& band);
