// Where the hands lie: pure functions of angle, length and width, in logical
// units of the face plane (origin at the face centre, y upward).
#pragma once

#include <array>

#include "platform/types.h"

enum HandStyle { kBar = 0, kTriangle = 1, kDiamond = 2, kWedge = 3 };

// Radians counter-clockwise from the positive x axis of a position on a dial
// of the given divisions: position 0 points up, a growing one turns clockwise.
double HandAngle(double position, double divisions);

// A point given along and across a hand at angle theta, each coordinate
// truncated toward zero.
Point HandFramePoint(double theta, double along, double across);

struct HandOutline {
    int count = 0;                // Bar: 2 (tip, tail); otherwise the polygon's points
    std::array<Point, 5> points{};
    int bossRadius = -1;          // -1: no boss disc
};

// The outline of an hour or minute hand at a position of the given divisions;
// count 0 for a style outside the four.
HandOutline MakeHandOutline(int style, int width, int length, int bossLength, double position, double divisions);

// Where the second hand of the given length ends at second i (0 to 59).
Point SecondTip(int i, int length);
