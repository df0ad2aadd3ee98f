// Where the hands lie: pure functions of angle, length and width, in logical
// units of the face plane (origin at the face centre, y upward).
#pragma once

#include <array>

#include "platform/types.h"

enum HandStyle { kBar = 0, kTriangle = 1, kDiamond = 2, kWedge = 3 };

// Radians counter-clockwise from the positive x axis of position p on a dial
// of d divisions: p = 0 points up, growing p turns clockwise.
double HandAngle(double p, double d);

// A point given along (a) and across (c) a hand at angle theta, each
// coordinate truncated toward zero.
Point HandFramePoint(double theta, double a, double c);

struct HandOutline {
    int count = 0;                // Bar: 2 (tip, tail); otherwise the polygon's points
    std::array<Point, 5> points{};
    int bossRadius = -1;          // -1: no boss disc
};

// The outline of an hour or minute hand of width w, length l and boss length
// b at position p of d divisions; count 0 for a style outside the four.
HandOutline MakeHandOutline(int style, int w, int l, int b, double p, double d);

// Where the second hand of the given length ends at second i (0 to 59).
Point SecondTip(int i, int length);
