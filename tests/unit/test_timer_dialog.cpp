// The Timer dialog, worked as a person would on the scripted platform while
// virtual time runs behind it: ticks, countdowns and ringing timers go on
// inside the open dialog.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/commands.h"
#include "config/settings.h"
#include "events/tick.h"
#include "events/tick_state.h"
#include "events/timer_dialog.h"
#include "face/digital.h"
#include "platform/profile/profile.h"
#include "res/context_menu.h"
#include "support/settings_folder.h"
#include "support/tick_driver.h"
#include "support/dialog_workout.h"
#include "support/settings_differences.h"

namespace {
using Call = ScriptedSound::Call;
// A COLORREF keeps red in its lowest byte, so green is the middle one.
constexpr COLORREF kGreen = 0x00FF00, kBlack = 0x000000;

// Base of the tests here: a scripted platform, a driver that moves virtual time, and a clock
// started at 09:00:00. A test hands Open a script that clicks and types while the dialog is open,
// and may let seconds pass inside it through the driver. What the dialog did is then read from the
// global timer state, from Settings and from the boxes, sounds and drawing calls the platform
// recorded. Nothing waits for real time.
struct TimerDialogTest : ::testing::Test {
    ScriptedPlatform p;
    TickDriver d{p};
    std::time_t opened = TickDriver::At(2027, 3, 15, 9, 0, 0);
    std::vector<std::time_t> boxTimes;  // when each box opened

    // Timer i gets 5 * (i + 1) minutes, so 5, 10, 15, 20 and 25, with its own file and message. As
    // no two are alike, a value shown or stored under the wrong timer is noticed.
    void SetUp() override {
        for (int i = 0; i < 5; ++i) {
            TimerSlot& t = Settings.aTimer[i];
            t.nTimerMin = 5 * (i + 1);
            std::snprintf(t.szTimerFile, sizeof t.szTimerFile, "Timer%d.wav", i);
            std::snprintf(t.szTimerMessage, sizeof t.szTimerMessage, "Message %d", i);
        }
        // Notes the virtual time at each message box, so that a test can check when a timer rang
        // and not just that it did.
        p.modal.whileBoxOpen = [this](const ScriptedModal::Box&) { boxTimes.push_back(d.Now()); };
        d.Start(opened);
    }
    // Opens the dialog from the menu and works it with script, which must close it.
    void Open(const std::function<void(ScriptedDialog&)>& script) {
        // The script is put in place first because the menu command runs the dialog to its end
        // before it returns. A failed ASSERT here leaves Open but not the calling test, which goes
        // on with its next line.
        p.modal.whileDialogOpen = script;
        ASSERT_TRUE(RunMenuCommand(d.window, IDM_TIMER));
    }
    // The quotes around the text make this match a whole drawn string: 0:05 is not found inside
    // 10:05. It looks at the last tick's calls alone, so a test must let time run after the change
    // it wants to see drawn.
    bool DrewText(const std::string& text) const {
        for (const std::string& call : d.lastTickCalls) {
            if (call.find("\"" + text + "\"") != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(TimerDialogTest, MenuOpensTheTimerTemplateOwnedByTheClock) {
    Open([&](ScriptedDialog& dlg) {
        EXPECT_EQ(dlg.GetOwner(), &d.window);
        EXPECT_EQ(dlg.FocusedId(), IDOK);  // the first tab stop
        dlg.PressEsc();
    });
    EXPECT_EQ(p.modal.dialogsRun, std::vector<int>{101});
}

TEST_F(TimerDialogTest, ShownTimerSurvivesTheDialogAndIsTheCountdownDrawn) {
    Open([&](ScriptedDialog& dlg) {
        EXPECT_TRUE(dlg.IsItemChecked(1140));  // first opening in the run: timer 0
        EXPECT_EQ(dlg.GetItemText(IDC_TIMER_MIN), "5");
        EXPECT_EQ(dlg.GetItemText(IDC_TIMER_FILE), "Timer0.wav");
        EXPECT_EQ(dlg.GetItemText(IDC_TIMER_MESSAGE), "Message 0");
        const int before = d.window.invalidations;
        // Button 1143 belongs to timer 3, whose 20 minutes and message must replace those of timer
        // 0. The choice outlives the Esc below, as the second opening shows.
        dlg.Click(1143);
        EXPECT_EQ(dlg.GetItemText(IDC_TIMER_MIN), "20");
        EXPECT_EQ(dlg.GetItemText(IDC_TIMER_MESSAGE), "Message 3");
        EXPECT_GT(d.window.invalidations, before);  // the date line follows the shown timer
        dlg.PressEsc();
    });
    fTimerRunning[0] = 1;
    // Timer 0 runs as well, started behind the dialog's back, so that there are two countdowns to
    // choose from. The one drawn must be that of timer 3, the timer shown, and not simply the
    // first that runs.
    tTimerEnd[0] = TimerEndAfter(d.Now(), 1);
    Open([&](ScriptedDialog& dlg) {
        EXPECT_TRUE(dlg.IsItemChecked(1143));
        EXPECT_FALSE(dlg.IsItemChecked(1140));
        dlg.Click(IDC_TIMER_START);
        d.RunFor(3);
        dlg.PressEnter();  // the focus is on START, the default button: starts again
        dlg.Click(IDOK);
    });
    EXPECT_EQ(nTimerShown, 3);
    // Ticks are needed after the dialog has closed, since DrewText reads what the latest one drew.
    d.RunFor(2);
    EXPECT_TRUE(DrewText(FormatCountdown(nTimerRemain[3])));
    EXPECT_FALSE(DrewText(FormatCountdown(nTimerRemain[0])));
    // The first START came at the opening and Enter three seconds later, so the end is opened + 3
    // + 1200 + 1. Without the restart it would be three seconds earlier.
    EXPECT_EQ(tTimerEnd[3], opened + 3 + 20 * 60 + 1);  // restarted by Enter 3 s in
}

TEST_F(TimerDialogTest, StartWithZeroMinutesRingsWithinASecondBehindTheDialog) {
    Open([&](ScriptedDialog& dlg) {
        dlg.Type(IDC_TIMER_MIN, "0");
        dlg.PressEnter();  // Enter in the minutes box presses START
        EXPECT_EQ(fTimerRunning[0], 1);
        // The end is 60 seconds for each minute plus one, so 0 minutes gives opened + 1 and the
        // timer rings almost at once.
        EXPECT_EQ(tTimerEnd[0], opened + 1);
        // The ticks go on while the script is still inside the dialog, so the timer rings and
        // clears its running flag before OK is clicked.
        d.RunFor(3);
        EXPECT_EQ(fTimerRunning[0], 0);
        dlg.Click(IDOK);
    });
    ASSERT_EQ(p.modal.boxes.size(), 1u);
    EXPECT_EQ(p.modal.boxes[0].caption, "Zentil - Timer(0)  0 min");
    EXPECT_LE(boxTimes[0], opened + 1);
}

TEST_F(TimerDialogTest, StartThenCancelKeepsItRunningAndItRingsWithTheRestoredSettings) {
    Open([&](ScriptedDialog& dlg) {
        dlg.Type(IDC_TIMER_MIN, "2");
        dlg.Type(IDC_TIMER_MESSAGE, "typed");
        dlg.Type(IDC_TIMER_FILE, "Typed.wav");
        // START stores the boxes and takes the length from them: 2 minutes, so the end is opened +
        // 121.
        dlg.Click(IDC_TIMER_START);
        EXPECT_EQ(Settings.aTimer[0].nTimerMin, 2);
        dlg.Click(1141);  // stores into timer 1 as well, which CANCEL restores too
        dlg.Type(IDC_TIMER_MIN, "99");
        dlg.Click(1140);
        // CANCEL puts the settings back but leaves the running flag and the end alone. The timer
        // therefore still rings after the 2 minutes typed, while the caption, message and sound
        // come from the restored record, which says 5 min.
        dlg.PressEsc();
    });
    EXPECT_EQ(fTimerRunning[0], 1);
    EXPECT_EQ(tTimerEnd[0], opened + 2 * 60 + 1);
    EXPECT_EQ(Settings.aTimer[0].nTimerMin, 5);
    EXPECT_EQ(Settings.aTimer[1].nTimerMin, 10);
    // Runs one second past the end at opened + 121, so that the ring has happened by the time the
    // box is looked at.
    d.RunUntil(opened + 2 * 60 + 2);
    ASSERT_EQ(p.modal.boxes.size(), 1u);
    EXPECT_EQ(p.modal.boxes[0].caption, "Zentil - Timer(0)  5 min");
    EXPECT_EQ(p.modal.boxes[0].text, "Message 0");
    const auto plays = SoundCalls(p.sound, Call::Play);
    // Guards the calls of back() below, which are undefined on an empty list.
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().file, "Timer0.wav");
    EXPECT_EQ(plays.back().mode, SoundMode::Loop);
}

TEST_F(TimerDialogTest, TypedBoxesAreStoredBySwitchingStartAndOkButNotByStop) {
    Open([&](ScriptedDialog& dlg) {
        dlg.Type(IDC_TIMER_MIN, "42");
        // STOP acts on the running state and leaves the typed 42 in the box without storing it, so
        // the setting is still 5. The switch to timer 1 then stores it into timer 0, the timer
        // being left.
        dlg.Click(IDC_TIMER_STOP);
        EXPECT_EQ(Settings.aTimer[0].nTimerMin, 5);
        dlg.Click(1141);
        EXPECT_EQ(Settings.aTimer[0].nTimerMin, 42);
        // From here the boxes belong to timer 1, so OK stores the 7 and the message there.
        dlg.Type(IDC_TIMER_MIN, "7");
        dlg.Type(IDC_TIMER_MESSAGE, "tea");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Settings.aTimer[1].nTimerMin, 7);
    EXPECT_STREQ(Settings.aTimer[1].szTimerMessage, "tea");
}

TEST_F(TimerDialogTest, OnlyAClickActsNotAnotherNotificationOfTheSameControl) {
    Open([&](ScriptedDialog& dlg) {
        // The high half of wParam carries the notification code, and a button click has code 0.
        // Both messages name a real button but carry another code, so neither may start the timer
        // or close the dialog.
        dlg.SendMessage(WM_COMMAND, MakeWParam(IDC_TIMER_START, EN_CHANGE), 0);
        dlg.SendMessage(WM_COMMAND, MakeWParam(IDOK, 1), 0);
        EXPECT_EQ(fTimerRunning[0], 0);
        EXPECT_FALSE(dlg.ended);
        dlg.PressEsc();
    });
}

TEST_F(TimerDialogTest, MinutesAreShownAndReadAsUnsigned32Bits) {
    struct Case {
        std::int32_t stored;
        const char* shown;
        const char* typed;  // nullptr: OK without editing
        std::int32_t storedAfter;
    };
    // The setting is signed, but the box shows the same 32 bits as unsigned: -1 appears as
    // 4294967295 and must come back as -1, whether left untouched or typed. 4294967296 needs a
    // 33rd bit and counts as no number, which stores 0. Of "-3" the digits-only box keeps just the
    // 3.
    const Case cases[] = {
        {-1, "4294967295", nullptr, -1},
        {INT_MIN, "2147483648", nullptr, INT_MIN},
        {INT_MAX, "2147483647", nullptr, INT_MAX},
        {5, "5", "4294967295", -1},
        {5, "5", "4294967296", 0},  // beyond 32 bits: no number
        {5, "5", "", 0},
        {5, "5", "abc", 0},  // refused by the digits-only box: left empty
        {5, "5", "-3", 3},
    };
    for (const Case& c : cases) {
        // Must be set before the dialog opens, because the boxes are checked for this value before
        // the script types anything.
        Settings.aTimer[0].nTimerMin = c.stored;
        Open([&](ScriptedDialog& dlg) {
            EXPECT_EQ(dlg.GetItemText(IDC_TIMER_MIN), c.shown) << c.stored;
            if (c.typed) dlg.Type(IDC_TIMER_MIN, c.typed);
            dlg.Click(IDOK);
        });
        EXPECT_EQ(Settings.aTimer[0].nTimerMin, c.storedAfter) << (c.typed ? c.typed : "(not edited)");
    }
}

TEST_F(TimerDialogTest, AbsurdMinutesStartWithoutOverflowAndNeverRing) {
    const struct {
        const char* typed;
        std::int32_t stored;
    } cases[] = {{"2147483647", INT_MAX}, {"4294967295", -1}};
    for (const auto& c : cases) {
        // Both cases use the same platform, so a box left from the first would be counted against
        // the second.
        p.modal.boxes.clear();
        Open([&](ScriptedDialog& dlg) {
            dlg.Type(IDC_TIMER_MIN, c.typed);
            dlg.Click(IDC_TIMER_START);
            dlg.Click(IDOK);
        });
        EXPECT_EQ(Settings.aTimer[0].nTimerMin, c.stored);
        // The cast widens before the addition, since 60 * 2147483647 is far beyond 32 bits. For -1
        // the end is 59 seconds before now. The check uses d.Now() because the second case starts
        // later than the first.
        EXPECT_EQ(tTimerEnd[0], d.Now() + 60 * static_cast<std::int64_t>(c.stored) + 1) << c.typed;
        d.RunFor(3);
        // An end already 59 seconds past must not count as running out: the timer still runs after
        // three seconds, and its negative count is drawn.
        EXPECT_EQ(fTimerRunning[0], 1) << c.typed;
        EXPECT_TRUE(p.modal.boxes.empty()) << c.typed;
        EXPECT_TRUE(DrewText(FormatCountdown(nTimerRemain[0]))) << c.typed;
    }
}

TEST_F(TimerDialogTest, IndicatorsFollowTheRunningFlagsInTheirOwnIdOrder) {
    // Indexed by timer. The ids are not in timer order, as timer 2 has the lowest, 1095, so an
    // indicator cannot be found by adding the timer's number to a first id.
    const int indicators[5] = {1096, 1097, 1095, 1098, 1099};
    Open([&](ScriptedDialog& dlg) {
        for (const int id : indicators) EXPECT_EQ(dlg.PaintedColor(id), kBlack) << id;
        EXPECT_EQ(dlg.PaintedColor(1001), std::nullopt);  // not an indicator: default colours
        // A screen reader is told in words what the colour shows.
        EXPECT_EQ(dlg.AccessibleNameOf(1096), "Timer 0: stopped");
        EXPECT_EQ(dlg.AccessibleNameOf(1095), "Timer 2: stopped");
        dlg.Click(1142);
        dlg.Click(IDC_TIMER_START);
        // Exactly one repaint of the indicator for one START, and one more for the STOP below.
        EXPECT_EQ(dlg.item(1095).repaints, 1);
        // Goes through all five, so that a START which colours a neighbour, as a wrong id order
        // would, is caught too.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(dlg.PaintedColor(indicators[i]), i == 2 ? kGreen : kBlack) << i;
        EXPECT_EQ(dlg.AccessibleNameOf(1095), "Timer 2: running");
        EXPECT_EQ(dlg.AccessibleNameOf(1097), "Timer 1: stopped");
        const int before = d.window.invalidations;
        dlg.Click(IDC_TIMER_STOP);
        EXPECT_EQ(dlg.item(1095).repaints, 2);
        EXPECT_GT(d.window.invalidations, before);  // the date line comes back
        EXPECT_EQ(dlg.PaintedColor(1095), kBlack);
        EXPECT_EQ(dlg.AccessibleNameOf(1095), "Timer 2: stopped");
        dlg.Click(IDOK);
    });
}

TEST_F(TimerDialogTest, ATimerThatRunsOutBehindTheDialogRepaintsItsIndicatorBlack) {
    Open([&](ScriptedDialog& dlg) {
        dlg.Click(1144);
        dlg.Type(IDC_TIMER_MIN, "0");
        dlg.Click(IDC_TIMER_START);
        EXPECT_EQ(dlg.PaintedColor(1099), kGreen);
        // Read after START, which repaints the indicator itself; a rise from here on can only come
        // from the timer running out.
        const int repaints = dlg.item(1099).repaints;
        d.RunFor(3);
        ASSERT_EQ(p.modal.boxes.size(), 1u);
        EXPECT_EQ(p.modal.boxes[0].caption, "Zentil - Timer(4)  0 min");
        EXPECT_GT(dlg.item(1099).repaints, repaints);
        EXPECT_EQ(dlg.PaintedColor(1099), kBlack);
        EXPECT_EQ(dlg.AccessibleNameOf(1099), "Timer 4: stopped");
        dlg.Click(IDOK);
    });
    // Closed, the dialog is no longer repainted by a timer running out.
    fTimerRunning[4] = 1;
    // Zero minutes ends one second from now, within the three seconds run below. The second box
    // shows that ringing still works once the dialog is gone.
    tTimerEnd[4] = TimerEndAfter(d.Now(), 0);
    d.RunFor(3);
    EXPECT_EQ(p.modal.boxes.size(), 2u);
}

TEST_F(TimerDialogTest, BrowseStartsFromTheStoredNameAndShowsTheSettingAfterwards) {
    TestSettingsFolder folder;
    // 1 + 255 + 4 makes 260 bytes, while the field has 256 with its closing zero and so holds at
    // most 255.
    const std::string tooLong = "/" + std::string(255, 'x') + ".wav";
    struct Case {
        std::optional<std::string> chosen;
        const char* stored;  // the setting and the box afterwards
        bool refused = false;  // a box says why the name cannot be kept
    };
    // Two kinds of rejection differ here. A name with a line break brings up a warning that quotes
    // it, while one that is too long leaves the stored name without a box.
    const Case cases[] = {
        {std::nullopt, "Timer0.wav"},  // cancelled: the typed text is replaced by the stored name
        {"/sounds/bell.wav", "/sounds/bell.wav"},
        {tooLong, "Timer0.wav"},  // does not fit the field: the stored name stays
        // A line break would end the settings file's line: refused, as is a carriage return.
        {"/sounds/two\nlines.wav", "Timer0.wav", true},
        {"/sounds/old\rmac.wav", "Timer0.wav", true},
    };
    for (const Case& c : cases) {
        std::snprintf(Settings.aTimer[0].szTimerFile, 256, "Timer0.wav");
        p.modal.fileRequests.clear();
        p.modal.boxes.clear();
        // The lambda refers to the loop's own case, so it has to be set anew in each round before
        // the dialog opens.
        p.modal.chooseFile = [&](const OpenFileRequest&) { return c.chosen; };
        Open([&](ScriptedDialog& dlg) {
            // Typed and not stored, so it can be seen that the request starts from the setting and
            // that the box shows the setting afterwards, even when the choice was cancelled.
            dlg.Type(IDC_TIMER_FILE, "/typed/but/not/stored.wav");
            dlg.Click(IDC_TIMER_BROWSE);
            EXPECT_EQ(dlg.GetItemText(IDC_TIMER_FILE), c.stored);
            EXPECT_STREQ(Settings.aTimer[0].szTimerFile, c.stored);
            dlg.Click(IDOK);
        });
        ASSERT_EQ(p.modal.boxes.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_NE(p.modal.boxes[0].text.find("line break"), std::string::npos);
            EXPECT_NE(p.modal.boxes[0].text.find(*c.chosen), std::string::npos);
            EXPECT_EQ(p.modal.boxes[0].icon, MessageIcon::Warning);
        }
        ASSERT_EQ(p.modal.fileRequests.size(), 1u);
        const OpenFileRequest& request = p.modal.fileRequests[0];
        // A relative name is handed to the file dialog as a full path in the settings folder.
        EXPECT_EQ(request.initialFile, (std::filesystem::path(SettingsFolder()) / "Timer0.wav").string());
        ASSERT_EQ(request.filters.size(), 2u);
        EXPECT_STREQ(request.filters[0].name, "Wave Files (*.wav)");
        EXPECT_STREQ(request.filters[0].pattern, "*.wav");
        EXPECT_STREQ(request.filters[1].name, "All Files (*.*)");
        EXPECT_STREQ(request.filters[1].pattern, "*.*");
        EXPECT_EQ(request.filterIndex, 0);
        EXPECT_EQ(request.defaultExtension, "wav");
        EXPECT_TRUE(request.fileMustExist);
    }
}

TEST_F(TimerDialogTest, BrowseFindsARelativeNameWhereTheSoundLayerDoes) {
    TestSettingsFolder folder;
    // The folder must exist before the file can be written into it.
    std::filesystem::create_directories(SettingsFolder());
    const std::string own = (std::filesystem::path(SettingsFolder()) / "Own.wav").string();
    std::ofstream(own) << "RIFF";
    const struct {
        const char* stored;
        std::string initial;
    } cases[] = {
        {"Own.wav", own},
        {"/abs/elsewhere.wav", "/abs/elsewhere.wav"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::snprintf(Settings.aTimer[0].szTimerFile, 256, "%s", c.stored);
        p.modal.fileRequests.clear();
        Open([&](ScriptedDialog& dlg) {
            dlg.Click(IDC_TIMER_BROWSE);
            dlg.Click(IDOK);
        });
        ASSERT_EQ(p.modal.fileRequests.size(), 1u);
        EXPECT_EQ(p.modal.fileRequests[0].initialFile, c.initial) << c.stored;
    }
}

TEST_F(TimerDialogTest, TestStoresTheBoxAndPlaysItOnceReplacingWhatPlays) {
    // This is the first of the three recorded plays, so the two TEST clicks are found at 1 and 2.
    p.sound.PlaySound("Alarm.wav", SoundMode::Loop);  // an alarm ringing behind the dialog
    Open([&](ScriptedDialog& dlg) {
        dlg.Type(IDC_TIMER_FILE, "Other.wav");
        dlg.Click(IDC_TIMER_TEST);
        // TEST stores the box before it plays, an empty box included. That is why CANCEL has
        // something to put back at the end.
        EXPECT_STREQ(Settings.aTimer[0].szTimerFile, "Other.wav");
        dlg.Type(IDC_TIMER_FILE, "");
        dlg.Click(IDC_TIMER_TEST);
        EXPECT_STREQ(Settings.aTimer[0].szTimerFile, "");
        dlg.PressEsc();
    });
    const auto plays = SoundCalls(p.sound, Call::Play);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[1].file, "Other.wav");
    EXPECT_EQ(plays[1].mode, SoundMode::Once);
    EXPECT_EQ(plays[2].file, "");  // an empty name plays nothing and stops what plays
    EXPECT_STREQ(Settings.aTimer[0].szTimerFile, "Timer0.wav");  // CANCEL put it back
}

TEST_F(TimerDialogTest, LongTextsAreCutToTheFieldOnACharacterBoundary) {
    std::string message;
    // Each é takes two bytes. The limit of 255 would fall in the middle of the 128th, so the cut
    // comes after 127 of them, at 254 bytes; the plain ASCII file name can use all 255.
    for (int i = 0; i < 200; ++i) message += "é";  // 400 bytes
    const std::string file = "/" + std::string(400, 'f');
    Open([&](ScriptedDialog& dlg) {
        dlg.Type(IDC_TIMER_MESSAGE, message);
        dlg.Type(IDC_TIMER_FILE, file);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(std::string(Settings.aTimer[0].szTimerMessage), message.substr(0, 254));
    EXPECT_EQ(std::string(Settings.aTimer[0].szTimerFile), file.substr(0, 255));
}

TEST_F(TimerDialogTest, ASecondOpeningWhileOneIsOpenIsRefused) {
    Open([&](ScriptedDialog& dlg) {
        // The tray's menu still works while the dialog is open.
        EXPECT_EQ(DialogBoxParam(dlg.dialogTemplate, &d.window, TimerDialog, 0), -1);
        dlg.PressEsc();
    });
    EXPECT_EQ(p.modal.dialogsRun, std::vector<int>{101});
}

// Every control of every timer changed, then CANCEL: the whole record is as
// it was (the five timers are all put back, not only those shown last).
TEST_F(TimerDialogTest, CancelAfterEveryControlOfEveryTimerChangedPutsTheWholeRecordBack) {
    // A copy of the entire record, so that a change outside the timers would show up in the
    // comparison as well.
    const SettingsRecord before = Settings;
    Open([&](ScriptedDialog& dlg) {
        for (int timer = 0; timer < 5; ++timer) {
            dlg.Click(IDC_TIMER_BUTTON0 + timer);  // stores the edits of the one before
            // The second argument differs from timer to timer, so each of the five is given its
            // own values.
            ChangeEveryControl(dlg, timer + 1);
        }
        // The last timer's edits are stored just by leaving it, which needs this extra click.
        dlg.Click(IDC_TIMER_BUTTON0);
        // Timer 4 began with 25 minutes, so the 5 proves that edits reached the settings. Without
        // this check the comparison below would also pass if nothing had ever been changed.
        EXPECT_EQ(Settings.aTimer[4].nTimerMin, 5) << "every timer was changed before CANCEL";
        dlg.PressEsc();
    });
    EXPECT_EQ(SettingsDifferences(before, Settings), std::vector<std::string>{});
}
