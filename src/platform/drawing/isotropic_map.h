// The isotropic logical-to-device transform that every Surface applies: one
// scale on both axes, the smaller of the two the extents ask for.
#pragma once

#include "platform/types.h"

struct IsotropicMap {
    int xExt = 1, yExt = 1;    // logical extents
    int vxExt = 1, vyExt = 1;  // viewport extents after the reduction, signs kept
    int xOrg = 0, yOrg = 0;    // device origin

    // The axis whose scale is larger has its viewport extent reduced to the
    // other's scale, rounded to the nearest whole pixel (halves away from
    // zero) and keeping its sign. A zero logical extent leaves the identity
    // transform, so nothing ever divides by it.
    static IsotropicMap Make(int xExt, int yExt, int vxExt, int vyExt, int xOrg, int yOrg);

    // Device = origin + logical × viewport / logical extent, rounded to the
    // nearest pixel with halves away from zero, so the picture is symmetric
    // about the origin.
    Point LPtoDP(Point logical) const;
    Point DPtoLP(Point device) const;
    // Device pixels per logical unit (the same on both axes).
    double Scale() const;
};

// a × b / c rounded to nearest, halves away from zero; 0 when c is 0.
int MulDivRound(long long a, long long b, long long c);
