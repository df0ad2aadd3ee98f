// What the face routines draw, in which order and with which pens, brushes
// and colours, and that they put every selection back.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "config/settings_file.h"
#include "events/tick_state.h"
#include "face/analog.h"
#include "face/dial.h"
#include "face/digital.h"
#include "face/hand_geometry.h"
#include "face/hands.h"
#include "face/layout.h"
#include "support/recording_surface.h"
#include "support/tm_record.h"

namespace {

using Calls = std::vector<std::string>;

// Sample times fall on Monday 8 September 1997, the day that the date line shows as 9-08 Mo.
std::tm At(int hour, int minute, int second) { return TmRecord(1997, 9, 8, 1, hour, minute, second); }

// Runs a routine on a fresh surface and returns its log. Expected sequences are built this way, so
// they depend on the current Settings and tables but not on what the fixture's surface has
// selected or logged.
Calls Drawn(const std::function<void(Surface&)>& draw) {
    RecordingSurface surface;
    draw(surface);
    return surface.calls;
}

Calls Joined(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Fixture whose surface starts with selections that differ from those the routines make, so a
// selection that is not put back shows up in the comparison.
class FaceDrawing : public ::testing::Test {
protected:
    // The defaults come first because the second-hand tips and the time format are built from
    // Settings. Tests that change the length later must build the tips again.
    void SetUp() override {
        ApplyDefaultSettings();
        ResetTickState();
        BuildSecondTips();
        BuildTimeFormat();
        surface.pen = Pen{3, 0x010203};
        surface.brush = Brush{true, 0x040506};
        std::strcpy(surface.font.lfFaceName, "selected");
        surface.textColor = 0x070809;
        surface.bkMode = BkMode::Opaque;
    }
    // Everything a routine must leave as it found it.
    void ExpectSelectionsRestored() {
        EXPECT_EQ(surface.pen, (Pen{3, 0x010203}));
        EXPECT_EQ(surface.brush, (Brush{true, 0x040506}));
        EXPECT_STREQ(surface.font.lfFaceName, "selected");
        EXPECT_EQ(surface.textColor, 0x070809u);
        EXPECT_EQ(surface.bkMode, BkMode::Opaque);
        // The second hand is drawn with the Not operation. Were it left selected, the next pen
        // strokes would invert pixels instead of painting them.
        EXPECT_EQ(surface.rop, RasterOp::CopyPen);
    }
    RecordingSurface surface;
};

// Position 10 + 8/60 of 12 lies 304 degrees clockwise from the top. The tip of a 50 unit hand is
// then at 50 × sin 304° = -41.45 and 50 × cos 304° = 27.96, cut towards zero to (-41,27) in each
// style. Styles 4 and -1 are unknown and must log nothing at all.
TEST_F(FaceDrawing, HourHandAtTenPastEightInEveryStyle) {
    const double p = 10 + 8 / 60.0;
    struct Case { int style; Calls calls; };
    const Case cases[] = {
        {kTriangle,
         {"Polygon pen 1 0000ff brush 0000ff (-41,27) (12,-17) (21,-4)",
          "Ellipse pen 1 0000ff brush 0000ff (-12,-12,12,12)"}},
        {kBar,
         {"Line pen 16 0000ff (-41,27)-(16,-11)", "Ellipse pen 1 0000ff brush 0000ff (-14,-14,14,14)"}},
        {kDiamond, {"Polygon pen 1 0000ff brush 0000ff (-41,27) (-4,-6) (16,-11) (4,6)"}},
        {kWedge,
         {"Polygon pen 1 0000ff brush 0000ff (-41,27) (-25,7) (12,-17) (21,-4) (-16,20)",
          "Ellipse pen 1 0000ff brush 0000ff (-14,-14,14,14)"}},
        {4, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        // The styles share one surface and its log grows with each call, so it is emptied before
        // each style.
        surface.calls.clear();
        DrawHand(surface, c.style, 16, 50, Settings.nColorHour, p, 12);
        EXPECT_EQ(surface.calls, c.calls) << "style " << c.style;
        ExpectSelectionsRestored();
    }
}

// Position 8 of 60 is 48 degrees: 75 × sin 48° = 55.7 and 75 × cos 48° = 50.2 give the tip
// (55,50). The disc's radius is three quarters of the width, 0.75 × 12 = 9.
TEST_F(FaceDrawing, MinuteHandAtEight) {
    DrawHand(surface, kTriangle, 12, 75, Settings.nColorMin, 8, 60);
    EXPECT_EQ(surface.calls, (Calls{"Polygon pen 1 ff0000 brush ff0000 (55,50) (-18,-8) (-10,-17)",
                                    "Ellipse pen 1 ff0000 brush ff0000 (-9,-9,9,9)"}));
}

// Not inverts what lies beneath, so the same line drawn twice leaves the picture as it was.
// Erasing and drawing the second hand are therefore the same call.
TEST_F(FaceDrawing, SecondHandInvertsWithItsOwnPen) {
    // The width is read while drawing and takes effect at once, unlike the length, which is fixed
    // in the tips table.
    Settings.nSecWidth = 4;
    DrawSecondHand(surface, 1);
    EXPECT_EQ(surface.calls, (Calls{"Line pen 4 Not (0,0)-(7,74)"}));
    ExpectSelectionsRestored();
    surface.calls.clear();
    // Second 60 uses the tip of second 59, (-7,74), and not the (0,75) of second 0.
    DrawSecondHand(surface, 60);  // a leap second stays on the table
    EXPECT_EQ(surface.calls, (Calls{"Line pen 4 Not (0,0)-(-7,74)"}));
}

// Changing the length alone leaves the hand at 75, so a drawn hand can still be inverted away
// along the very same line. The new length 40 counts from the next BuildSecondTips on.
TEST_F(FaceDrawing, TipsFollowTheLengthTheyWereBuiltFrom) {
    Settings.nSecLength = 40;
    EXPECT_EQ(Drawn([](Surface& s) { DrawSecondHand(s, 15); }), (Calls{"Line pen 0 Not (0,0)-(75,0)"}));
    BuildSecondTips();
    EXPECT_EQ(Drawn([](Surface& s) { DrawSecondHand(s, 15); }), (Calls{"Line pen 0 Not (0,0)-(40,0)"}));
}

TEST_F(FaceDrawing, MoveSecondHandRemovesTheOldBeforeDrawingTheNew) {
    // The new second comes before the old one in the arguments, but the log shows the old hand,
    // second 1, inverted first and second 5 after it.
    MoveSecondHand(surface, 5, 1);
    EXPECT_EQ(surface.calls, (Calls{"Line pen 0 Not (0,0)-(7,74)", "Line pen 0 Not (0,0)-(37,64)"}));
    ExpectSelectionsRestored();
}

// The marks are drawn from hour 1 to hour 12, so hour n is entry n - 1 of the log. A mark is a
// circle of radius 8 around its centre: (85,0) for 3 o'clock gives the box from 77 to 93 across
// and from -8 to 8 in height.
TEST_F(FaceDrawing, DialPoints) {
    Settings.nDialStyle = kDialPoints;
    DrawDial(surface);
    ASSERT_EQ(surface.calls.size(), 12u);
    EXPECT_EQ(surface.calls[2], "Ellipse pen 1 008000 brush 008000 (77,-8,93,8)");  // 3 o'clock
    EXPECT_EQ(surface.calls[11], "Ellipse pen 1 008000 brush 008000 (-8,77,8,93)");  // 12 o'clock
    ExpectSelectionsRestored();
}

// The default dial style draws numerals. Each rectangle checked has no size, as both corners are
// the mark's centre, so the text is placed by its centring alone. Transparent mode is selected for
// this, while the fixture starts with Opaque, which must be back afterwards.
TEST_F(FaceDrawing, DialNumeralsAreTransparentTextCentredOnTheMarks) {
    DrawDial(surface);
    ASSERT_EQ(surface.calls.size(), 12u);
    EXPECT_EQ(surface.calls[0], "Text \"1\" (42,73,42,73) color 008000 transparent font Arial -32");
    EXPECT_EQ(surface.calls[9], "Text \"10\" (-73,42,-73,42) color 008000 transparent font Arial -32");
    EXPECT_EQ(surface.calls[11], "Text \"12\" (0,85,0,85) color 008000 transparent font Arial -32");
    ExpectSelectionsRestored();
}

TEST_F(FaceDrawing, UnknownDialStyleDrawsNoMarks) {
    for (int style : {2, -1}) {
        Settings.nDialStyle = style;
        EXPECT_TRUE(Drawn(DrawDial).empty()) << style;
    }
}

// The minute update, step by step, against the same routines called one by one.
TEST_F(FaceDrawing, MinuteUpdateAtElevenOClock) {
    // Minute and hour hands are erased by drawing them again in the background colour, not by
    // inversion, so the old position must be repeated exactly.
    const COLORREF back = Settings.nColorBack;
    auto hand = [](int w, int l, COLORREF color, double p, double d) {
        return Drawn([=](Surface& s) { DrawHand(s, Settings.nHandStyle, w, l, color, p, d); });
    };
    // The second hand goes first, while the pixels beneath it are still those it inverted. Erasing
    // the wide hands can cut into the dial, so the dial is drawn again before the new hands. The
    // second hand comes last, over the finished picture. The old hour hand stands at 10 + 59/60,
    // just short of 11.
    Calls expected = Joined({
        Drawn([](Surface& s) { DrawSecondHand(s, 59); }),
        hand(12, 75, back, 59, 60),
        hand(16, 50, back, 10 + 59 / 60.0, 12),
        Drawn(DrawDial),
        hand(16, 50, Settings.nColorHour, 11, 12),
        hand(12, 75, Settings.nColorMin, 0, 60),
        Drawn([](Surface& s) { DrawSecondHand(s, 0); }),
    });
    // The last three arguments hold the time drawn before, 10:59:59, from which the old hands are
    // worked out.
    UpdateAnalogMinute(surface, At(11, 0, 0), 59, 59, 10);
    EXPECT_EQ(surface.calls, expected);
    // The erased minute hand is the one at 59, whose tip is the second hand's at 59.
    EXPECT_EQ(surface.calls[1].rfind("Polygon pen 1 ffffff brush ffffff (-7,74) ", 0), 0u) << surface.calls[1];
    ExpectSelectionsRestored();
}

// The second hand's lines are the ones logged with Not. With the hand switched off, neither the
// minute update nor a full paint may log one, not even to erase the hand of second 59.
TEST_F(FaceDrawing, WithoutSecondHandNothingIsInverted) {
    Settings.fSecAnalog = 0;
    UpdateAnalogMinute(surface, At(11, 0, 0), 59, 59, 10);
    PaintAnalog(surface, At(11, 0, 1));
    for (const std::string& call : surface.calls) EXPECT_EQ(call.find("Not"), std::string::npos) << call;
}

// The mapping must come first, since all later coordinates are logical units. Each text line is
// erased before it is written, and the analog face follows last. The client of 80 by 120 fits all
// three components exactly.
TEST_F(FaceDrawing, FullPaintOrderAndLastDrawnTime) {
    ComputeFaceLayout(80, 120);
    PaintFace(surface, At(10, 8, 30));
    Calls expected = Joined({
        {"Mapping 100 150 40 -60 40 60",
         "EraseTextLine (-100,150,100,100) ffffff font Times New Roman -48",
         "Text \"9-08 Mo\" (-100,150,100,100) color 000000 opaque ffffff font Times New Roman -48",
         "EraseTextLine (-100,-100,100,-150) ffffff font Times New Roman -48",
         "Text \"10:08:30\" (-100,-100,100,-150) color 000000 opaque ffffff font Times New Roman -48"},
        Drawn([](Surface& s) { PaintAnalog(s, At(10, 8, 30)); }),
    });
    EXPECT_EQ(surface.calls, expected);
    EXPECT_STREQ(surface.font.lfFaceName, "selected");
    // A full paint also records the time it showed, listed here as second, minute, hour.
    EXPECT_EQ((std::vector<int>{nLastSec, nLastMin, nLastHour}), (std::vector<int>{30, 8, 10}));
}

// With only the date line shown, a paint logs three calls: mapping, erase and text. The countdown
// takes the date's place in the same band, and it needs both a shown timer and that this very
// timer is running.
TEST_F(FaceDrawing, ShownTimerReplacesTheDateLine) {
    Settings.fAnalogTime = 0;
    Settings.fDigitalTime = 0;
    ComputeFaceLayout(80, 25);
    nTimerShown = 2;
    fTimerRunning[0] = 1;  // another timer runs: the date stays
    nTimerRemain[2] = 300;
    PaintFace(surface, At(10, 8, 30));
    ASSERT_EQ(surface.calls.size(), 3u);
    EXPECT_EQ(surface.calls[1].rfind("EraseTextLine (-100,25,100,-25)", 0), 0u) << surface.calls[1];
    EXPECT_EQ(surface.calls[2].rfind("Text \"9-08 Mo\" (-100,25,100,-25)", 0), 0u) << surface.calls[2];
    surface.calls.clear();
    // Now the shown timer itself runs, so its 300 remaining seconds appear as -0:05:00.
    fTimerRunning[2] = 1;
    PaintFace(surface, At(10, 8, 30));
    ASSERT_EQ(surface.calls.size(), 3u);
    EXPECT_EQ(surface.calls[1].rfind("EraseTextLine (-100,25,100,-25)", 0), 0u) << surface.calls[1];
    EXPECT_EQ(surface.calls[2].rfind("Text \" -0:05:00 \" (-100,25,100,-25)", 0), 0u) << surface.calls[2];
    // No date line shown, no countdown anywhere.
    Settings.fDigitalDate = 0;
    Settings.fDigitalTime = 1;
    surface.calls.clear();
    PaintFace(surface, At(10, 8, 30));
    ASSERT_EQ(surface.calls.size(), 3u);
    // The layout was not computed again after the switches changed, so just the text is compared
    // and not its band.
    EXPECT_EQ(surface.calls[2].rfind("Text \"10:08:30\"", 0), 0u) << surface.calls[2];
}

}  // namespace
