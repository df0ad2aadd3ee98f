// Placement arithmetic with the worked numbers, and the routines that apply it
// to Settings and the window.
#include <gtest/gtest.h>

#include <climits>

#include "app/placement.h"
#include "config/settings.h"
#include "support/scripted_platform.h"

void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

namespace {
constexpr Rect kWork{0, 0, 1024, 740};

struct ClampCase {
    Point org;
    int cx, cy;
    Rect work;
    Point expected;
};

class CreationClamp : public testing::TestWithParam<ClampCase> {};

TEST_P(CreationClamp, PullsTheStoredPositionIntoTheWorkArea) {
    const ClampCase& c = GetParam();
    EXPECT_EQ(ClampIntoWorkArea(c.org, c.cx, c.cy, c.work), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreationClamp,
    testing::Values(ClampCase{{-1, -1}, 85, 120, kWork, {0, 0}},                   // default position
                    ClampCase{{-1, -1}, 85, 120, {60, 20, 1024, 768}, {60, 20}},    // panel on the left and top
                    ClampCase{{2000, 2000}, 85, 120, kWork, {939, 620}},
                    ClampCase{{300, 200}, 85, 120, kWork, {300, 200}},              // inside: untouched
                    ClampCase{{100, 50}, 1200, 120, kWork, {-176, 50}},             // wider: right edges meet
                    ClampCase{{10, 10}, 85, 800, kWork, {10, -60}},                 // taller: bottom edges meet
                    // A damaged settings file: no overflow, the result pinned to 32 bits.
                    ClampCase{{INT_MAX, INT_MIN}, INT_MIN, INT_MAX, kWork, {INT_MAX, -INT_MAX + 740}}));

struct HoldCase {
    Point size, minTrack, expected;
};

class MinimumTrackSize : public testing::TestWithParam<HoldCase> {};

TEST_P(MinimumTrackSize, HoldsTheStoredSize) {
    const HoldCase& c = GetParam();
    EXPECT_EQ(HoldToMinimumTrackSize(c.size, c.minTrack), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinimumTrackSize,
    testing::Values(HoldCase{{85, 120}, {30, 45}, {85, 120}},     // ordinary: untouched
                    HoldCase{{30, 45}, {30, 45}, {30, 45}},       // at the minimum
                    HoldCase{{0, 0}, {30, 45}, {30, 45}},         // zero, or no number ("abc" reads 0)
                    HoldCase{{-100, -5}, {30, 45}, {30, 45}},     // below zero
                    HoldCase{{INT_MIN, 200}, {30, 15}, {30, 200}},  // each side on its own
                    HoldCase{{20, 0}, {30, 0}, {30, 1}},          // nothing shown: still one pixel
                    HoldCase{{INT_MAX, INT_MAX}, {30, 45}, {INT_MAX, INT_MAX}}));

TEST(VerticalClamp, PullsTopOrElseBottomEdgeBackIn) {
    EXPECT_EQ(ClampTopIntoWorkArea(-30, 120, kWork), 0);
    EXPECT_EQ(ClampTopIntoWorkArea(700, 120, kWork), 620);
    EXPECT_EQ(ClampTopIntoWorkArea(300, 120, kWork), 300);
    // Taller than the work area: the top test wins, unlike the creation clamp.
    EXPECT_EQ(ClampTopIntoWorkArea(-10, 800, kWork), 0);
}

struct RescaleCase {
    Point org;
    int cx, cy;
    Rect oldWork, newWork;
    int iconDisplay;
    Point expected;
};

class Rescale : public testing::TestWithParam<RescaleCase> {};

TEST_P(Rescale, MovesInProportionToTheNewWorkArea) {
    const RescaleCase& c = GetParam();
    EXPECT_EQ(RescaleIntoWorkArea(c.org, c.cx, c.cy, c.oldWork, c.newWork, c.iconDisplay), c.expected);
}

constexpr Rect kSmall{0, 0, 640, 452};
constexpr Rect kLarge{0, 0, 800, 572};
constexpr Rect kPanelLeft{60, 0, 1024, 768};

INSTANTIATE_TEST_SUITE_P(
    Cases, Rescale,
    testing::Values(
        // Task bar moved to the left: scaled, then shifted by its width unless there is a task bar button.
        RescaleCase{{900, 600}, 85, 120, kWork, kPanelLeft, 0, {847, 622}},
        RescaleCase{{900, 600}, 85, 120, kWork, kPanelLeft, 1, {907, 622}},
        RescaleCase{{900, 600}, 85, 120, kWork, kPanelLeft, 2, {907, 622}},
        RescaleCase{{900, 600}, 85, 120, kWork, kPanelLeft, 7, {907, 622}},  // any nonzero mode shifts
        RescaleCase{{500, 300}, 85, 120, kSmall, kLarge, 0, {625, 379}},
        // Back to the small screen: scaled to (560, 355) (a window of no size shows it), then clamped.
        RescaleCase{{700, 450}, 0, 0, kLarge, kSmall, 0, {560, 355}},
        RescaleCase{{700, 450}, 85, 120, kLarge, kSmall, 0, {555, 332}},
        // Unchanged work area: a window inside stays, one reaching out is pulled in.
        RescaleCase{{300, 200}, 85, 120, kWork, kWork, 1, {300, 200}},
        RescaleCase{{1000, 700}, 85, 120, kWork, kWork, 1, {939, 620}},
        // An old work area without width or height (never read, or reported so): no ratio, only the clamp.
        RescaleCase{{300, 200}, 85, 120, Rect{}, kWork, 1, {300, 200}},
        RescaleCase{{2000, 200}, 85, 120, Rect{0, 0, 0, 740}, kWork, 1, {939, 200}},
        RescaleCase{{300, 2000}, 85, 120, Rect{0, 0, 1024, 0}, kWork, 0, {300, 620}},
        // Damaged settings: the products do not overflow.
        RescaleCase{{INT_MAX, INT_MAX}, 85, 120, kSmall, kLarge, 0, {715, 452}}));

struct EscapeCase {
    Point org;
    int cx, cy;
    Rect work;
    int windowMove;
    Point expected;
};

class Escape : public testing::TestWithParam<EscapeCase> {};

TEST_P(Escape, ReflectsAboutTheWorkAreasMiddle) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(EscapePosition(c.org, c.cx, c.cy, c.work, c.windowMove), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Escape,
    testing::Values(EscapeCase{{900, 10}, 85, 120, kWork, 2, {39, 10}},
                    EscapeCase{{900, 10}, 85, 120, kWork, 1, {900, 610}},
                    EscapeCase{{900, 10}, 85, 120, kWork, 0, {900, 10}},
                    EscapeCase{{900, 10}, 85, 120, kWork, 3, {900, 10}},
                    // Odd width: the middle is rounded down to 511 before doubling.
                    EscapeCase{{900, 10}, 85, 120, {0, 0, 1023, 740}, 2, {37, 10}},
                    // Offset work area: the middle is the work area's, not the screen's.
                    EscapeCase{{900, 10}, 85, 120, {60, 20, 1024, 768}, 1, {900, 658}},
                    // Not clamped: a window beyond the edge lands beyond the other edge.
                    EscapeCase{{1000, 10}, 85, 120, kWork, 2, {-61, 10}}));

LRESULT Ignore(Window& w, unsigned m, WPARAM wp, LPARAM lp) { return w.DefWindowProc(m, wp, lp); }

class PlacementRoutines : public testing::Test {
protected:
    void SetUp() override {
        ResetSettingsToProgramStart();
        rcWork = Rect{};
        Settings.xWindowOrg = 2000;
        Settings.yWindowOrg = 2000;
        Settings.xWindowSize = 85;
        Settings.yWindowSize = 120;
        window = static_cast<ScriptedWindow*>(TheDesktop().CreateClockWindow(Ignore, true));
    }
    void TearDown() override { ResetSettingsToProgramStart(); }
    ScriptedPlatform p;
    ScriptedWindow* window = nullptr;
};

TEST_F(PlacementRoutines, CreationClampAndPlacementUseTheWorkArea) {
    ClampWindowIntoWorkArea();
    EXPECT_EQ(rcWork, kWork);
    PlaceClockWindow(*window);
    EXPECT_EQ(window->rect, (Rect{939, 620, 1024, 740}));
    EXPECT_EQ(window->band, Band::NotTopMost);
}

TEST_F(PlacementRoutines, TopMostBandFollowsTheFlag) {
    for (const auto& [flag, band] : {std::pair{1, Band::TopMost}, std::pair{0, Band::NotTopMost},
                                     std::pair{2, Band::TopMost}}) {
        Settings.fTopMost = flag;
        PlaceClockWindow(*window);
        EXPECT_EQ(window->band, band) << "fTopMost " << flag;
    }
}

TEST_F(PlacementRoutines, RoundOnlyForOneAndFromTheSizeAtThatMoment) {
    MakeRoundWindow(*window);
    EXPECT_TRUE(window->hasRegion);
    EXPECT_EQ(window->regionCx, 85);
    EXPECT_EQ(window->regionCy, 120);
    EXPECT_FALSE(window->resizable);

    Settings.fRoundWindow = 2;
    ApplyWindowShape(*window);
    EXPECT_FALSE(window->hasRegion);
    EXPECT_TRUE(window->resizable);

    Settings.fRoundWindow = 1;
    Settings.xWindowSize = 200;
    ApplyWindowShape(*window);
    EXPECT_TRUE(window->hasRegion);
    EXPECT_EQ(window->regionCx, 200);
    EXPECT_FALSE(window->resizable);
}

TEST_F(PlacementRoutines, VerticalClampReadsTheCurrentWorkAreaAndLeavesXAlone) {
    rcWork = kWork;
    p.desktop.workArea = {0, 100, 1024, 740};
    Settings.xWindowOrg = 1000;
    Settings.yWindowOrg = 50;
    ClampWindowVertically(*window);
    EXPECT_EQ(window->rect, (Rect{1000, 100, 1085, 220}));
    EXPECT_EQ(Settings.yWindowOrg, 100);
    EXPECT_EQ(rcWork, kWork);
}

TEST_F(PlacementRoutines, RescaleMovesPlacesAndRemembersTheNewWorkArea) {
    rcWork = kWork;
    Settings.xWindowOrg = 900;
    Settings.yWindowOrg = 600;
    NoteWindowPlace();
    p.desktop.workArea = kPanelLeft;
    Settings.nIconDisplay = 1;
    Settings.fTopMost = 1;
    RescaleClockWindow(*window);
    EXPECT_EQ(window->rect, (Rect{907, 622, 992, 742}));
    EXPECT_EQ(window->band, Band::TopMost);
    EXPECT_EQ(rcWork, kPanelLeft);
}

TEST_F(PlacementRoutines, RescaleWithoutAnOldWorkAreaOnlyClamps) {
    Settings.xWindowOrg = 300;
    Settings.yWindowOrg = 900;
    NoteWindowPlace();
    RescaleClockWindow(*window);  // rcWork never read
    EXPECT_EQ(window->rect, (Rect{300, 620, 385, 740}));
    EXPECT_EQ(rcWork, kWork);
}

TEST_F(PlacementRoutines, RescaleToAWorkAreaWithoutSizeChangesNothing) {
    rcWork = kWork;
    window->SetWindowPos(Band::TopMost, 300, 200, 85, 120);
    Settings.xWindowOrg = 300;
    Settings.yWindowOrg = 200;
    NoteWindowPlace();
    p.desktop.workArea = {0, 0, 0, 0};
    RescaleClockWindow(*window);
    EXPECT_EQ(window->rect, (Rect{300, 200, 385, 320}));
    EXPECT_EQ(rcWork, kWork);
    // The next real change still scales from the last good work area.
    p.desktop.workArea = {0, 0, 2048, 1480};
    RescaleClockWindow(*window);
    EXPECT_EQ(window->rect, (Rect{600, 400, 685, 520}));
}

TEST_F(PlacementRoutines, EscapeJumpsAndJumpsBackUnlessShiftOrCtrl) {
    Settings.nWindowMove = 2;
    Settings.xWindowOrg = 900;
    Settings.yWindowOrg = 10;
    EscapeFromPointer(*window, MK_SHIFT);
    EscapeFromPointer(*window, MK_CONTROL | MK_RBUTTON);
    EXPECT_EQ(window->received.size(), 1u) << "only WM_CREATE: no move while a modifier is held";
    EscapeFromPointer(*window, 0);
    EXPECT_EQ(window->rect, (Rect{39, 10, 124, 130}));
    EXPECT_EQ(Settings.xWindowOrg, 39);
    EscapeFromPointer(*window, MK_RBUTTON);
    EXPECT_EQ(window->rect, (Rect{900, 10, 985, 130}));
}

TEST_F(PlacementRoutines, EscapeOffDoesNotMove) {
    for (const int mode : {0, 3, -1}) {
        Settings.nWindowMove = mode;
        EscapeFromPointer(*window, 0);
    }
    EXPECT_EQ(window->received.size(), 1u);
}
}  // namespace
