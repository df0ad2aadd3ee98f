/*
 * Make settles one scale for both axes, and the two conversions then apply it in opposite
 * directions about the device origin. All rounding goes through MulDivRound, which works on
 * magnitudes and restores the sign last.
 */
#include "platform/drawing/isotropic_map.h"

#include <cstdlib>

int MulDivRound(long long a, long long b, long long c) {
    if (c == 0) return 0;
    long long num = a * b;
    bool negative = (num < 0) != (c < 0);
    long long n = std::llabs(num), d = std::llabs(c);
    // Adding half the divisor rounds to nearest: 7 / 2 becomes (14 + 2) / 4 = 4, and -7 / 2 gives
    // -4.
    long long q = (2 * n + d) / (2 * d);
    return static_cast<int>(negative ? -q : q);
}

namespace {
int SignOf(int v) { return v < 0 ? -1 : 1; }
}  // namespace

IsotropicMap IsotropicMap::Make(int xExt, int yExt, int vxExt, int vyExt, int xOrg, int yOrg) {
    IsotropicMap map;
    map.xOrg = xOrg;
    map.yOrg = yOrg;
    // The origin is already set, so it still applies here.
    if (xExt == 0 || yExt == 0) return map;
    map.xExt = xExt;
    map.yExt = yExt;
    long long ax = std::llabs(xExt), ay = std::llabs(yExt);
    long long avx = std::llabs(vxExt), avy = std::llabs(vyExt);
    // Compare |vx|/|wx| with |vy|/|wy| without dividing.
    if (avx * ay > avy * ax) {
        map.vxExt = SignOf(vxExt) * MulDivRound(ax, avy, ay);
        map.vyExt = vyExt;
    } else {
        map.vxExt = vxExt;
        map.vyExt = SignOf(vyExt) * MulDivRound(ay, avx, ax);
    }
    return map;
}

Point IsotropicMap::LPtoDP(Point p) const {
    return {xOrg + MulDivRound(p.x, vxExt, xExt), yOrg + MulDivRound(p.y, vyExt, yExt)};
}

Point IsotropicMap::DPtoLP(Point d) const {
    // A viewport extent can be 0, given or rounded down; 1 replaces it as divisor.
    int vx = vxExt == 0 ? 1 : vxExt, vy = vyExt == 0 ? 1 : vyExt;
    return {MulDivRound(d.x - xOrg, xExt, vx), MulDivRound(d.y - yOrg, yExt, vy)};
}

double IsotropicMap::Scale() const {
    return static_cast<double>(std::llabs(vxExt)) / static_cast<double>(std::llabs(xExt));
}
