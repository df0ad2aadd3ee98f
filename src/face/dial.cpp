/*
 * Draws twelve marks around the face in the point colour, as discs or as numerals depending on the
 * dial style; another style draws nothing. Both forms take their positions from one function,
 * which places mark n on a circle about the logical origin, and both select back what they
 * replaced on the surface.
 */
#include "face/dial.h"

#include <cmath>
#include <string>

#include "config/settings.h"

namespace {
constexpr double kPiOver30 = 0.10471975511965977;

void DrawPoints(Surface& surface) {
    Brush previousBrush = surface.SelectBrush(Brush{false, Settings.nColorPoint});
    Pen previousPen = surface.SelectPen(Pen{1, Settings.nColorPoint});
    // The size serves as a radius, so a mark spans twice this value.
    int r = Settings.nPointSize;
    for (int n = 1; n <= 12; ++n) {
        Point c = DialMarkCentre(n, Settings.nDialSize);
        surface.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
    }
    surface.SelectPen(previousPen);
    surface.SelectBrush(previousBrush);
}

void DrawNumerals(Surface& surface) {
    LogFont previousFont = surface.SelectFont(Settings.lfDial);
    COLORREF previousColor = surface.SetTextColor(Settings.nColorPoint);
    BkMode previousMode = surface.SetBkMode(BkMode::Transparent);
    for (int n = 1; n <= 12; ++n) {
        Point c = DialMarkCentre(n, Settings.nDialSize);
        // An empty rectangle at the centre: the text is centred on the point, unclipped.
        surface.DrawText(std::to_string(n), Rect{c.x, c.y, c.x, c.y},
                         DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    }
    surface.SetBkMode(previousMode);
    surface.SetTextColor(previousColor);
    surface.SelectFont(previousFont);
}
}  // namespace

Point DialMarkCentre(int n, int radius) {
    // Angles count in steps of 6 degrees: 75 steps point straight up, and an hour takes off 5.
    // Hour 3 gives 60 steps, a full turn, which points right.
    double phi = (75 - 5 * n) * kPiOver30;
    return {static_cast<int>(radius * std::cos(phi)), static_cast<int>(radius * std::sin(phi))};
}

void DrawDial(Surface& surface) {
    if (Settings.nDialStyle == kDialPoints) DrawPoints(surface);
    if (Settings.nDialStyle == kDialNumerals) DrawNumerals(surface);
}
