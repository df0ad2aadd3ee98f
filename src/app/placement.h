// Where the clock window sits and what shape it has: kept inside the desktop's
// work area, moved in proportion when the work area changes, jumping away from
// the pointer, round or rectangular, above other windows or not.
//
// The pure functions do the arithmetic on plain values; the routines below them
// apply it to Settings and the window.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"
#include "platform/window.h"

// The work area as it was at creation or at the last display change; the old
// work area of the next rescale.
extern Rect rcWork;

// A stored size held to the minimum track size and to at least one pixel, as
// the window system holds a window with a sizing frame: a damaged settings
// file (a size of 0, below 0, or no number at all) cannot make the window too
// small to be seen.
Point HoldToMinimumTrackSize(Point size, Point minTrack);
// Creation clamp: four separate tests (left, right, top, bottom), so a window
// larger than the work area ends with its right or bottom edge on it.
Point ClampIntoWorkArea(Point org, int cx, int cy, const Rect& work);
// After a resize: only the top or else the bottom edge is pulled back in.
int ClampTopIntoWorkArea(int y, int cy, const Rect& work);
// Display change: the position scaled by the ratio of the new work area's width
// and height to the old one's, shifted by the move of its top-left corner unless
// iconDisplay is 0, then clamped into the new work area. An old work area of no
// width or height gives no ratio: the position is then only clamped.
Point RescaleIntoWorkArea(Point org, int cx, int cy, const Rect& oldWork, const Rect& newWork,
                          int iconDisplay);
// Escape: the position reflected about the work area's middle line, vertically
// (windowMove 1) or horizontally (2); any other value leaves it unchanged.
Point EscapePosition(Point org, int cx, int cy, const Rect& work, int windowMove);

// Creation, before PlaceClockWindow: the stored size is held to the minimum
// track size, rcWork takes the work area and the stored position is clamped
// into it, for the size the window will have.
void ClampWindowIntoWorkArea();
// The window takes the stored rectangle and the band that fTopMost asks for.
void PlaceClockWindow(Window& window);
// No sizing frame; drawing and input only inside the ellipse inscribed in the
// window's stored size.
void MakeRoundWindow(Window& window);
// Rectangular with a sizing frame, and round again if fRoundWindow is 1.
void ApplyWindowShape(Window& window);
// WM_SIZE: the vertical clamp against the current work area, then the move.
void ClampWindowVertically(Window& window);
// WM_MOVE and WM_SIZE, after the rectangle is saved: while the work area is
// still rcWork (or there is no rcWork yet), the stored position is where the
// next rescale starts from. A
// window manager pushes a window onto a shrunken screen before the clock
// hears of the change; that push is saved like any move, but not scaled.
void NoteWindowPlace();
// WM_WININICHANGE / WM_DISPLAYCHANGE, before the default handling: scales the
// position the window held before the work area changed. A current work area
// of no width or height leaves the window and rcWork as they are.
void RescaleClockWindow(Window& window);
// WM_MOUSEMOVE: jump away from the pointer unless Shift or Ctrl is in keyFlags,
// or the window's position is unknown.
void EscapeFromPointer(Window& window, WPARAM keyFlags);
