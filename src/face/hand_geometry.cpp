/*
 * Computes hand shapes by rotating points from the hand's own frame into face coordinates.
 * MakeHandOutline takes one angle from HandAngle and passes each corner through HandFramePoint;
 * SecondTip applies the same angle rule to a single end point. Nothing is drawn or stored here.
 */
#include "face/hand_geometry.h"

#include <cmath>

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPiOver30 = 0.10471975511965977;

int Trunc(double v) { return static_cast<int>(v); }
}  // namespace

double HandAngle(double position, double divisions) {
    // Position 15 of 60 gives 3/4 of a turn plus a quarter, a full turn, so the hand points right.
    return kTwoPi * (divisions - position) / divisions + kHalfPi;
}

Point HandFramePoint(double theta, double along, double across) {
    double cosT = std::cos(theta), sinT = std::sin(theta);
    // A positive across lies to the left of the hand's direction: for a hand pointing up it gives
    // a negative x.
    return {Trunc(along * cosT - across * sinT), Trunc(along * sinT + across * cosT)};
}

HandOutline MakeHandOutline(int style, int width, int length, int bossLength, double position, double divisions) {
    double theta = HandAngle(position, divisions);
    // Dividing by 2.0 keeps the half of an odd width, 2.5 for 5, until the rotated point is
    // truncated.
    double halfW = width / 2.0, halfL = length / 2.0, tail = -static_cast<double>(bossLength);
    auto at = [theta](double a, double c) { return HandFramePoint(theta, a, c); };
    HandOutline hand;
    switch (style) {
        case kBar:
            hand.count = 2;
            hand.points = {at(length, 0), at(tail, 0)};
            hand.bossRadius = Trunc(0.9 * width);
            break;
        case kTriangle:
            hand.count = 3;
            hand.points = {at(length, 0), at(tail, halfW), at(tail, -halfW)};
            hand.bossRadius = Trunc(0.75 * width);
            break;
        case kDiamond:
            hand.count = 4;
            hand.points = {at(length, 0), at(0, halfW), at(tail, 0), at(0, -halfW)};
            // No boss radius is set, so it stays -1 and DrawBoss skips the disc.
            break;
        case kWedge:
            hand.count = 5;
            hand.points = {at(length, 0), at(halfL, halfW), at(tail, halfW), at(tail, -halfW), at(halfL, -halfW)};
            hand.bossRadius = Trunc(0.9 * width);
            break;
        default:
            break;
    }
    return hand;
}

Point SecondTip(int i, int length) {
    // Each second is 6 degrees, kPiOver30 in radians.
    double phi = (60 - i) * kPiOver30 + kHalfPi;
    return {Trunc(length * std::cos(phi)), Trunc(length * std::sin(phi))};
}
