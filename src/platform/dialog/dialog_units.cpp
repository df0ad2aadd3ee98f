#include "platform/dialog/dialog_units.h"

#include <cstdint>

namespace {

// a × b / c rounded to the nearest, halves away from zero, in 64 bits.
int MulDiv(int a, int b, int c) {
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogBaseUnits BaseUnitsFromFont(int widthOf52Letters, int lineHeight) {
    return {(widthOf52Letters / 26 + 1) / 2, lineHeight};
}

Rect DialogUnitsToPixels(const Rect& units, DialogBaseUnits base) {
    // Position and size each on their own, as a dialog's controls are created.
    const int x = MulDiv(units.left, base.x, 4), y = MulDiv(units.top, base.y, 8);
    return {x, y, x + MulDiv(units.Width(), base.x, 4), y + MulDiv(units.Height(), base.y, 8)};
}
