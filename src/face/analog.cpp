/*
 * Paints the whole analog face, then keeps it current without clearing the surface. A minute
 * update paints the old hands in the background colour and draws the dial and new hands again. The
 * second hand works by inversion, which undoes itself only over unchanged pixels, so it is lifted
 * before the other hands change and put back last.
 */
#include "face/analog.h"

#include "config/settings.h"
#include "face/dial.h"
#include "face/hands.h"

namespace {
void DrawHourHand(Surface& surface, COLORREF color, int hour, int minute) {
    // At 15:30 the position is 3 + 30 / 60.0 = 3.5 of 12, halfway between two marks.
    DrawHand(surface, Settings.nHandStyle, Settings.nHourWidth, Settings.nHourLength, color,
             (hour % 12) + minute / 60.0, 12);
}

void DrawMinuteHand(Surface& surface, COLORREF color, int minute) {
    DrawHand(surface, Settings.nHandStyle, Settings.nMinWidth, Settings.nMinLength, color, minute, 60);
}
}  // namespace

void PaintAnalog(Surface& surface, const std::tm& time) {
    DrawDial(surface);
    DrawHourHand(surface, Settings.nColorHour, time.tm_hour, time.tm_min);
    DrawMinuteHand(surface, Settings.nColorMin, time.tm_min);
    if (Settings.fSecAnalog) DrawSecondHand(surface, time.tm_sec);
}

void MoveSecondHand(Surface& surface, int newSecond, int oldSecond) {
    Pen previous = surface.SelectPen(Pen{Settings.nSecWidth, 0});
    surface.SetROP2(RasterOp::Not);
    InvertSecondLine(surface, oldSecond);
    InvertSecondLine(surface, newSecond);
    surface.SetROP2(RasterOp::CopyPen);
    surface.SelectPen(previous);
}

void UpdateAnalogMinute(Surface& surface, const std::tm& time, int oldSecond, int oldMinute, int oldHour) {
    if (Settings.fSecAnalog) DrawSecondHand(surface, oldSecond);
    DrawMinuteHand(surface, Settings.nColorBack, oldMinute);
    // The hour hand's angle includes the minute, so erasing it needs oldMinute too.
    DrawHourHand(surface, Settings.nColorBack, oldHour, oldMinute);
    // The erased hands may have wiped marks they crossed, so the dial comes back before the new
    // hands.
    DrawDial(surface);
    DrawHourHand(surface, Settings.nColorHour, time.tm_hour, time.tm_min);
    DrawMinuteHand(surface, Settings.nColorMin, time.tm_min);
    if (Settings.fSecAnalog) DrawSecondHand(surface, time.tm_sec);
}
