/*
 * Works out where the hands lie in whole logical units without touching a surface. A position
 * becomes an angle, the corners of a hand are given along and across its own axis, and the
 * rotation by that angle truncates them to points. The second hand needs a single point, so it
 * goes straight from angle to tip.
 */
#include "face/hand_geometry.h"

#include <cmath>

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPiOver30 = 0.10471975511965977;

int Trunc(double v) { return static_cast<int>(v); }
}  // namespace

// Position 3 of 12 gives three quarters of a turn plus a quarter, which points right.
double HandAngle(double p, double d) { return kTwoPi * (d - p) / d + kHalfPi; }

Point HandFramePoint(double theta, double a, double c) {
    double cosT = std::cos(theta), sinT = std::sin(theta);
    return {Trunc(a * cosT - c * sinT), Trunc(a * sinT + c * cosT)};
}

HandOutline MakeHandOutline(int style, int w, int l, int b, double p, double d) {
    double theta = HandAngle(p, d);
    // The tail is negative because it lies behind the centre, opposite the tip.
    double halfW = w / 2.0, halfL = l / 2.0, tail = -static_cast<double>(b);
    auto at = [theta](double a, double c) { return HandFramePoint(theta, a, c); };
    HandOutline hand;
    switch (style) {
        case kBar:
            hand.count = 2;
            hand.points = {at(l, 0), at(tail, 0)};
            hand.bossRadius = Trunc(0.9 * w);
            break;
        case kTriangle:
            hand.count = 3;
            hand.points = {at(l, 0), at(tail, halfW), at(tail, -halfW)};
            hand.bossRadius = Trunc(0.75 * w);
            break;
        case kDiamond:
            hand.count = 4;
            // The diamond is widest at the centre itself and keeps bossRadius at -1, so it gets no
            // disc.
            hand.points = {at(l, 0), at(0, halfW), at(tail, 0), at(0, -halfW)};
            break;
        case kWedge:
            hand.count = 5;
            hand.points = {at(l, 0), at(halfL, halfW), at(tail, halfW), at(tail, -halfW), at(halfL, -halfW)};
            hand.bossRadius = Trunc(0.9 * w);
            break;
        default:
            break;
    }
    return hand;
}

Point SecondTip(int i, int length) {
    double phi = (60 - i) * kPiOver30 + kHalfPi;
    return {Trunc(length * std::cos(phi)), Trunc(length * std::sin(phi))};
}
