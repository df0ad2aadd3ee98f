/*
 * Draws the hour and minute hands as solid shapes and the second hand as an inverted line.
 * DrawHand gets its outline from MakeHandOutline, while the second hand reads its end points from
 * tables that BuildSecondTips must have filled first. Both put back the pen they found.
 */
#include "face/hands.h"

#include <algorithm>

#include "config/settings.h"
#include "face/hand_geometry.h"

int xSecTip[60];
int ySecTip[60];

// Must run again when nSecLength changes, or the second hand keeps its old length.
void BuildSecondTips() {
    for (int i = 0; i < 60; ++i) {
        Point tip = SecondTip(i, Settings.nSecLength);
        xSecTip[i] = tip.x;
        ySecTip[i] = tip.y;
    }
}

namespace {
void DrawBoss(Surface& surface, int r) {
    if (r >= 0) surface.Ellipse(-r, -r, r, r);
}
}  // namespace

void DrawHand(Surface& surface, int style, int width, int length, COLORREF color, double position,
              double divisions) {
    HandOutline hand = MakeHandOutline(style, width, length, Settings.nBossLength, position, divisions);
    if (hand.count == 0) return;
    Brush previousBrush = surface.SelectBrush(Brush{false, color});
    Pen previousPen;
    if (style == kBar) {
        previousPen = surface.SelectPen(Pen{width, color});
        surface.MoveTo(hand.points[0].x, hand.points[0].y);
        surface.LineTo(hand.points[1].x, hand.points[1].y);
        // The boss is outlined with a thin pen; the wide one would enlarge the disc by about half
        // its width.
        surface.SelectPen(Pen{1, color});
    } else {
        previousPen = surface.SelectPen(Pen{1, color});
        surface.Polygon(hand.points.data(), hand.count);
    }
    DrawBoss(surface, hand.bossRadius);
    surface.SelectPen(previousPen);
    surface.SelectBrush(previousBrush);
}

void InvertSecondLine(Surface& surface, int s) {
    // A leap second (tm_sec 60) keeps the hand at 59; nothing reads past the tables.
    int i = std::clamp(s, 0, 59);
    surface.MoveTo(0, 0);
    surface.LineTo(xSecTip[i], ySecTip[i]);
}

// Inverting the same line twice restores the pixels, so a second call with the same second, width
// and tips erases the hand.
void DrawSecondHand(Surface& surface, int s) {
    Pen previous = surface.SelectPen(Pen{Settings.nSecWidth, 0});
    surface.SetROP2(RasterOp::Not);
    InvertSecondLine(surface, s);
    surface.SetROP2(RasterOp::CopyPen);
    surface.SelectPen(previous);
}
