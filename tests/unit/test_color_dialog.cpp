// The Color dialog from the menu on the scripted platform: the scroll bars
// and the colour chooser change one object's colour at once, the background
// is snapped to the display and its brush rebuilt after every change, and
// CANCEL puts back all five colours.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/settings.h"
#include "dialogs/color_dialog.h"
#include "support/appearance_dialogs.h"
#include "support/dialog_workout.h"
#include "support/settings_differences.h"

namespace {

// These identifiers do not follow the order of the objects: the digital text's 1061 comes before
// the dial's 1062. A calculation from the identifier would swap the two.
enum : int { kHour = 1027, kMin = 1028, kDial = 1062, kDigital = 1061, kBack = 1063 };
// The three bars are consecutive, and so are their value boxes from 1121 on; ExpectShown relies on
// both to reach a component by adding its number.
enum : int { kRed = 1066, kGreen = 1067, kBlue = 1068, kColorSetting = 1124 };

// The scroll positions and the value boxes of the three components.
void ExpectShown(const ScriptedDialog& dlg, int r, int g, int b) {
    const int expected[] = {r, g, b};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(dlg.item(kRed + c).scrollPos, expected[c]) << "bar " << c;
        EXPECT_EQ(dlg.GetItemText(1121 + c), std::to_string(expected[c])) << "value box " << c;
    }
}

// Each test starts a run: the first opening adjusts the hour hand.
struct ColorDialogTest : ::testing::Test {
    // The chosen object is a global that outlives the dialog, so without this a test would open on
    // whatever object the one before it left.
    void SetUp() override { nColorObject = 0; }
};

}  // namespace

TEST_F(ColorDialogTest, FirstOpeningAdjustsTheHourHandAndARadioOnlyShowsItsObject) {
    AppearanceDialogs a;
    a.OpenColor([&](ScriptedDialog& dlg) {
        EXPECT_EQ(dlg.GetOwner(), a.clock);
        for (const int radio : {kHour, kMin, kDial, kDigital, kBack})
            EXPECT_EQ(dlg.IsItemChecked(radio), radio == kHour) << radio;
        for (const int bar : {kRed, kGreen, kBlue}) {
            EXPECT_EQ(dlg.item(bar).scroll.low, 0);
            EXPECT_EQ(dlg.item(bar).scroll.high, 255);
        }
        ExpectShown(dlg, 0, 0, 255);  // the default blue
        // Taken after the opening, so that the count covers only the clicks on the radios.
        const int repaints = a.clock->invalidations;
        dlg.Click(kBack);
        ExpectShown(dlg, 255, 255, 255);
        dlg.Click(kDigital);  // the radio IDs out of screen order: the digital text, black
        ExpectShown(dlg, 0, 0, 0);
        dlg.Click(kDial);
        ExpectShown(dlg, 0, 128, 0);
        EXPECT_EQ(a.clock->invalidations, repaints) << "choosing an object repaints nothing";
        dlg.Click(IDOK);
    });
    // COLORREF keeps red in the lowest byte, green in the middle and blue above them, so green 128
    // is 0x008000.
    EXPECT_EQ(Settings.nColorPoint, 0x008000u);
}

TEST_F(ColorDialogTest, EachScrollActionSetsTheComponentWithinItsRangeAndRepaintsTheClock) {
    struct Case {
        const char* action;
        int start;
        // Each action works on the red bar, either directly or through the keyboard focus set in
        // the loop.
        std::function<void(ScriptedDialog&)> act;
        int value;
    };
    // A page is 16 and a line is 1, both cut to 0 to 255: 100 becomes 116, 250 would become 266
    // and stops at 255, and 10 would become -6 and stops at 0. A drag ends at its last position,
    // 140.
    const Case cases[] = {
        {"page right", 250, [](ScriptedDialog& d) { d.ClickScrollTrough(kRed, true); }, 255},
        {"page right", 100, [](ScriptedDialog& d) { d.ClickScrollTrough(kRed, true); }, 116},
        {"page left", 10, [](ScriptedDialog& d) { d.ClickScrollTrough(kRed, false); }, 0},
        {"line left", 0, [](ScriptedDialog& d) { d.ClickScrollArrow(kRed, false); }, 0},
        {"line right", 255, [](ScriptedDialog& d) { d.ClickScrollArrow(kRed, true); }, 255},
        {"line right", 7, [](ScriptedDialog& d) { d.ClickScrollArrow(kRed, true); }, 8},
        {"Left key", 7, [](ScriptedDialog& d) { d.PressKey(MoveKey::Left); }, 6},
        {"Page Down", 7, [](ScriptedDialog& d) { d.PressKey(MoveKey::PageDown); }, 23},
        {"Home", 90, [](ScriptedDialog& d) { d.PressKey(MoveKey::Home); }, 0},
        {"End", 90, [](ScriptedDialog& d) { d.PressKey(MoveKey::End); }, 255},
        {"drag", 90, [](ScriptedDialog& d) { d.DragScrollThumb(kRed, {91, 140}); }, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " from " + std::to_string(c.start));
        // Red, green and blue of 0x804020 are 0x20, 0x40 and 0x80. The last two must come through
        // each action unchanged, since only red is moved.
        AppearanceDialogs a("[Color]\nnColorHour=0x804020\n");
        a.OpenColor([&](ScriptedDialog& dlg) {
            // Brings the bar to the row's starting value before anything is counted.
            dlg.DragScrollThumb(kRed, {c.start});
            dlg.SetFocusItem(kRed);
            // The planted colour differs from the background setting, so a brush that was not
            // rebuilt would show up in the comparison below.
            a.clock->background = 0x123456;  // the brush is rebuilt after the change
            const int repaints = a.clock->invalidations;
            c.act(dlg);
            ExpectShown(dlg, c.value, 0x40, 0x80);
            EXPECT_EQ(Settings.nColorHour, Rgb(c.value, 0x40, 0x80));
            EXPECT_EQ(a.clock->background, Settings.nColorBack);
            EXPECT_GT(a.clock->invalidations, repaints);
            dlg.Click(IDOK);
        });
    }
}

TEST_F(ColorDialogTest, ADragRepaintsAtEachStepAndEndScrollChangesNothing) {
    AppearanceDialogs a;
    a.OpenColor([&](ScriptedDialog& dlg) {
        const int before = a.clock->invalidations;
        dlg.DragScrollThumb(kGreen, {10, 20, 30});
        // three steps, where it ended: four repaints; SB_ENDSCROLL none
        EXPECT_EQ(a.clock->invalidations - before, 4);
        // The message that closes a scroll carries no new position; using one from it could
        // overwrite the 30 just set.
        dlg.SendMessage(WM_HSCROLL, MakeWParam(SB_ENDSCROLL, 0), kGreen);
        EXPECT_EQ(a.clock->invalidations - before, 4);
        EXPECT_EQ(Settings.nColorHour, Rgb(0, 30, 255));
        dlg.Click(IDOK);
    });
}

TEST_F(ColorDialogTest, BackgroundTakesTheNearestDisplayableColourAndCancelRestoresAllAsSaved) {
    // The colour has low bits that the coarse display below cannot show, so a snapped value can be
    // told from the saved one.
    AppearanceDialogs a("[Color]\nnColorBack=0x123456\n");
    // A display of few colours, from here on: the low bits of each channel are lost.
    a.clock->nearestColor = [](COLORREF c) { return c & 0xf0f0f0; };
    a.OpenColor([&](ScriptedDialog& dlg) {
        dlg.Click(kMin);
        dlg.SetFocusItem(kGreen);
        dlg.PressKey(MoveKey::End);
        dlg.SetFocusItem(kBlue);
        dlg.PressKey(MoveKey::End);
        dlg.SetFocusItem(kRed);
        dlg.PressKey(MoveKey::Home);
        EXPECT_EQ(Settings.nColorMin, 0xffff00u) << "the minute hand cyan";
        // Each channel loses its low four bits: 0x12, 0x34 and 0x56 become 0x10, 0x30 and 0x50.
        // Only the minute hand was changed here, yet the background is snapped as well.
        EXPECT_EQ(Settings.nColorBack, 0x103050u) << "the refresh snaps the background whatever changed";
        dlg.Click(kBack);
        dlg.DragScrollThumb(kRed, {0x47});
        dlg.DragScrollThumb(kGreen, {0});
        dlg.DragScrollThumb(kBlue, {0});
        // Red 0x47 is shown as 0x40, and the setting and the brush hold this snapped value.
        EXPECT_EQ(Settings.nColorBack, 0x000040u);
        EXPECT_EQ(a.clock->background, 0x000040u);
        // The bars keep 0x47. If they followed the snapped colour, a single step from 0x40 to 0x41
        // would fall back to 0x40 and the bar could never be moved by its arrows.
        ExpectShown(dlg, 0x47, 0, 0);  // the components as the user set them
        const int repaints = a.clock->invalidations;
        dlg.PressEsc();
        EXPECT_TRUE(dlg.ended);
        EXPECT_GT(a.clock->invalidations, repaints);
    });
    EXPECT_EQ(Settings.nColorMin, 0x0000ffu);
    // The saved colour goes back after the last refresh has snapped it; snapping once more would
    // store 0x103050 and change a setting the user had cancelled.
    EXPECT_EQ(Settings.nColorBack, 0x123456u) << "restored as saved, not snapped";
    EXPECT_EQ(a.clock->background, 0x123456u);
}

TEST_F(ColorDialogTest, MinuteHandRedAndBackgroundBlackThenCancelRestoresBothAndTheBrush) {
    // The hand starts green, so two bars have to move to make it red: one up to 255 and one down
    // to 0.
    AppearanceDialogs a("[Color]\nnColorMin=0x00ff00\n");
    a.OpenColor([&](ScriptedDialog& dlg) {
        dlg.Click(kMin);
        dlg.DragScrollThumb(kRed, {255});
        dlg.DragScrollThumb(kGreen, {0});
        dlg.Click(kBack);
        // The default background is white, so all three bars must reach 0 before it is black.
        for (const int bar : {kRed, kGreen, kBlue}) dlg.DragScrollThumb(bar, {0});
        EXPECT_EQ(Settings.nColorMin, 0x0000ffu);
        EXPECT_EQ(a.clock->background, 0u);
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(Settings.nColorMin, 0x00ff00u);
    EXPECT_EQ(Settings.nColorBack, 0xffffffu);
    // The brush must be rebuilt from the restored colour too, or the clock would stay black
    // although the setting is white again.
    EXPECT_EQ(a.clock->background, 0xffffffu);
    // The object is a choice of what to adjust, not one of the colours, so it is not part of what
    // CANCEL undoes.
    EXPECT_EQ(nColorObject, 4) << "CANCEL keeps the object";
}

TEST_F(ColorDialogTest, ColorSettingStartsFromTheObjectsColourWithSixteenGreys) {
    AppearanceDialogs a;
    a.OpenColor([&](ScriptedDialog& dlg) {
        dlg.Click(kDial);
        // An empty result stands for a chooser that was cancelled.
        a.p.modal.chooseColor = [](const ColorRequest&) { return std::nullopt; };
        const int repaints = a.clock->invalidations;
        dlg.Click(kColorSetting);
        EXPECT_EQ(a.clock->invalidations, repaints) << "a cancelled chooser repaints nothing";
        EXPECT_EQ(Settings.nColorPoint, 0x008000u);
        ExpectShown(dlg, 0, 128, 0);
        a.p.modal.chooseColor = [](const ColorRequest&) { return Rgb(12, 34, 56); };
        dlg.Click(kColorSetting);
        ASSERT_EQ(a.p.modal.colorRequests.size(), 2u);
        // Both requests start from the same green, because the cancelled first one left the
        // setting as it was.
        for (const ColorRequest& request : a.p.modal.colorRequests) {
            EXPECT_EQ(request.initial, 0x008000u);
            // The greys rise in steps of 16 for each channel, from black at 0 to 0xf0f0f0 at 15;
            // pure white is not among them.
            for (std::size_t n = 0; n < 16; ++n) EXPECT_EQ(request.customColors[n], n * 0x101010u) << n;
        }
        EXPECT_EQ(Settings.nColorPoint, Rgb(12, 34, 56));
        ExpectShown(dlg, 12, 34, 56);
        EXPECT_GT(a.clock->invalidations, repaints);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Settings.nColorPoint, Rgb(12, 34, 56));
}

TEST_F(ColorDialogTest, TheObjectChosenStaysForTheNextOpening) {
    AppearanceDialogs a;
    a.OpenColor([](ScriptedDialog& dlg) {
        dlg.Click(kDial);
        dlg.Click(IDOK);
    });
    // The second opening is in the same test because SetUp resets the object between tests.
    a.OpenColor([](ScriptedDialog& dlg) {
        EXPECT_TRUE(dlg.IsItemChecked(kDial));
        EXPECT_FALSE(dlg.IsItemChecked(kHour));
        ExpectShown(dlg, 0, 128, 0);
        dlg.Click(IDOK);
    });
}

// Every object's three bars moved, then CANCEL: the whole record is as it was.
TEST_F(ColorDialogTest, CancelAfterEveryObjectsBarsMovedPutsTheWholeRecordBack) {
    AppearanceDialogs a;
    // A copy of the whole record, so that a setting outside the colours that was changed by
    // mistake is found as well.
    const SettingsRecord before = Settings;
    a.OpenColor([&](ScriptedDialog& dlg) {
        for (const int object : {kHour, kMin, kDial, kDigital, kBack}) {
            dlg.Click(object);
            // The click goes towards the farther end, so it moves the bar whatever its value: 0
            // goes up a page to 16 and 255 down to 239. A fixed direction would leave a bar at
            // that end where it is.
            for (const int bar : {kRed, kGreen, kBlue}) dlg.ClickScrollTrough(bar, dlg.item(bar).scrollPos < 128);
        }
        // Makes sure that there was something to restore; otherwise the empty difference at the
        // end would prove nothing.
        EXPECT_GE(SettingsDifferences(before, Settings).size(), 4u) << "changed before CANCEL";
        dlg.PressEsc();
    });
    EXPECT_EQ(SettingsDifferences(before, Settings), std::vector<std::string>{});
}
