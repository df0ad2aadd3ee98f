// Where the hands, second-hand tips and dial marks lie, against worked numbers.
#include <gtest/gtest.h>

#include <vector>

#include "face/dial.h"
#include "face/hand_geometry.h"
#include "support/print_types.h"

namespace {

// Only the first count entries of points belong to the outline, so the rest are left out of
// comparisons.
std::vector<Point> PointsOf(const HandOutline& hand) {
    return {hand.points.begin(), hand.points.begin() + hand.count};
}

// Tips are cut towards zero, not rounded. Second 1 is 6 degrees: 75 × sin 6° = 7.84 and 75 × cos
// 6° = 74.59 give (7,74), and second 59 mirrors it to (-7,74), not (-8,74).
TEST(SecondTip, LengthSeventyFive) {
    struct Case { int second; Point tip; };
    const Case cases[] = {{0, {0, 75}},   {1, {7, 74}},   {5, {37, 64}},  {15, {75, 0}},
                          {30, {0, -75}}, {45, {-75, 0}}, {59, {-7, 74}}};
    for (const Case& c : cases) EXPECT_EQ(SecondTip(c.second, 75), c.tip) << "second " << c.second;
}

// Position 0 has the angle 2π + π/2, and the angle falls as the hand turns clockwise. A quarter
// turn takes off π/2 and leaves 2π, the direction of +x. Position and full circle share a unit, so
// 3 of 12 equals 15 of 60.
TEST(HandAngle, TwelveIsUpAndTurnsClockwise) {
    EXPECT_DOUBLE_EQ(HandAngle(0, 60), 6.283185307179586 + 1.5707963267948966);
    EXPECT_NEAR(HandAngle(15, 60), 6.283185307179586, 1e-12);  // 3 o'clock: pointing right
    EXPECT_NEAR(HandAngle(3, 12), HandAngle(15, 60), 1e-12);
}

// 10:08 with the default hands: boss 20, hour L 50 W 16 at P 10 + 8/60, minute L 75 W 12 at P 8.
TEST(HandOutline, TenPastEightInEveryStyle) {
    const double hourP = 10 + 8 / 60.0;
    struct Case {
        int style;
        int w, l;
        double p, d;
        std::vector<Point> points;
        int boss;
    };
    // The hour hand points along (-0.829, 0.559), and across it runs (0.559, 0.829). The tail lies
    // 20 units behind the centre, at (16.58,-11.18), which becomes (16,-11). The triangle's base
    // corners are 8 units to either side of it: (12.1,-17.8) becomes (12,-17). The wedge adds two
    // corners at half length, the diamond two beside the centre.
    const Case cases[] = {
        {kTriangle, 16, 50, hourP, 12, {{-41, 27}, {12, -17}, {21, -4}}, 12},
        {kTriangle, 12, 75, 8, 60, {{55, 50}, {-18, -8}, {-10, -17}}, 9},
        {kBar, 16, 50, hourP, 12, {{-41, 27}, {16, -11}}, 14},
        {kDiamond, 16, 50, hourP, 12, {{-41, 27}, {-4, -6}, {16, -11}, {4, 6}}, -1},
        {kWedge, 16, 50, hourP, 12, {{-41, 27}, {-25, 7}, {12, -17}, {21, -4}, {-16, 20}}, 14},
    };
    for (const Case& c : cases) {
        HandOutline hand = MakeHandOutline(c.style, c.w, c.l, 20, c.p, c.d);
        EXPECT_EQ(PointsOf(hand), c.points) << "style " << c.style << " length " << c.l;
        EXPECT_EQ(hand.bossRadius, c.boss) << "style " << c.style << " length " << c.l;
    }
}

// An unknown style yields count 0 and radius -1, so there is nothing to draw. The value -1 is
// needed because 0 is a real radius, that of a hand without width.
TEST(HandOutline, UnknownStyleHasNoOutlineAndNoBoss) {
    for (int style : {-1, 4, 99}) {
        HandOutline hand = MakeHandOutline(style, 16, 50, 20, 3, 12);
        EXPECT_EQ(hand.count, 0) << style;
        EXPECT_EQ(hand.bossRadius, -1) << style;
    }
}

// At 3 o'clock the hand frame is the logical frame turned a quarter clockwise:
// along = +x, across = +y, so every point can be read off directly.
TEST(HandOutline, ZeroWidthCollapsesToTheAxis) {
    // Points that fall together are kept, so the number of points depends on the style and not on
    // the width: two for the bar, three for the triangle, four for the diamond and five for the
    // wedge.
    EXPECT_EQ(PointsOf(MakeHandOutline(kBar, 0, 50, 20, 15, 60)), (std::vector<Point>{{50, 0}, {-20, 0}}));
    EXPECT_EQ(MakeHandOutline(kBar, 0, 50, 20, 15, 60).bossRadius, 0);
    EXPECT_EQ(PointsOf(MakeHandOutline(kTriangle, 0, 50, 20, 15, 60)),
              (std::vector<Point>{{50, 0}, {-20, 0}, {-20, 0}}));
    EXPECT_EQ(PointsOf(MakeHandOutline(kDiamond, 0, 50, 20, 15, 60)),
              (std::vector<Point>{{50, 0}, {0, 0}, {-20, 0}, {0, 0}}));
    EXPECT_EQ(PointsOf(MakeHandOutline(kWedge, 0, 50, 20, 15, 60)),
              (std::vector<Point>{{50, 0}, {25, 0}, {-20, 0}, {-20, 0}, {25, 0}}));
}

TEST(HandOutline, ZeroBossPutsTheBaseAcrossTheCentre) {
    // Straight up (P 0): across = -x.
    EXPECT_EQ(PointsOf(MakeHandOutline(kTriangle, 16, 50, 0, 0, 60)),
              (std::vector<Point>{{0, 50}, {-8, 0}, {8, 0}}));
    // Entries 2 and 3 are the wedge's base corners. Without a tail they lie on the centre line,
    // half the width of 16 to either side.
    HandOutline wedge = MakeHandOutline(kWedge, 16, 50, 0, 0, 60);
    EXPECT_EQ(wedge.points[2], (Point{-8, 0}));
    EXPECT_EQ(wedge.points[3], (Point{8, 0}));
}

TEST(HandOutline, OddWidthUsesExactHalvesBeforeTruncating) {
    // 6 o'clock (P 30): along = -y, across = +x. W 15 puts the sides at 7.5 units.
    HandOutline hand = MakeHandOutline(kTriangle, 15, 41, 21, 30, 60);
    // The sides at 7.5 and -7.5 become 7 and -7, since cutting towards zero treats both signs
    // alike and keeps the hand symmetric.
    EXPECT_EQ(PointsOf(hand), (std::vector<Point>{{0, -41}, {7, 21}, {-7, 21}}));
    EXPECT_EQ(hand.bossRadius, 11);  // trunc(0.75 × 15)
    EXPECT_EQ(MakeHandOutline(kWedge, 15, 41, 21, 30, 60).points[1], (Point{7, -20}));  // L/2 = 20.5
}

// Hours count from 1, hence the index n - 1. Hour 1 is 30 degrees from the top: 85 × sin 30° =
// 42.5 and 85 × cos 30° = 73.6 give (42,73).
TEST(DialMarkCentre, RadiusEightyFive) {
    const Point expected[12] = {{42, 73},   {73, 42},   {85, 0},   {73, -42}, {42, -73}, {0, -85},
                                {-42, -73}, {-73, -42}, {-85, 0}, {-73, 42}, {-42, 73}, {0, 85}};
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(DialMarkCentre(n, 85), expected[n - 1]) << "hour " << n;
}

TEST(DialMarkCentre, RadiusZeroStacksOnTheCentre) {
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(DialMarkCentre(n, 0), (Point{0, 0})) << n;
}

}  // namespace
