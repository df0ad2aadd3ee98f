// The Signal dialog, worked as a person would on the scripted platform while
// virtual time runs behind it: its switches reach the tick at once.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/commands.h"
#include "config/settings.h"
#include "events/signal_dialog.h"
#include "res/context_menu.h"
#include "support/tick_driver.h"
#include "support/dialog_workout.h"
#include "support/settings_differences.h"

namespace {
using Call = ScriptedSound::Call;

// Settings is one global record, so the fixture writes the signal fields before each test. A
// test's script runs inside Open while the dialog is up, and checks placed after Open see what the
// dialog left behind.
struct SignalDialogTest : ::testing::Test {
    // Must stay declared above d, which is constructed from it.
    ScriptedPlatform p;
    TickDriver d{p};
    // Ten seconds before the half hour, so running to opened + 12 passes 09:30:00.
    std::time_t opened = TickDriver::At(2027, 3, 15, 9, 29, 50);

    void SetUp() override {
        SetSignals();
        d.Start(opened);
    }
    // Static and apart from SetUp, so that a test looping over several cases can put the same
    // starting values back between them.
    static void SetSignals() {
        Settings.fSignal00 = 1;
        Settings.fSignal30 = 0;
        Settings.fSignal00Repeat = 1;
        Settings.nSignal00Interval = 2;
        std::snprintf(Settings.szSignal00File, 256, "Full.wav");
        std::snprintf(Settings.szSignal30File, 256, "Half.wav");
    }
    // Opens the dialog from the menu and works it with script, which must close it.
    void Open(const std::function<void(ScriptedDialog&)>& script) {
        // The script has to be in place before the command runs, since the dialog is opened,
        // worked and closed within RunMenuCommand. A failed ASSERT_TRUE leaves only Open, not the
        // test that called it.
        p.modal.whileDialogOpen = script;
        ASSERT_TRUE(RunMenuCommand(d.window, IDM_SIGNAL));
    }
    // The files played once, as strokes and Tests are.
    std::vector<std::string> PlayedOnce() const {
        std::vector<std::string> files;
        // The recorded calls pile up over the fixture's life, so a test that counts per round
        // clears them first.
        for (const Call& c : SoundCalls(p.sound, Call::Play)) {
            if (c.mode == SoundMode::Once) files.push_back(c.file);
        }
        return files;
    }
};

}  // namespace

TEST_F(SignalDialogTest, OpensWithTheSixSettingsOwnedByTheClock) {
    Settings.fSignal00 = 0;
    // The box shows the value unsigned: -1 in 32 bits reads as 4294967295.
    Settings.nSignal00Interval = -1;
    Open([&](ScriptedDialog& dlg) {
        EXPECT_EQ(dlg.GetOwner(), &d.window);
        EXPECT_EQ(dlg.FocusedId(), IDOK);
        EXPECT_GT(d.window.invalidations, 0);
        EXPECT_FALSE(dlg.IsItemChecked(IDC_SIGNAL00_ON));
        EXPECT_TRUE(dlg.IsItemChecked(IDC_SIGNAL00_OFF));
        EXPECT_FALSE(dlg.IsItemChecked(IDC_SIGNAL30_ON));
        EXPECT_TRUE(dlg.IsItemChecked(IDC_SIGNAL30_OFF));
        EXPECT_TRUE(dlg.IsItemChecked(IDC_SIGNAL00_REPEAT));
        EXPECT_EQ(dlg.GetItemText(IDC_SIGNAL00_INTERVAL), "4294967295");
        EXPECT_EQ(dlg.GetItemText(IDC_SIGNAL00_FILE), "Full.wav");
        EXPECT_EQ(dlg.GetItemText(IDC_SIGNAL30_FILE), "Half.wav");
        dlg.PressEsc();
    });
    EXPECT_EQ(p.modal.dialogsRun, std::vector<int>{102});
}

TEST_F(SignalDialogTest, SwitchesActAtOnceAndCancelPutsAllSixBack) {
    const bool byOk[] = {false, true};
    for (const bool ok : byOk) {
        SCOPED_TRACE(ok ? "OK" : "CANCEL");
        SetSignals();
        Open([&](ScriptedDialog& dlg) {
            // Each click flips a switch away from its starting value, 1, 0, 1 to 0, 1, 0, so a
            // click that did nothing would fail the checks below.
            dlg.Click(IDC_SIGNAL00_OFF);
            dlg.Click(IDC_SIGNAL30_ON);
            dlg.Click(IDC_SIGNAL00_REPEAT);
            EXPECT_EQ(Settings.fSignal00, 0);
            EXPECT_EQ(Settings.fSignal30, 1);
            EXPECT_EQ(Settings.fSignal00Repeat, 0);
            EXPECT_FALSE(dlg.IsItemChecked(IDC_SIGNAL30_OFF));
            dlg.Type(IDC_SIGNAL00_INTERVAL, "7");
            dlg.Type(IDC_SIGNAL00_FILE, "Typed00.wav");
            dlg.Type(IDC_SIGNAL30_FILE, "Typed30.wav");
            EXPECT_EQ(Settings.nSignal00Interval, 2) << "typed, not stored before OK";
            EXPECT_STREQ(Settings.szSignal00File, "Full.wav");
            if (ok)
                dlg.PressEnter();  // OK is the default button
            else
                dlg.PressEsc();
            EXPECT_TRUE(dlg.ended);
        });
        // The switches were stored when clicked, so OK only has to keep them while CANCEL has to
        // write 1, 0, 1 back. The interval and the file names go the other way: OK has to store
        // them.
        EXPECT_EQ(Settings.fSignal00, ok ? 0 : 1);
        EXPECT_EQ(Settings.fSignal30, ok ? 1 : 0);
        EXPECT_EQ(Settings.fSignal00Repeat, ok ? 0 : 1);
        EXPECT_EQ(Settings.nSignal00Interval, ok ? 7 : 2);
        EXPECT_STREQ(Settings.szSignal00File, ok ? "Typed00.wav" : "Full.wav");
        EXPECT_STREQ(Settings.szSignal30File, ok ? "Typed30.wav" : "Half.wav");
    }
}

TEST_F(SignalDialogTest, EachPairsBrowseAndTestWorkOnItsOwnSetting) {
    struct Case {
        int box, browse, test;
        // Points into the global record itself, so it reads the current name both while the dialog
        // is open and after it has closed.
        char* field;
        const char* stored;
    };
    const Case cases[] = {
        {IDC_SIGNAL00_FILE, IDC_SIGNAL00_BROWSE, IDC_SIGNAL00_TEST, Settings.szSignal00File, "Full.wav"},
        {IDC_SIGNAL30_FILE, IDC_SIGNAL30_BROWSE, IDC_SIGNAL30_TEST, Settings.szSignal30File, "Half.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Both rounds share one fixture; without clearing, the second would also count the first
        // round's sounds and file requests.
        p.sound.calls.clear();
        p.modal.fileRequests.clear();
        p.modal.chooseFile = [](const OpenFileRequest&) { return std::nullopt; };
        Open([&](ScriptedDialog& dlg) {
            dlg.Type(c.box, "/typed/not/stored.wav");
            dlg.Click(c.browse);  // cancelled: the box shows the stored name again
            EXPECT_EQ(dlg.GetItemText(c.box), c.stored);
            dlg.Type(c.box, "Tested.wav");
            dlg.Click(c.test);
            EXPECT_STREQ(c.field, "Tested.wav") << "Test stores at once";
            dlg.PressEsc();
        });
        ASSERT_EQ(p.modal.fileRequests.size(), 1u);
        // Browse starts from the stored name, not from the path typed just before. Only a part is
        // matched, so a folder in front of the name is accepted.
        EXPECT_NE(p.modal.fileRequests[0].initialFile.find(c.stored), std::string::npos);
        EXPECT_EQ(PlayedOnce(), std::vector<std::string>{"Tested.wav"});
        EXPECT_STREQ(c.field, c.stored) << "CANCEL restores the old name";
        // Both names are checked in each round, so a pair that wrote to the other's field would be
        // caught.
        EXPECT_STREQ(Settings.szSignal00File, "Full.wav");
        EXPECT_STREQ(Settings.szSignal30File, "Half.wav");
    }
}

TEST_F(SignalDialogTest, TheHalfHourSwitchedOnInTheDialogStrikesBehindIt) {
    Open([&](ScriptedDialog& dlg) {
        dlg.Click(IDC_SIGNAL30_ON);
        // Time moves on while the dialog is still open, before OK, so the stroke shows that the
        // click alone was enough.
        d.RunUntil(opened + 12);  // 09:30:02
        EXPECT_EQ(PlayedOnce(), std::vector<std::string>{"Half.wav"});
        dlg.Click(IDOK);
    });
}

// The interval is stored as typed, in 32 bits: 4294967295 becomes -1, whose
// divisor of 0 the stroke step turns into a stroke every second.
TEST_F(SignalDialogTest, TheLargestIntervalIsStoredAsMinusOneAndStrikesEverySecond) {
    Open([&](ScriptedDialog& dlg) {
        dlg.Type(IDC_SIGNAL00_INTERVAL, "4294967295");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Settings.nSignal00Interval, -1);
    Open([&](ScriptedDialog& dlg) {
        EXPECT_EQ(dlg.GetItemText(IDC_SIGNAL00_INTERVAL), "4294967295");
        dlg.PressEsc();
    });
    const std::time_t ten = TickDriver::At(2027, 3, 15, 10, 0, 0);
    // Running past second 9 lets an eleventh stroke show up as a failure. The half-hour signal is
    // off here, so 09:30 adds no sound to the list.
    d.RunUntil(ten + 12);  // 10 strokes, seconds 0 to 9
    std::vector<std::time_t> strokes;
    for (const Call& c : SoundCalls(p.sound, Call::Play)) strokes.push_back(c.at - ten);
    EXPECT_EQ(strokes, (std::vector<std::time_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(SignalDialogTest, OnlyAClickActsNotAnotherNotificationOfTheSameControl) {
    Open([&](ScriptedDialog& dlg) {
        // The high word carries the notification code, and a click is code 0. EN_CHANGE here and
        // the 1 below are other codes, so neither may switch the signal off or close the dialog.
        dlg.SendMessage(WM_COMMAND, MakeWParam(IDC_SIGNAL00_OFF, EN_CHANGE), 0);
        dlg.SendMessage(WM_COMMAND, MakeWParam(IDOK, 1), 0);
        EXPECT_EQ(Settings.fSignal00, 1);
        EXPECT_FALSE(dlg.ended);
        dlg.PressEsc();
    });
}

TEST_F(SignalDialogTest, CancelAfterEveryControlChangedPutsTheWholeRecordBack) {
    // A copy by value, taken before the dialog opens, to compare with the global record
    // afterwards.
    const SettingsRecord before = Settings;
    Open([&](ScriptedDialog& dlg) {
        ChangeEveryControl(dlg, 7);
        // After Test the file names are already in the record, so CANCEL has to restore them as
        // well as the switches.
        dlg.Click(IDC_SIGNAL00_TEST);  // Test stores its file at once
        dlg.Click(IDC_SIGNAL30_TEST);
        EXPECT_STREQ(Settings.szSignal30File, "7");
        dlg.PressEsc();
    });
    // An empty list means no difference was found; the comparison takes the two records, not just
    // the six signal settings.
    EXPECT_EQ(SettingsDifferences(before, Settings), std::vector<std::string>{});
}
