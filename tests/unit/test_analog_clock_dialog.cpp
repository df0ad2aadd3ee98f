// The Analog clock dialog, opened through the Style dialog on the scripted
// platform: the spinners and fields act on the hands and dial at once, and
// CANCEL brings back the eleven settings and the second hand's tips.
#include <gtest/gtest.h>

#include "config/settings.h"
#include "dialogs/analog_clock_dialog.h"
#include "face/hand_geometry.h"
#include "face/hands.h"
#include "support/appearance_dialogs.h"
#include "support/dialog_workout.h"
#include "support/settings_differences.h"

namespace {

// The hour length of 150 lies beyond the spinners' upper end of 100 on purpose, to show what
// happens to a stored value that a spinner could not reach.
const char* const kHands =
    "[Hand]\nnHandStyle=1\nnBossLength=10\nnHourLength=150\nnHourWidth=8\nnMinLength=70\nnMinWidth=6\n"
    "nSecLength=75\nnSecWidth=0\n[Dial]\nnDialStyle=1\nnDialSize=90\nnPointSize=4\n";

struct Field {
    int field, upDown;
    // A pointer to member lets one loop compare any of these settings with its field, as
    // Settings.*f.setting.
    std::int32_t SettingsRecord::*setting;
    // The spinner's lower end: 1 for lengths and most widths, 0 for the second hand's width, the
    // dial size and the point size.
    int lowest;
};
const Field kFields[] = {
    {1120, 1133, &SettingsRecord::nBossLength, 1}, {1121, 1122, &SettingsRecord::nHourLength, 1},
    {1123, 1124, &SettingsRecord::nHourWidth, 1},  {1125, 1126, &SettingsRecord::nMinLength, 1},
    {1127, 1128, &SettingsRecord::nMinWidth, 1},   {1129, 1130, &SettingsRecord::nSecLength, 1},
    {1131, 1132, &SettingsRecord::nSecWidth, 0},   {1134, 1135, &SettingsRecord::nDialSize, 0},
    {1136, 1137, &SettingsRecord::nPointSize, 0},
};

// The tips are kept in tables computed from the second hand's length, so a changed nSecLength is
// not enough: all 60 entries must match what SecondTip gives for that length.
bool TipsAreFor(int length) {
    for (int i = 0; i < 60; ++i) {
        if (Point{xSecTip[i], ySecTip[i]} != SecondTip(i, length)) return false;
    }
    return true;
}

}  // namespace

TEST(AnalogClockDialog, OpeningShowsTheSettingsAndFillingTheFieldsAppliesNothing) {
    AppearanceDialogs a(kHands);
    a.OpenAnalogClock([&](ScriptedDialog& dlg) {
        EXPECT_EQ(dlg.GetOwner(), a.clock) << "owned by the clock window, not the Style dialog";
        EXPECT_TRUE(dlg.IsItemChecked(1117));
        EXPECT_FALSE(dlg.IsItemChecked(1116));
        EXPECT_TRUE(dlg.IsItemChecked(1159));
        EXPECT_FALSE(dlg.IsItemChecked(1158));
        for (const Field& f : kFields) {
            EXPECT_EQ(dlg.GetItemText(f.field), std::to_string(Settings.*f.setting)) << f.field;
            EXPECT_EQ(dlg.item(f.upDown).range.low, f.lowest) << f.upDown;
            EXPECT_EQ(dlg.item(f.upDown).range.high, 100) << f.upDown;
        }
        EXPECT_EQ(dlg.GetItemText(1121), "150") << "a stored value beyond the range is shown as it is";
        dlg.Click(IDOK);
    });
    // Still 150 after OK: neither filling the field nor closing the dialog may cut the value to
    // the spinner's range or write it back changed.
    EXPECT_EQ(Settings.nHourLength, 150);
    EXPECT_EQ(Settings.nBossLength, 10);
    EXPECT_EQ(Settings.nPointSize, 4);
}

TEST(AnalogClockDialog, SecondHandStepsThenCancelBringBackLengthAndTips) {
    AppearanceDialogs a(kHands);
    a.OpenAnalogClock([&](ScriptedDialog& dlg) {
        // Counted after the dialog has opened, so that repaints caused by the opening do not pass
        // for the spinner's.
        const int repaints = a.clock->invalidations;
        for (int i = 0; i < 5; ++i) dlg.ClickUpDown(1130, true);
        EXPECT_EQ(dlg.GetItemText(1129), "80");
        EXPECT_EQ(Settings.nSecLength, 80);
        EXPECT_TRUE(TipsAreFor(80));
        EXPECT_GT(a.clock->invalidations, repaints);
        // The arrow key acts on the focused field, here the hour width, which goes from 8 to 9.
        dlg.SetFocusItem(1123);
        dlg.PressArrow(true);  // the Up key in the hour-width field
        EXPECT_EQ(Settings.nHourWidth, 9);
        // Both style radios are moved off their stored choice too, so that CANCEL has more to undo
        // than the numbers.
        dlg.Click(1118);
        dlg.Click(1158);
        dlg.PressEsc();
    });
    EXPECT_EQ(Settings.nSecLength, 75);
    // Restoring nSecLength alone would leave the tables at length 80 and the hand drawn too long.
    EXPECT_TRUE(TipsAreFor(75));
    EXPECT_EQ(Settings.nHourWidth, 8);
    EXPECT_EQ(Settings.nHandStyle, 1);
    EXPECT_EQ(Settings.nDialStyle, 1);
}

TEST(AnalogClockDialog, TypedTextIsStoredAtOnceAsTheCLibraryReadsIt) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Blanks and a sign are accepted and reading stops at the first other character, so "  +7x"
    // gives 7; text without digits gives 0 and an oversized number gives the largest 32-bit value.
    // The spinner's range does not apply to typing: 150 and -3 are stored as they are.
    const Case cases[] = {
        {"abc", 0}, {"150", 150}, {"  +7x", 7}, {"-3", -3}, {"", 0}, {"99999999999", 2147483647},
    };
    for (const Case& c : cases) {
        AppearanceDialogs a(kHands);
        a.OpenAnalogClock([&](ScriptedDialog& dlg) {
            dlg.Type(1121, c.text);
            EXPECT_EQ(Settings.nHourLength, c.value) << '"' << c.text << '"';
            EXPECT_EQ(Settings.nBossLength, 10) << "the other fields stay as they are";
            dlg.Click(IDOK);
        });
        EXPECT_EQ(Settings.nHourLength, c.value);
    }
}

TEST(AnalogClockDialog, SpinnersStopAtOneOrAtZero) {
    AppearanceDialogs a(kHands);
    a.OpenAnalogClock([&](ScriptedDialog& dlg) {
        for (const Field& f : kFields) {
            // One step above the lower end, the first click reaches it and the second must change
            // nothing: 2, 1, 1 for a length and 1, 0, 0 for the second hand's width. The 99 below
            // does the same at the top: 99, 100, 100.
            dlg.Type(f.field, std::to_string(f.lowest + 1));
            dlg.ClickUpDown(f.upDown, false);
            dlg.ClickUpDown(f.upDown, false);
            EXPECT_EQ(Settings.*f.setting, f.lowest) << f.field;
            dlg.Type(f.field, "99");
            dlg.ClickUpDown(f.upDown, true);
            dlg.ClickUpDown(f.upDown, true);
            EXPECT_EQ(Settings.*f.setting, 100) << f.field;
        }
        dlg.Click(IDOK);
    });
}

TEST(AnalogClockDialog, AStyleRadioActsAtOnceAndOkKeepsIt) {
    AppearanceDialogs a(kHands);
    a.OpenAnalogClock([&](ScriptedDialog& dlg) {
        const int repaints = a.clock->invalidations;
        dlg.Click(1119);
        EXPECT_EQ(Settings.nHandStyle, 3);
        // Exactly one repaint for the click, which gives the count that OK must leave unchanged.
        EXPECT_EQ(a.clock->invalidations, repaints + 1);
        dlg.Click(IDOK);
        EXPECT_EQ(a.clock->invalidations, repaints + 1) << "OK repaints nothing";
    });
    EXPECT_EQ(Settings.nHandStyle, 3);
}

TEST(AnalogClockDialog, CancelAfterEveryControlChangedPutsTheWholeRecordBack) {
    AppearanceDialogs a(kHands);
    const SettingsRecord before = Settings;
    a.OpenAnalogClock([&](ScriptedDialog& dlg) {
        ChangeEveryControl(dlg, 7);
        // The fields hold 7 by now, so one step up leaves the dial size at 8, which shows that the
        // spinners acted as well.
        for (const int upDown : {1133, 1122, 1124, 1126, 1128, 1130, 1132, 1135, 1137}) dlg.ClickUpDown(upDown, true);
        EXPECT_EQ(Settings.nDialSize, 8);
        // Without this check the comparison after CANCEL would also pass if none of the controls
        // had changed anything.
        EXPECT_GE(SettingsDifferences(before, Settings).size(), 4u) << "changed before CANCEL";
        dlg.PressEsc();
    });
    EXPECT_EQ(SettingsDifferences(before, Settings), std::vector<std::string>{});
}
