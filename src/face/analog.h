// The analog clock: the full paint, and the two incremental updates that keep
// it current by drawing on the window's pixels directly.
#pragma once

#include <ctime>

#include "platform/surface.h"

void PaintAnalog(Surface& surface, const std::tm& time);
// The second hand moves from oldSecond to newSecond; equal seconds change nothing.
void MoveSecondHand(Surface& surface, int newSecond, int oldSecond);
// The old values must be those the hands on the screen were drawn with.
void UpdateAnalogMinute(Surface& surface, const std::tm& time, int oldSecond, int oldMinute, int oldHour);
