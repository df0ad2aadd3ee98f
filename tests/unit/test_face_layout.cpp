// The face plane in every combination of shown components, and its mapping
// onto the client area.
#include <gtest/gtest.h>

#include <cstring>

#include "config/settings.h"
#include "config/settings_file.h"
#include "events/tick_state.h"
#include "face/layout.h"
#include "support/print_types.h"
#include "support/recording_surface.h"

namespace {

// Sets which components are shown. Call it before ComputeFaceLayout, which works out the extents
// and the origin from these switches.
void Show(int date, int time, int face) {
    Settings.fDigitalDate = date;
    Settings.fDigitalTime = time;
    Settings.fAnalogTime = face;
}

// Both the settings and the tick state are global, so they are reset to keep one test's switches
// or last drawn time out of the next.
class FaceLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ApplyDefaultSettings();
        ResetTickState();
    }
};

TEST_F(FaceLayout, EveryCombination) {
    // Client 80 × 100: yOrigin shows the origin rule.
    struct Case {
        int date, time, face;
        int yExtent, yOrigin;
        Rect dateBand, timeBand;
        int minHeight;
    };
    const Case cases[] = {
        {1, 1, 1, 150, 50, {-100, 150, 100, 100}, {-100, -100, 100, -150}, 45},
        {1, 0, 1, 125, 60, {-100, 150, 100, 100}, {-100, -100, 100, -150}, 37},
        {0, 1, 1, 125, 40, {-100, 150, 100, 100}, {-100, -100, 100, -150}, 37},
        {0, 0, 1, 100, 50, {-100, 150, 100, 100}, {-100, -100, 100, -150}, 30},
        {1, 1, 0, 50, 50, {-100, 50, 100, 0}, {-100, 0, 100, -50}, 15},
        {1, 0, 0, 25, 50, {-100, 25, 100, -25}, {-100, 0, 100, -50}, 7},
        {0, 1, 0, 25, 50, {-100, 50, 100, 0}, {-100, 25, 100, -25}, 7},
        {0, 0, 0, 0, 50, {-100, 50, 100, 0}, {-100, 0, 100, -50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "date " << c.date << " time " << c.time << " face " << c.face);
        Show(c.date, c.time, c.face);
        ComputeFaceLayout(80, 100);
        EXPECT_EQ(cxClient, 80);
        EXPECT_EQ(cyClient, 100);
        EXPECT_EQ(xExtent, 100);
        EXPECT_EQ(yExtent, c.yExtent);
        EXPECT_EQ(xOrigin, 40);
        EXPECT_EQ(yOrigin, c.yOrigin);
        // A band is compared just where its line is shown. The table's values for a hidden line
        // are not looked at.
        if (c.date) {
            EXPECT_EQ(DateBand(), c.dateBand);
        }
        if (c.time) {
            EXPECT_EQ(TimeBand(), c.timeBand);
        }
        EXPECT_EQ(MinTrackSize(), (Point{30, c.minHeight}));
    }
}

// The switches count as on for any value but 0. Using the numbers themselves in the sums would
// give another extent than the 150 of three plain ones.
TEST_F(FaceLayout, FlagsOtherThanOneCountAsOn) {
    Show(7, -1, 2);
    ComputeFaceLayout(80, 120);
    EXPECT_EQ(yExtent, 150);
    EXPECT_EQ(yOrigin, 60);
}

// Device rows of logical points after SetupFaceMapping, and the scale.
struct Mapped {
    RecordingSurface surface;
    // The order matters: the mapping is set from the extents and origin that ComputeFaceLayout
    // leaves behind. Switches must be set before a Mapped is made.
    explicit Mapped(int cx, int cy) {
        ComputeFaceLayout(cx, cy);
        SetupFaceMapping(surface);
    }
    int Row(int y) const { return surface.LPtoDP({0, y}).y; }
    int Column(int x) const { return surface.LPtoDP({x, 0}).x; }
};

TEST_F(FaceLayout, AllThreeIn80By120) {
    Mapped m(80, 120);
    // The numbers are the logical extents, the device extents and the device origin. The negative
    // device height makes y grow upward. Both scales are 0.4, from 40/100 and 60/150, so neither
    // direction has to be reduced.
    EXPECT_EQ(m.surface.calls.front(), "Mapping 100 150 40 -60 40 60");
    EXPECT_EQ(m.surface.map.vxExt, 40);
    EXPECT_EQ(m.surface.map.vyExt, -60);
    // Date band rows 0..20, face 20..100 (radius 40 around (40, 60)), time band 100..120.
    EXPECT_EQ(m.Row(150), 0);
    EXPECT_EQ(m.Row(100), 20);
    EXPECT_EQ(m.Row(0), 60);
    EXPECT_EQ(m.Row(-100), 100);
    EXPECT_EQ(m.Row(-150), 120);
    EXPECT_EQ(m.Column(-100), 0);
    EXPECT_EQ(m.Column(100), 80);
}

TEST_F(FaceLayout, ShapesOtherThanTheFittedOne) {
    struct Case {
        int date, time, face, cx, cy;
        int vxExt, vyExt;
        Point centre;
        int faceTopRow, faceBottomRow;
    };
    // Both directions must end with the same scale, so the larger one is reduced. In 200 by 120, x
    // would allow 100/100 = 1 but y just 60/150 = 0.4, so the device width drops to 40. The centre
    // stays at column 100, which leaves the spare room on both sides.
    const Case cases[] = {
        {1, 0, 1, 80, 100, 40, -50, {40, 60}, 20, 100},   // face and date line
        {0, 1, 1, 80, 100, 40, -50, {40, 40}, 0, 80},     // face and time line
        {1, 1, 1, 200, 120, 40, -60, {100, 60}, 20, 100}, // too wide: strips left and right
        {0, 0, 1, 80, 200, 40, -40, {40, 100}, 60, 140},  // too tall: strips above and below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy);
        Show(c.date, c.time, c.face);
        Mapped m(c.cx, c.cy);
        EXPECT_EQ(m.surface.map.vxExt, c.vxExt);
        EXPECT_EQ(m.surface.map.vyExt, c.vyExt);
        EXPECT_EQ(m.surface.LPtoDP({0, 0}), c.centre);
        EXPECT_EQ(m.Row(100), c.faceTopRow);
        EXPECT_EQ(m.Row(-100), c.faceBottomRow);
        EXPECT_EQ(m.Column(100) - m.Column(-100), 80);  // the face stays round: 80 pixels across
    }
}

// Half sizes are cut to whole pixels: 85 / 2 gives 42 and 121 / 2 gives 60. The log holds the
// extents asked for, here 75 in height, while map holds them after the reduction to one scale.
TEST_F(FaceLayout, OddSizesTruncate) {
    Mapped wide(85, 150);
    EXPECT_EQ(xOrigin, 42);
    EXPECT_EQ(wide.surface.calls.front(), "Mapping 100 150 42 -75 42 75");
    EXPECT_EQ(wide.surface.map.vxExt, 42);
    Mapped tall(80, 121);
    EXPECT_EQ(yOrigin, 60);
    EXPECT_EQ(tall.surface.calls.front(), "Mapping 100 150 40 -60 40 60");
}

TEST_F(FaceLayout, ReducedExtentRoundsToNearestPixel) {
    // All three in 81 × 127: y scale 63/150 = 0.42 > x scale 0.40, so y is
    // reduced to 150 × 40 / 100 = 60; in 100 × 127 x is reduced to 100 × 63 / 150 = 42.
    Mapped a(81, 127);
    EXPECT_EQ(a.surface.map.vyExt, -60);
    Mapped b(100, 127);
    EXPECT_EQ(b.surface.map.vxExt, 42);
    // Face and date line in 100 × 62: x is reduced to 100 × 31 / 125 = 24.8, rounded up.
    Show(1, 0, 1);
    Mapped c(100, 62);
    EXPECT_EQ(c.surface.map.vxExt, 25);
}

TEST_F(FaceLayout, SetupSelectsTheDigitalFontAndColoursAndReturnsThePrevious) {
    Settings.nColorBack = 0x123456;
    Settings.nColorString = 0x654321;
    RecordingSurface surface;
    std::strcpy(surface.font.lfFaceName, "before");
    ComputeFaceLayout(80, 120);
    // The previous font is handed back so that the caller can select it again after painting. The
    // font is the only one of these selections that is returned.
    LogFont previous = SetupFaceMapping(surface);
    EXPECT_STREQ(previous.lfFaceName, "before");
    EXPECT_STREQ(surface.font.lfFaceName, "Times New Roman");
    // A negative height asks for the height of the characters themselves, without the internal
    // leading.
    EXPECT_EQ(surface.font.lfHeight, -48);
    EXPECT_EQ(surface.bkColor, 0x123456u);
    EXPECT_EQ(surface.textColor, 0x654321u);
}

// With nothing shown yExtent is 0, which cannot serve as a logical extent, so not even a mapping
// is logged and the font stays selected. The painted time is recorded all the same.
TEST_F(FaceLayout, NothingShownDrawsNothingAndMapsNothing) {
    Show(0, 0, 0);
    ComputeFaceLayout(80, 120);
    RecordingSurface surface;
    std::strcpy(surface.font.lfFaceName, "before");
    std::tm time{};
    time.tm_hour = 10;
    time.tm_min = 8;
    time.tm_sec = 30;
    PaintFace(surface, time);
    EXPECT_TRUE(surface.calls.empty());
    EXPECT_STREQ(surface.font.lfFaceName, "before");
    EXPECT_EQ(nLastSec, 30);
    EXPECT_EQ(nLastMin, 8);
    EXPECT_EQ(nLastHour, 10);
}

// One empty side is enough to shrink both scales to 0, because they must be equal. Any logical
// point then lands on the origin: in 0 by 120, the corner (100,150) maps to (0,60).
TEST_F(FaceLayout, ZeroSizedClientDividesByNothing) {
    for (auto [cx, cy] : {std::pair{0, 0}, std::pair{0, 120}, std::pair{80, 0}}) {
        Mapped m(cx, cy);
        EXPECT_EQ(m.surface.LPtoDP({100, 150}), (Point{cx / 2, cy / 2})) << cx << " x " << cy;
    }
}

}  // namespace
