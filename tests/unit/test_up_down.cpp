// The up-down control of the dialog system: steps held to the range, the
// position written into the buddy, and the procedure told of every step.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/dialog/up_down.h"
#include "support/scripted_dialog.h"

namespace {

// The order matters: an up-down control belongs to the edit right before it in this array. The
// spinner 11 at index 3 therefore works on edit 10 at index 2, while edit 12 at index 4 has none.
constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "&OK", DialogUnits(60, 4, 30, 12), kTabStop},
    {IDCANCEL, ControlKind::PushButton, "&CANCEL", DialogUnits(60, 20, 30, 12), kTabStop},
    {10, ControlKind::Edit, "", DialogUnits(4, 4, 18, 12), kTabStop | kAlignRight},
    {11, ControlKind::UpDown, "", DialogUnits(24, 2, 9, 16), kTabStop},
    {12, ControlKind::Edit, "", DialogUnits(4, 24, 18, 12), kTabStop},
};
constexpr DialogTemplate kSpinDialog = {900, "SPIN", 100, 40, "Sans", 10, kControls};

struct Heard {
    unsigned message;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const Heard&, const Heard&) = default;
};
// At namespace scope because Recorder is a plain function with no object to write into. It
// outlives each test, so SetUp has to empty it.
std::vector<Heard> heard;

LRESULT Recorder(Dialog&, unsigned message, WPARAM wParam, LPARAM lParam) {
    heard.push_back({message, wParam, lParam});
    return 0;
}

const Heard kBuddyChanged{WM_COMMAND, MakeWParam(10, EN_CHANGE), 0};
// A step reports its new position in the high word of wParam and the spinner's id in lParam. The
// buddy's notification has its id in wParam and 0 in lParam.
Heard StepTo(int position) { return {WM_VSCROLL, MakeWParam(SB_THUMBPOSITION, position), 11}; }

struct UpDownTest : ::testing::Test {
    ScriptedDialog dlg{kSpinDialog, nullptr, Recorder};
    void SetUp() override {
        dlg.SetUpDownRange(11, 1, 100);
        // Cleared last, so whatever building the dialog and setting the range sent is not counted.
        heard.clear();
    }
};

}  // namespace

TEST(UpDownSteps, FromTheBuddysNumberHeldToTheRange) {
    struct Case {
        const char* text;
        UpDownRange range;
        int delta;
        int position;
    };
    const Case cases[] = {
        {"5", {1, 100}, 1, 6},
        {"5", {1, 100}, -1, 4},
        {"100", {1, 100}, 1, 100},   // stops at the top
        {"1", {1, 100}, -1, 1},      // and at the bottom
        {"0", {0, 100}, -1, 0},
        {"abc", {1, 100}, 1, 1},     // no number reads 0, below the range
        {"", {0, 100}, 1, 1},
        {"150", {1, 100}, -1, 100},  // typed beyond the range: back to its end
        {" 42x", {1, 100}, 1, 43},
        {"-5", {-10, 10}, -1, -6},
        {"2147483647", {INT_MIN, INT_MAX}, 1, INT_MAX},  // no wrap round
        {"-2147483648", {INT_MIN, INT_MAX}, -1, INT_MIN},
    };
    for (const Case& c : cases) {
        // The text is read as a number, the delta added and the sum held to the range: "150" less
        // 1 is 149, which is cut to 100. At INT_MAX the addition must not be done in plain int,
        // where it would overflow.
        EXPECT_EQ(SteppedPosition(c.text, c.range, c.delta), c.position)
            << '"' << c.text << "\" " << c.range.low << ".." << c.range.high << " by " << c.delta;
    }
}

TEST(UpDownSteps, TheBuddyIsTheEditJustBefore) {
    // Both functions take and return indexes into the template's controls, not control ids, and -1
    // means there is no partner.
    EXPECT_EQ(BuddyOf(kSpinDialog, 3), 2);
    EXPECT_EQ(UpDownOf(kSpinDialog, 2), 3);
    EXPECT_EQ(UpDownOf(kSpinDialog, 4), -1);  // an edit without a spinner
    EXPECT_EQ(BuddyOf(kSpinDialog, 2), -1);   // an edit is no up-down control
    EXPECT_EQ(UpDownOf(kSpinDialog, 1), -1);
}

TEST_F(UpDownTest, ThePositionIsWrittenIntoTheBuddyAsGivenWithoutAStep) {
    dlg.SetUpDownPos(11, 150);
    EXPECT_EQ(dlg.GetItemText(10), "150");  // outside the range, still shown
    dlg.SetUpDownPos(11, -7);
    EXPECT_EQ(dlg.GetItemText(10), "-7");
    EXPECT_EQ(heard, (std::vector<Heard>{kBuddyChanged, kBuddyChanged})) << "the buddy tells, the spinner does not";
}

TEST_F(UpDownTest, EachStepWritesTheBuddyThenTellsTheProcedure) {
    dlg.SetUpDownPos(11, 99);
    heard.clear();
    dlg.ClickUpDown(11, true);
    EXPECT_EQ(dlg.GetItemText(10), "100");
    // The order is part of the check: the buddy already holds 100 when the step is told, so a
    // procedure may read the new number from it.
    EXPECT_EQ(heard, (std::vector<Heard>{kBuddyChanged, StepTo(100)}));
    heard.clear();
    // The position would stay 100, so neither message is sent. A procedure can rely on a step
    // message meaning a change.
    dlg.ClickUpDown(11, true);  // at the top: no step, nothing told
    EXPECT_TRUE(heard.empty());
    dlg.ClickUpDown(11, false);
    EXPECT_EQ(heard, (std::vector<Heard>{kBuddyChanged, StepTo(99)}));
}

TEST_F(UpDownTest, ArrowKeysStepInTheBuddyAndOnTheSpinnerButNotElsewhere) {
    dlg.Type(10, "abc");
    heard.clear();
    // The focus is still in the edit that was typed into. Its text reads as 0, so one step up
    // gives 1.
    dlg.PressArrow(true);
    EXPECT_EQ(dlg.GetItemText(10), "1");
    EXPECT_EQ(heard.back(), StepTo(1));
    dlg.SetFocusItem(11);
    dlg.PressArrow(true);
    dlg.PressArrow(true);
    EXPECT_EQ(dlg.GetItemText(10), "3");
    dlg.PressArrow(false);
    EXPECT_EQ(dlg.GetItemText(10), "2");
    dlg.SetFocusItem(12);
    // The scripted dialog itself reports a test failure when an arrow has nothing to step. The
    // macro expects that failure, with this text in it, and counts it as a pass.
    EXPECT_NONFATAL_FAILURE(dlg.PressArrow(true), "step nothing");
    EXPECT_EQ(dlg.GetItemText(12), "");
}
