// The Style dialog on the scripted platform, opened from the clock's menu:
// each control acts on the clock window at once, and CANCEL puts back the
// window's size, shape, band and components.
#include <gtest/gtest.h>

#include "config/settings.h"
#include "dialogs/analog_clock_dialog.h"
#include "dialogs/style_dialog.h"
#include "face/digital.h"
#include "face/layout.h"
#include "support/appearance_dialogs.h"
#include "support/tm_record.h"
#include "support/dialog_workout.h"
#include "support/settings_differences.h"

namespace {

// Tests open the dialog on a given settings text and click its controls by these ids inside the
// OpenStyle callback. Settings, the clock window and the face layout are checked right after a
// click, while the dialog is still open, because a control must act without waiting for OK. What
// is checked after OpenStyle returns shows what OK kept or CANCEL put back. The window heights
// expected throughout follow from the table for FittedWindowHeight.
enum : int { kSecAnalog = 1102, kSecDigital = 1103, k24h = 1104, k12h = 1105, kTopMost = 1107 };
enum : int { kAnalog = 1123, kDate = 1124, kTime = 1125, kDateDetail = 1135, kAnalogDetail = 1136, kRound = 1160 };

// A window 85 wide at (100, 100), fitted to all three components.
const char* const kFitted = "[Window]\nxWindowOrg=100\nyWindowOrg=100\nxWindowSize=85\nyWindowSize=127\n";

// The text becomes the body of the [Format] section, so it must be plain key lines, each ended by
// a newline.
std::string WithFormat(const std::string& format) { return std::string(kFitted) + "[Format]\n" + format; }

}  // namespace

TEST(FittedWindowHeight, WidthEightyFiveWithThreeAndWithoutFrames) {
    struct Case {
        int units;
        int withFrames, withoutFrames;
    };
    // The frame counts on both sides and fractions are dropped. With frames of 3, 150 units give
    // (85 - 6) * 150 / 100 = 118, plus 6 is 124; without frames 85 * 150 / 100 = 127.
    const Case cases[] = {
        {150, 124, 127},  // all three components
        {125, 104, 106},  // the analog clock and one line
        {100, 85, 85},    // the analog clock alone: as tall as wide with equal frames
        {50, 45, 42},     // two lines
        {25, 25, 21},     // one line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FittedWindowHeight(c.units, 85, 3, 3), c.withFrames) << c.units;
        EXPECT_EQ(FittedWindowHeight(c.units, 85, 0, 0), c.withoutFrames) << c.units;
    }
    // One and a half times this width does not fit an int, so the result stops at the largest int.
    EXPECT_EQ(FittedWindowHeight(150, 2147483647, 0, 0), 2147483647) << "a damaged width cannot wrap";
}

TEST(StyleDialog, TheLastComponentShownCannotBeSwitchedOffAndButtonsFollowTheComponents) {
    struct Case {
        const char* format;
        // A box is disabled just when its component is the only one shown; with the date line
        // alone, date is false and the other two are true.
        bool date, analog, time;                             // enabled boxes
        bool dateDetail, analogParts, digitalParts;          // Deta&il, &Sec + Detai&l, S&ec + 24H + 12H
    };
    const Case cases[] = {
        {"fDigitalDate=1\nfAnalogTime=1\nfDigitalTime=1\n", true, true, true, true, true, true},
        {"fDigitalDate=1\nfAnalogTime=0\nfDigitalTime=0\n", false, true, true, true, false, false},
        {"fDigitalDate=0\nfAnalogTime=1\nfDigitalTime=0\n", true, false, true, false, true, false},
        {"fDigitalDate=0\nfAnalogTime=0\nfDigitalTime=1\n", true, true, false, false, false, true},
        {"fDigitalDate=1\nfAnalogTime=0\nfDigitalTime=1\n", true, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Built anew for each case, so the dialog opens on that case's components and not on what
        // the last one left.
        AppearanceDialogs a(WithFormat(c.format));
        a.OpenStyle([&](ScriptedDialog& dlg) {
            EXPECT_EQ(dlg.item(kDate).enabled, c.date);
            EXPECT_EQ(dlg.item(kAnalog).enabled, c.analog);
            EXPECT_EQ(dlg.item(kTime).enabled, c.time);
            EXPECT_EQ(dlg.item(kDateDetail).enabled, c.dateDetail);
            EXPECT_EQ(dlg.item(kSecAnalog).enabled, c.analogParts);
            EXPECT_EQ(dlg.item(kAnalogDetail).enabled, c.analogParts);
            for (const int id : {kSecDigital, k24h, k12h}) EXPECT_EQ(dlg.item(id).enabled, c.digitalParts) << id;
            // These two do not depend on which components are shown.
            EXPECT_TRUE(dlg.item(kTopMost).enabled);
            EXPECT_TRUE(dlg.item(1161).enabled);
            dlg.Click(IDOK);
        });
    }
}

TEST(StyleDialog, SwitchingTheDateLineOffFitsTheHeightAtOnceKeepingTheCorner) {
    AppearanceDialogs a(kFitted);
    a.OpenStyle([&](ScriptedDialog& dlg) {
        dlg.Click(kDate);
        EXPECT_EQ(Settings.fDigitalDate, 0);
        EXPECT_EQ(a.clock->rect, (Rect{100, 100, 185, 206}));
        EXPECT_EQ(yExtent, 125) << "the face layout follows the components";
        dlg.Click(kTime);
        // With the time line gone too, 100 units make the window 85 high.
        EXPECT_EQ(a.clock->rect, (Rect{100, 100, 185, 185}));
        EXPECT_FALSE(dlg.item(kAnalog).enabled) << "the analog clock is the last one shown";
        dlg.Click(IDOK);
    });
    // OK keeps the fitted height in the settings, not just on the window.
    EXPECT_EQ(Settings.yWindowSize, 85);
}

TEST(StyleDialog, AHeightThatWouldLeaveTheWorkAreaIsClampedUpwards) {
    AppearanceDialogs a("[Window]\nxWindowOrg=100\nyWindowOrg=650\nxWindowSize=85\nyWindowSize=85\n"
                        "[Format]\nfDigitalDate=0\nfDigitalTime=0\n");
    a.OpenStyle([&](ScriptedDialog& dlg) {
        dlg.Click(kDate);  // 106 tall from y 650 would reach past 740
        // The window keeps its full 106 and moves up until it ends at the work area's bottom: 740
        // - 106 = 634.
        EXPECT_EQ(a.clock->rect, (Rect{100, 634, 185, 740}));
        dlg.Click(IDOK);
    });
}

TEST(StyleDialog, RoundWindowShowsTheAnalogClockAloneAndUncheckingBringsTheOpeningComponentsBack) {
    AppearanceDialogs a(WithFormat("fDigitalDate=1\nfAnalogTime=1\nfDigitalTime=0\n"));
    a.OpenStyle([&](ScriptedDialog& dlg) {
        // This makes the components shown before the round window differ from those at opening, so
        // the checks after the second click on kRound can tell which set comes back.
        dlg.Click(kTime);  // all three shown before the round window
        EXPECT_EQ(a.clock->rect.Height(), 127);
        dlg.Click(kRound);
        EXPECT_EQ(Settings.fRoundWindow, 1);
        EXPECT_EQ(Settings.fDigitalDate + Settings.fDigitalTime, 0);
        EXPECT_EQ(Settings.fAnalogTime, 1);
        // While the window is round no component can be chosen, yet the check marks still follow
        // the settings: only the analog clock is ticked.
        for (const int id : {kDate, kAnalog, kTime}) {
            EXPECT_FALSE(dlg.item(id).enabled) << id;
            EXPECT_EQ(dlg.IsItemChecked(id), id == kAnalog) << id;
        }
        EXPECT_EQ(a.clock->rect, (Rect{100, 100, 185, 185})) << "as tall as wide";
        EXPECT_TRUE(a.clock->hasRegion);
        // The region has the size of the fitted window, 85 each way, so the height must be settled
        // before the region is made.
        EXPECT_EQ(a.clock->regionCx, 85);
        EXPECT_EQ(a.clock->regionCy, 85);
        EXPECT_FALSE(a.clock->resizable);
        dlg.Click(kRound);
        // The components the dialog opened with: date line and face, not the time line.
        EXPECT_EQ(Settings.fDigitalDate, 1);
        EXPECT_EQ(Settings.fDigitalTime, 0);
        EXPECT_FALSE(dlg.IsItemChecked(kTime));
        EXPECT_TRUE(dlg.item(kTime).enabled);
        // Date line and face are 125 units, hence 106, and not the 127 from just before the round
        // window.
        EXPECT_EQ(a.clock->rect.Height(), 106);
        EXPECT_FALSE(a.clock->hasRegion);
        EXPECT_TRUE(a.clock->resizable);
        dlg.Click(IDOK);
    });
}

TEST(StyleDialog, CancelRestoresComponentsSizeShapeAndBand) {
    AppearanceDialogs a(kFitted);
    a.OpenStyle([&](ScriptedDialog& dlg) {
        // The steps touch the time format, components, band and shape in turn, each with its own
        // effect outside the settings record that CANCEL must undo as well.
        dlg.Click(kSecDigital);
        dlg.Click(kDate);
        dlg.Click(kTime);
        dlg.Click(kTopMost);
        EXPECT_EQ(a.clock->band, Band::NotTopMost);
        dlg.Click(kRound);
        EXPECT_TRUE(a.clock->hasRegion);
        dlg.PressEsc();
    });
    EXPECT_EQ(Settings.fDigitalDate, 1);
    EXPECT_EQ(Settings.fDigitalTime, 1);
    EXPECT_EQ(Settings.fRoundWindow, 0);
    EXPECT_EQ(Settings.fTopMost, 1);
    EXPECT_EQ(Settings.fSecDigital, 1);
    EXPECT_EQ(a.clock->band, Band::TopMost);
    // Back to all three components: 100 + 127 = 227.
    EXPECT_EQ(a.clock->rect, (Rect{100, 100, 185, 227}));
    // The layout's height must return with the window's, or the face would be laid out for the
    // analog clock alone.
    EXPECT_EQ(yExtent, 150);
    EXPECT_FALSE(a.clock->hasRegion);
    EXPECT_TRUE(a.clock->resizable);
    // The format string is derived from the seconds setting, so restoring the setting without
    // rebuilding the string would still show no seconds.
    EXPECT_STREQ(szTimeFormat, "%02d:%02d:%02d");
}

TEST(StyleDialog, TwelveHoursWithAndWithoutSecondsTakeEffectAtOnce) {
    AppearanceDialogs a(kFitted);
    const std::tm late = TmRecord(2026, 12, 20, 0, 23, 59, 30);
    a.OpenStyle([&](ScriptedDialog& dlg) {
        EXPECT_TRUE(dlg.IsItemChecked(k24h));
        // Only an increase is required, so a click may invalidate the window more than once.
        const int repaints = a.clock->invalidations;
        dlg.Click(k12h);
        EXPECT_FALSE(dlg.IsItemChecked(k24h));
        EXPECT_GT(a.clock->invalidations, repaints);
        // The 12-hour form with seconds has no AM or PM; the mark appears only once the seconds
        // are off.
        EXPECT_EQ(FormatTime(late), "11:59:30");
        dlg.Click(kSecDigital);
        EXPECT_EQ(FormatTime(late), "11:59 PM");
        dlg.Click(k24h);
        EXPECT_EQ(FormatTime(late), "23:59");
        dlg.Click(k12h);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Settings.f12h, 1);
    EXPECT_EQ(FormatTime(late), "11:59 PM");
}

TEST(StyleDialog, EscapeAndIconChoicesOnlyChangeTheSettingAndCancelRestoresThem) {
    AppearanceDialogs a(kFitted);
    a.OpenStyle([&](ScriptedDialog& dlg) {
        // Rectangle and repaint count are taken before the clicks, to show that these two choices
        // leave the window alone until a later start or move.
        const Rect before = a.clock->rect;
        const int repaints = a.clock->invalidations;
        dlg.Click(1156);  // Task Tray
        dlg.Click(1108);  // Horizontal
        EXPECT_EQ(Settings.nIconDisplay, 1);
        EXPECT_EQ(Settings.nWindowMove, 2);
        EXPECT_FALSE(a.p.desktop.trayIconShown) << "only the next start";
        EXPECT_TRUE(a.clock->taskbarButton);
        EXPECT_EQ(a.clock->rect, before);
        EXPECT_EQ(a.clock->invalidations, repaints);
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(Settings.nIconDisplay, 0);
    EXPECT_EQ(Settings.nWindowMove, 1);
}

TEST(StyleDialog, RadioValuesOutsideTheirRangeLeaveTheirGroupUnchecked) {
    AppearanceDialogs a(WithFormat("nWindowMove=5\nnIconDisplay=5\nf12h=7\n"));
    a.OpenStyle([&](ScriptedDialog& dlg) {
        // Neither group has a button for 5, so all six stay clear instead of falling back to a
        // default.
        for (const int id : {1106, 1108, 1109, 1155, 1156, 1157}) EXPECT_FALSE(dlg.IsItemChecked(id)) << id;
        EXPECT_TRUE(dlg.IsItemChecked(k12h)) << "any f12h but 0 is the 12-hour form";
        EXPECT_FALSE(dlg.IsItemChecked(k24h));
        dlg.Click(1109);
        EXPECT_EQ(Settings.nWindowMove, 0);
        dlg.Click(IDOK);
    });
    // OK does not replace an odd value whose group was never clicked.
    EXPECT_EQ(Settings.nIconDisplay, 5);
}

TEST(StyleDialog, OnlyPlainClicksAct) {
    AppearanceDialogs a(kFitted);
    a.OpenStyle([&](ScriptedDialog& dlg) {
        // The box is cleared without a message, so a handler that wrongly acted on the next one
        // would read it as off and hide the date line.
        dlg.CheckItem(kDate, false);
        // The high word carries the notification code, and a plain click has 0; EN_CHANGE for the
        // same control must be ignored.
        dlg.SendMessage(WM_COMMAND, MakeWParam(kDate, EN_CHANGE), 0);
        EXPECT_EQ(Settings.fDigitalDate, 1);
        EXPECT_EQ(a.clock->rect.Height(), 127);
        // The same rule holds for CANCEL: with code 1 the dialog stays open.
        dlg.SendMessage(WM_COMMAND, MakeWParam(IDCANCEL, 1), 0);
        EXPECT_FALSE(dlg.ended);
        dlg.Click(IDOK);
    });
}

TEST(StyleDialog, StaysEnabledBesideTheAnalogClockDialogWhichCannotOpenTwice) {
    AppearanceDialogs a(kFitted);
    // Set by the Style callback before it opens the other dialog. It stays valid in the nested
    // script because that callback has not returned yet.
    ScriptedDialog* style = nullptr;
    a.scripts[119] = [&](ScriptedDialog& analog) {
        // Changes the second hand's length before the repeated opening below. A new snapshot taken
        // then would hold 60, and ESC would restore 60 instead of 75.
        analog.Type(1129, "60");
        style->Click(kSecAnalog);  // the Style dialog still acts
        EXPECT_EQ(Settings.fSecAnalog, 0);
        style->Click(kAnalogDetail);  // a second one is refused: the first snapshot stays
        analog.PressEsc();
    };
    a.OpenStyle([&](ScriptedDialog& dlg) {
        style = &dlg;
        dlg.Click(kAnalogDetail);
        dlg.Click(IDOK);
    });
    // Each dialog ran once, so the second click on kAnalogDetail opened nothing.
    EXPECT_EQ(a.p.modal.dialogsRun, (std::vector<int>{116, 119}));
    EXPECT_EQ(Settings.nSecLength, 75);
    EXPECT_EQ(AnalogSnapshot.taken().nSecLength, 75);
}

// Every control changed (round window and band included), then CANCEL: the
// whole record is as it was, the window's size and place with it.
TEST(StyleDialog, CancelAfterEveryControlChangedPutsTheWholeRecordBack) {
    // The two texts start from different radio and flag values, so restoring fixed defaults could
    // not pass both.
    for (const char* format : {"f12h=0\nnWindowMove=0\nnIconDisplay=2\nfTopMost=1\n",
                               "f12h=1\nnWindowMove=2\nnIconDisplay=0\nfTopMost=0\nfSecAnalog=0\n"}) {
        SCOPED_TRACE(format);
        AppearanceDialogs a(WithFormat(format));
        // A copy of the whole record, taken after the settings were read and before the dialog
        // opens.
        const SettingsRecord before = Settings;
        a.OpenStyle([&](ScriptedDialog& dlg) {
            ChangeEveryControl(dlg, 5);
        // Guards against an empty success: if the clicks changed nothing, the comparison after
        // CANCEL would pass without proving anything.
        EXPECT_GE(SettingsDifferences(before, Settings).size(), 4u) << "changed before CANCEL";
            dlg.PressEsc();
        });
        // Comparing lists of differences, not a single flag, lets a failure show what was not
        // restored.
        EXPECT_EQ(SettingsDifferences(before, Settings), std::vector<std::string>{});
    }
}
