// The Alarm dialog, worked as a person would on the scripted platform while
// virtual time runs behind it: alarms switched on in the dialog ring while it
// is still open.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/commands.h"
#include "config/settings.h"
#include "events/alarm_dialog.h"
#include "events/tick_state.h"
#include "res/context_menu.h"
#include "support/tick_driver.h"
#include "support/dialog_workout.h"
#include "support/settings_differences.h"

namespace {
using Call = ScriptedSound::Call;
// COLORREF keeps green in its middle byte, so this value is full green.
constexpr COLORREF kGreen = 0x00FF00, kBlack = 0x000000;

// p must stay declared before d, which is built from it and keeps a reference to it.
struct AlarmDialogTest : ::testing::Test {
    ScriptedPlatform p;
    TickDriver d{p};
    std::time_t opened = TickDriver::At(2027, 3, 15, 9, 10, 30);  // a Monday

    void SetUp() override {
        // Gives each alarm its own values, so that a mix-up between slots shows: alarm 3 is set
        // for 3:13 with Alarm3.wav. Odd days are on, that is Monday, Wednesday and Friday, and all
        // ten alarms start switched off.
        for (int i = 0; i < 10; ++i) {
            AlarmSlot& a = Settings.aAlarm[i];
            a.fAlarm = 0;
            a.nAlarmHour = i;
            a.nAlarmMin = 10 + i;
            for (int day = 0; day < 7; ++day) AlarmWeekday(a, day) = day % 2;
            std::snprintf(a.szAlarmFile, sizeof a.szAlarmFile, "Alarm%d.wav", i);
            std::snprintf(a.szAlarmMessage, sizeof a.szAlarmMessage, "Message %d", i);
        }
        d.Start(opened);
    }
    // Opens the dialog from the menu and works it with script, which must close it.
    void Open(const std::function<void(ScriptedDialog&)>& script) {
        // The script runs inside RunMenuCommand, so it may capture the test's locals by reference.
        p.modal.whileDialogOpen = script;
        // A failed ASSERT returns from Open only; the calling test goes on.
        ASSERT_TRUE(RunMenuCommand(d.window, IDM_ALARM));
    }
    // The dialog's refusals, in order.
    std::vector<std::string> Refusals() const {
        std::vector<std::string> texts;
        // The list holds the box of a ringing alarm as well as the refusals, and it grows from one
        // opening to the next. Tests that open the dialog in a loop therefore clear it before each
        // round.
        for (const ScriptedModal::Box& box : p.modal.boxes) {
            if (box.icon == MessageIcon::Warning) texts.push_back(box.text);
        }
        return texts;
    }
};

}  // namespace

// The expected texts follow from SetUp: slot 3 has hour 3 and minute 10 + 3 = 13. Only this slot
// is switched on, so the On button also shows that the right slot was loaded.
TEST_F(AlarmDialogTest, OpensOnTheShownAlarmOwnedByTheClockWithEveryControlLoaded) {
    nAlarmShown = 3;
    Settings.aAlarm[3].fAlarm = 1;
    Open([&](ScriptedDialog& dlg) {
        EXPECT_EQ(dlg.GetOwner(), &d.window);
        EXPECT_EQ(dlg.FocusedId(), IDOK);  // the first tab stop
        EXPECT_GT(d.window.invalidations, 0);
        // The ten buttons have consecutive ids, so IDC_ALARM_BUTTON0 + i is alarm i; the weekday
        // boxes below count up from Sunday in the same way.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(dlg.IsItemChecked(IDC_ALARM_BUTTON0 + i), i == 3) << i;
        EXPECT_TRUE(dlg.IsItemChecked(IDC_ALARM_ON));
        EXPECT_FALSE(dlg.IsItemChecked(IDC_ALARM_OFF));
        EXPECT_EQ(dlg.GetItemText(IDC_ALARM_HOUR), "3");
        EXPECT_EQ(dlg.GetItemText(IDC_ALARM_MIN), "13");
        for (int day = 0; day < 7; ++day) EXPECT_EQ(dlg.IsItemChecked(IDC_ALARM_SUNDAY + day), day % 2 == 1) << day;
        EXPECT_EQ(dlg.GetItemText(IDC_ALARM_FILE), "Alarm3.wav");
        EXPECT_EQ(dlg.GetItemText(IDC_ALARM_MESSAGE), "Message 3");
        dlg.PressEsc();
    });
    EXPECT_EQ(p.modal.dialogsRun, std::vector<int>{106});
}

// nAlarmShown is not set here, so the test relies on a case starting with alarm 0 shown.
TEST_F(AlarmDialogTest, CommitStoresHourMinuteWeekdaysFileAndMessageOnOk) {
    Open([&](ScriptedDialog& dlg) {
        dlg.Type(IDC_ALARM_HOUR, "7");
        dlg.Type(IDC_ALARM_MIN, "5");
        dlg.Click(IDC_ALARM_SUNDAY);      // was off: on
        dlg.Click(IDC_ALARM_SUNDAY + 1);  // Monday was on: off
        dlg.Type(IDC_ALARM_FILE, "Wake.wav");
        dlg.Type(IDC_ALARM_MESSAGE, "Get up");
        EXPECT_EQ(Settings.aAlarm[0].nAlarmHour, 0) << "nothing is stored before the commit";
        dlg.PressEnter();  // OK is the default button
        EXPECT_TRUE(dlg.ended);
    });
    const AlarmSlot& a = Settings.aAlarm[0];
    EXPECT_EQ(a.nAlarmHour, 7);
    EXPECT_EQ(a.nAlarmMin, 5);
    EXPECT_EQ(a.fAlarmSu, 1);
    EXPECT_EQ(a.fAlarmMo, 0);
    // Tuesday and Saturday were not clicked; they come back as they were loaded, off because their
    // day numbers 2 and 6 are even.
    EXPECT_EQ(a.fAlarmTu, 0);
    EXPECT_EQ(a.fAlarmSa, 0);
    EXPECT_STREQ(a.szAlarmFile, "Wake.wav");
    EXPECT_STREQ(a.szAlarmMessage, "Get up");
    EXPECT_TRUE(Refusals().empty());
}

// Hour and minute in both forms, typed or as the settings file had them.
TEST_F(AlarmDialogTest, HoursAndMinutesAreCheckedInTheFormOfTheClock) {
    // Keep leaves the AM and PM buttons as the dialog loaded them.
    enum Meridiem { Keep, Am, Pm };
    // One row is one opening: the stored time, what the controls must show for it, the input, and
    // the outcome. After a refusal the row's test leaves with Esc, so hourAfter and minAfter then
    // equal the stored values.
    struct Case {
        bool twelveHour;
        std::int32_t storedHour, storedMin;
        const char* shownHour;
        bool shownPm;
        const char* typedHour;  // nullptr: left as shown
        const char* typedMin;
        Meridiem click;
        const char* refusal;  // nullptr: accepted
        std::int32_t hourAfter, minAfter;
    };
    // On the 12-hour clock an accepted hour is 0 to 11, plus 12 for PM: 0 with PM becomes 12, 11
    // with PM becomes 23, and a typed 12 is refused. A stored 30 shows as 30 % 12 = 6 with PM
    // checked, so OK stores 6 + 12 = 18. A stored -1 shows as its unsigned 32-bit value,
    // 4294967295, and is refused in both forms.
    const Case cases[] = {
        {false, 9, 30, "9", false, "23", "59", Keep, nullptr, 23, 59},
        {false, 9, 30, "9", false, "24", "0", Keep, kAlarmRange24, 9, 30},
        {false, 9, 30, "9", false, "0", "60", Keep, kAlarmRange24, 9, 30},
        {false, 9, 30, "9", false, "", "", Keep, nullptr, 0, 0},  // empty boxes: 0:00
        {false, 9, 30, "9", false, "4294967295", "0", Keep, kAlarmRange24, 9, 30},  // reads -1
        {false, 17, 0, "17", true, nullptr, nullptr, Keep, nullptr, 17, 0},  // PM shown though greyed
        {true, 9, 30, "9", false, "12", "0", Keep, kAlarmRange12, 9, 30},
        {true, 9, 30, "9", false, "0", "0", Pm, nullptr, 12, 0},
        {true, 9, 30, "9", false, "11", "0", Pm, nullptr, 23, 0},
        {true, 21, 30, "9", true, "0", "0", Am, nullptr, 0, 0},
        {true, 13, 5, "1", true, nullptr, nullptr, Keep, nullptr, 13, 5},
        {true, 9, 30, "9", false, "5", "60", Keep, kAlarmRange12, 9, 30},
        // Hand-edited out of range: shown as stored, refused; on the 12-hour clock the hour comes back in range.
        {false, 30, 0, "30", true, nullptr, nullptr, Keep, kAlarmRange24, 30, 0},
        {false, 8, 75, "8", false, nullptr, nullptr, Keep, kAlarmRange24, 8, 75},
        {false, -1, 0, "4294967295", false, nullptr, nullptr, Keep, kAlarmRange24, -1, 0},
        {true, 30, 0, "6", true, nullptr, nullptr, Keep, nullptr, 18, 0},
        {true, -1, 0, "4294967295", false, nullptr, nullptr, Keep, kAlarmRange12, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.twelveHour ? "12h" : "24h") << " stored " << c.storedHour << ":"
                                        << c.storedMin << " typed " << (c.typedHour ? c.typedHour : "-") << ":"
                                        << (c.typedMin ? c.typedMin : "-"));
        // Set before Open, because the dialog keeps the hour form it opened with.
        Settings.f12h = c.twelveHour ? 1 : 0;
        Settings.aAlarm[0].nAlarmHour = c.storedHour;
        Settings.aAlarm[0].nAlarmMin = c.storedMin;
        // Refusals reads the whole list, so a refusal from the previous row would count for this
        // one.
        p.modal.boxes.clear();
        Open([&](ScriptedDialog& dlg) {
            EXPECT_EQ(dlg.GetItemText(IDC_ALARM_HOUR), c.shownHour);
            EXPECT_EQ(dlg.IsItemChecked(IDC_ALARM_PM), c.shownPm);
            EXPECT_EQ(dlg.IsItemChecked(IDC_ALARM_AM), !c.shownPm);
            // In the 24-hour form these controls are disabled, yet the checks above still expect
            // the half of the day to be marked.
            for (const int id : {IDC_ALARM_AMPM, IDC_ALARM_AM, IDC_ALARM_PM}) EXPECT_EQ(dlg.item(id).enabled, c.twelveHour);
            // A null pointer leaves the loaded text alone, while an empty string clears the box,
            // which reads as 0.
            if (c.typedHour) dlg.Type(IDC_ALARM_HOUR, c.typedHour);
            if (c.typedMin) dlg.Type(IDC_ALARM_MIN, c.typedMin);
            if (c.click != Keep) dlg.Click(c.click == Pm ? IDC_ALARM_PM : IDC_ALARM_AM);
            dlg.Click(IDOK);
            EXPECT_EQ(dlg.ended, c.refusal == nullptr);
            if (!dlg.ended) {
                EXPECT_EQ(dlg.FocusedId(), IDOK) << "a refused OK leaves the focus where it was";
                // The script has to close the dialog itself, and a refused OK leaves it open.
                dlg.PressEsc();  // CANCEL still works
            }
        });
        EXPECT_EQ(Refusals(), c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
        EXPECT_EQ(Settings.aAlarm[0].nAlarmHour, c.hourAfter);
        EXPECT_EQ(Settings.aAlarm[0].nAlarmMin, c.minAfter);
    }
}

// Every stored hour is shown so that a plain OK keeps it: in the 12-hour
// form 0 is AM 0, 11 AM 11, 12 PM 0, 23 PM 11.
TEST_F(AlarmDialogTest, EveryHourSurvivesAPlainOkInBothForms) {
    for (const bool twelveHour : {false, true}) {
        for (std::int32_t hour = 0; hour < 24; ++hour) {
            SCOPED_TRACE(testing::Message() << (twelveHour ? "12h" : "24h") << " hour " << hour);
            Settings.f12h = twelveHour ? 1 : 0;
            // Only the hour varies; the minute stays at 10 from SetUp, so no refusal can come from
            // it.
            Settings.aAlarm[0].nAlarmHour = hour;
            p.modal.boxes.clear();
            Open([&](ScriptedDialog& dlg) {
                // Midnight and noon both show 0 in the 12-hour form, as 0 % 12 and 12 % 12 are
                // equal; the AM and PM buttons alone tell them apart.
                const std::int32_t shown = twelveHour ? hour % 12 : hour;
                EXPECT_EQ(dlg.GetItemText(IDC_ALARM_HOUR), std::to_string(shown));
                EXPECT_EQ(dlg.IsItemChecked(IDC_ALARM_PM), hour >= 12);
                EXPECT_EQ(dlg.IsItemChecked(IDC_ALARM_AM), hour < 12);
                dlg.Click(IDOK);
                EXPECT_TRUE(dlg.ended);
            });
            EXPECT_TRUE(Refusals().empty());
            EXPECT_EQ(Settings.aAlarm[0].nAlarmHour, hour);
        }
    }
}

TEST_F(AlarmDialogTest, TheRefusalIsAnExclamationBoxOwnedByTheDialog) {
    Open([&](ScriptedDialog& dlg) {
        dlg.Type(IDC_ALARM_HOUR, "24");
        dlg.Click(IDOK);
        // Checked with ASSERT because the next line indexes the list; a failure leaves the script,
        // not the test.
        ASSERT_EQ(p.modal.boxes.size(), 1u);
        const ScriptedModal::Box& box = p.modal.boxes[0];
        // The owner is the dialog and not the clock window, which owns the dialog itself.
        EXPECT_EQ(box.owner, &dlg);
        EXPECT_EQ(box.caption, "Zentil");
        // Written out in full, since a comparison with kAlarmRange24 would still pass if the
        // constant's wording changed.
        EXPECT_EQ(box.text, "Hour must be 0 - 23.\nMin must be 0 - 59.");
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        dlg.PressEsc();
    });
}

TEST_F(AlarmDialogTest, ARefusedMoveChecksTheOldButtonAgainAndFocusesTheHour) {
    nAlarmShown = 2;
    Open([&](ScriptedDialog& dlg) {
        dlg.Type(IDC_ALARM_HOUR, "30");
        dlg.Type(IDC_ALARM_MESSAGE, "typed");
        // Leaving an alarm by a button commits it first. Hour 30 is outside 0 to 23, so the move
        // to alarm 5 fails and the dialog must undo the check mark that the click set.
        dlg.Click(IDC_ALARM_BUTTON0 + 5);
        EXPECT_EQ(Refusals(), std::vector<std::string>{kAlarmRange24});
        EXPECT_TRUE(dlg.IsItemChecked(IDC_ALARM_BUTTON0 + 2));
        EXPECT_FALSE(dlg.IsItemChecked(IDC_ALARM_BUTTON0 + 5));
        EXPECT_EQ(dlg.FocusedId(), IDC_ALARM_HOUR);
        EXPECT_EQ(dlg.GetItemText(IDC_ALARM_HOUR), "30") << "the input stays for correcting";
        EXPECT_EQ(dlg.GetItemText(IDC_ALARM_MESSAGE), "typed");
        EXPECT_STREQ(Settings.aAlarm[2].szAlarmMessage, "Message 2") << "nothing stored";
        EXPECT_EQ(nAlarmShown, 2);
        // With the hour corrected, the same click commits alarm 2 and loads alarm 5, whose hour is
        // 5 from SetUp.
        dlg.Type(IDC_ALARM_HOUR, "6");
        dlg.Click(IDC_ALARM_BUTTON0 + 5);
        EXPECT_EQ(dlg.GetItemText(IDC_ALARM_HOUR), "5");
        EXPECT_EQ(nAlarmShown, 5);
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Settings.aAlarm[2].nAlarmHour, 6);
    // The message was typed before the refusal and not again, so it reaches the slot only if the
    // refused move kept the input.
    EXPECT_STREQ(Settings.aAlarm[2].szAlarmMessage, "typed");
}

// Selecting an alarm takes a copy of its slot, and CANCEL puts back that one copy. Alarm 2 was
// committed on leaving it, so it keeps hour 7 and its switch. Alarm 5 goes back to its second
// selection, with the message "typed" and the switch on.
TEST_F(AlarmDialogTest, CancelRestoresOnlyTheAlarmShownAsItWasWhenSelected) {
    nAlarmShown = 2;
    Open([&](ScriptedDialog& dlg) {
        dlg.Click(IDC_ALARM_ON);
        EXPECT_EQ(Settings.aAlarm[2].fAlarm, 1) << "the switch acts at once";
        dlg.Type(IDC_ALARM_HOUR, "7");
        dlg.Click(IDC_ALARM_BUTTON0 + 5);  // commits alarm 2
        dlg.Click(IDC_ALARM_ON);
        dlg.Type(IDC_ALARM_MESSAGE, "typed");
        dlg.Click(IDC_ALARM_BUTTON0 + 5);  // the same button: commits 5 and takes a fresh copy
        dlg.Type(IDC_ALARM_MESSAGE, "typed again");
        dlg.Click(IDC_ALARM_TEST);  // stores the file at once
        dlg.PressEsc();
    });
    EXPECT_EQ(Settings.aAlarm[2].fAlarm, 1);
    EXPECT_EQ(Settings.aAlarm[2].nAlarmHour, 7);
    EXPECT_EQ(Settings.aAlarm[5].fAlarm, 1) << "as it was when selected the second time";
    EXPECT_STREQ(Settings.aAlarm[5].szAlarmMessage, "typed");
    EXPECT_EQ(nAlarmShown, 5) << "CANCEL keeps the alarm shown";
    // Alarm 5 is on when this opening takes its copy. Off acts on the slot at once, so the final
    // check passes only if Esc writes the copy back.
    Open([&](ScriptedDialog& dlg) {
        EXPECT_TRUE(dlg.IsItemChecked(IDC_ALARM_BUTTON0 + 5));
        dlg.Click(IDC_ALARM_OFF);
        dlg.PressEsc();
    });
    EXPECT_EQ(Settings.aAlarm[5].fAlarm, 1) << "the switch is restored with the rest";
}

TEST_F(AlarmDialogTest, IndicatorsAreGreenForEveryAlarmSwitchedOn) {
    Settings.aAlarm[4].fAlarm = 1;
    // Any value but zero must count as on, so comparing the flag with 1 would fail here.
    Settings.aAlarm[9].fAlarm = 7;  // a hand-edited flag counts as on
    Open([&](ScriptedDialog& dlg) {
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(dlg.PaintedColor(IDC_ALARM_INDICATOR0 + i), i == 4 || i == 9 ? kGreen : kBlack) << i;
        // Only the indicators get a colour of their own; for another control the dialog supplies
        // none.
        EXPECT_EQ(dlg.PaintedColor(IDC_ALARM_HOUR), std::nullopt);  // default colours
        // A screen reader is told in words what the colour shows.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(dlg.AccessibleNameOf(IDC_ALARM_INDICATOR0 + i),
                      "Alarm " + std::to_string(i) + (i == 4 || i == 9 ? ": on" : ": off"));
        dlg.Click(IDC_ALARM_ON);
        // The count starts at zero for the opening, so the one repaint comes from the click on On.
        EXPECT_EQ(dlg.item(IDC_ALARM_INDICATOR0).repaints, 1);
        EXPECT_EQ(dlg.PaintedColor(IDC_ALARM_INDICATOR0), kGreen);
        EXPECT_EQ(dlg.AccessibleNameOf(IDC_ALARM_INDICATOR0), "Alarm 0: on");
        // Selecting alarm 4 must not repaint its indicator: the count checked below is 1 after
        // both this click and Off.
        dlg.Click(IDC_ALARM_BUTTON0 + 4);
        dlg.Click(IDC_ALARM_OFF);
        EXPECT_EQ(dlg.item(IDC_ALARM_INDICATOR0 + 4).repaints, 1);
        EXPECT_EQ(dlg.PaintedColor(IDC_ALARM_INDICATOR0 + 4), kBlack);
        EXPECT_EQ(dlg.AccessibleNameOf(IDC_ALARM_INDICATOR0 + 4), "Alarm 4: off");
        dlg.Click(IDOK);
    });
}

TEST_F(AlarmDialogTest, OnlyAClickActsNotAnotherNotificationOfTheSameControl) {
    Open([&](ScriptedDialog& dlg) {
        // An hour of 24 makes a wrongly obeyed OK visible, as it would bring up a refusal box.
        dlg.Type(IDC_ALARM_HOUR, "24");
        // The low word of wParam is the control id and the high word the notification code. A
        // button click has code 0, so neither code 1 nor EN_CHANGE may act.
        dlg.SendMessage(WM_COMMAND, MakeWParam(IDOK, 1), 0);
        dlg.SendMessage(WM_COMMAND, MakeWParam(IDC_ALARM_ON, EN_CHANGE), 0);
        EXPECT_FALSE(dlg.ended);
        EXPECT_TRUE(p.modal.boxes.empty());
        EXPECT_EQ(Settings.aAlarm[0].fAlarm, 0);
        dlg.PressEsc();
    });
}

TEST_F(AlarmDialogTest, AnAlarmSwitchedOnInTheDialogRingsBehindItAndTheNextOpeningShowsIt) {
    Open([&](ScriptedDialog& dlg) {
        dlg.Click(IDC_ALARM_BUTTON0 + 7);
        dlg.Click(IDC_ALARM_ON);
        dlg.Type(IDC_ALARM_HOUR, "9");
        dlg.Type(IDC_ALARM_MIN, "11");
        // Monday has to end up on, because the virtual date is a Monday; two clicks also show that
        // the box toggles both ways.
        dlg.Click(IDC_ALARM_SUNDAY + 1);  // Monday was on: off, then on again
        dlg.Click(IDC_ALARM_SUNDAY + 1);
        // This also moves nAlarmShown to 1, so the 7 expected after the ring can come only from
        // the tick.
        dlg.Click(IDC_ALARM_BUTTON0 + 1);  // commits 7
        dlg.Click(IDOK);
    });
    // No tick ran while the script worked, since time moves only through d. The 31 seconds lead
    // from 09:10:30 to 09:11:01, just past the minute that alarm 7 is set for.
    d.RunUntil(opened + 31);
    ASSERT_EQ(p.modal.boxes.size(), 1u);
    EXPECT_EQ(p.modal.boxes[0].caption, "Zentil - Alarm(7)  09:11");
    EXPECT_EQ(nAlarmShown, 7);
    Open([&](ScriptedDialog& dlg) {
        EXPECT_TRUE(dlg.IsItemChecked(IDC_ALARM_BUTTON0 + 7));
        EXPECT_EQ(dlg.GetItemText(IDC_ALARM_MIN), "11");
        dlg.PressEsc();
    });
}

// Alarm 7 goes off while alarm 2 is edited: the tick moves nAlarmShown to 7
// for the next opening, and the open dialog still works on alarm 2.
TEST_F(AlarmDialogTest, AnAlarmRingingBehindTheDialogLeavesItOnTheAlarmItShows) {
    // The OK round changes alarm 2 for good, so it has to come last; after CANCEL the second round
    // finds the slot as SetUp left it.
    const bool byOk[] = {false, true};  // CANCEL first: alarm 2 as at the start
    for (const bool ok : byOk) {
        SCOPED_TRACE(ok ? "OK" : "CANCEL");
        AlarmSlot& seven = Settings.aAlarm[7];
        seven.fAlarm = 1;
        seven.fAlarmMo = 1;
        // In the first round 09:10:30 is 30 seconds into its minute, which gives 09:11:00. The
        // second starts at 09:12:01 and gives 09:13:00. On a full minute the result is 60 seconds
        // ahead, never the present moment.
        const std::time_t at = d.Now() + 60 - d.Now() % 60;  // the next minute
        std::tm due{};
        ::gmtime_r(&at, &due);
        seven.nAlarmHour = due.tm_hour;
        seven.nAlarmMin = due.tm_min;
        // A copy, while seven is a reference into Settings that shows any later change to the
        // slot.
        const AlarmSlot sevenBefore = seven;
        const AlarmSlot twoBefore = Settings.aAlarm[2];
        // The ring of the previous round left this at 7, so each round sets it anew.
        nAlarmShown = 2;
        // Both lists are emptied because the round expects exactly one box and two plays.
        p.modal.boxes.clear();
        p.sound.calls.clear();
        Open([&](ScriptedDialog& dlg) {
            dlg.Type(IDC_ALARM_HOUR, "6");
            dlg.Type(IDC_ALARM_MESSAGE, "edited");
            // Runs the ticks from inside the script, so the alarm rings while the dialog is open
            // with unsaved input.
            d.RunUntil(at + 1);
            ASSERT_EQ(p.modal.boxes.size(), 1u);
            // The first 16 characters end with the alarm's number, which leaves out the time that
            // differs between rounds.
            EXPECT_EQ(p.modal.boxes[0].caption.substr(0, 16), "Zentil - Alarm(7");
            EXPECT_EQ(nAlarmShown, 7);
            EXPECT_EQ(dlg.GetItemText(IDC_ALARM_HOUR), "6") << "the controls stay on alarm 2";
            // From here nAlarmShown is 7 while the controls show alarm 2. A dialog that took its
            // slot from nAlarmShown would switch, store or restore the wrong alarm.
            dlg.Click(IDC_ALARM_ON);
            dlg.Type(IDC_ALARM_FILE, "Two.wav");
            dlg.Click(IDC_ALARM_TEST);
            if (ok)
                dlg.Click(IDOK);
            else
                dlg.PressEsc();
        });
        const AlarmSlot& two = Settings.aAlarm[2];
        EXPECT_EQ(two.fAlarm, ok ? 1 : twoBefore.fAlarm);
        EXPECT_EQ(two.nAlarmHour, ok ? 6 : twoBefore.nAlarmHour);
        EXPECT_STREQ(two.szAlarmMessage, ok ? "edited" : twoBefore.szAlarmMessage);
        EXPECT_STREQ(two.szAlarmFile, ok ? "Two.wav" : twoBefore.szAlarmFile);
        EXPECT_EQ(seven.fAlarm, sevenBefore.fAlarm) << "alarm 7 keeps what it had";
        EXPECT_EQ(seven.nAlarmHour, sevenBefore.nAlarmHour);
        EXPECT_STREQ(seven.szAlarmFile, sevenBefore.szAlarmFile);
        EXPECT_STREQ(seven.szAlarmMessage, sevenBefore.szAlarmMessage);
        const auto plays = SoundCalls(p.sound, Call::Play);
        // The first play belongs to the ringing alarm, the second to the Test button.
        ASSERT_EQ(plays.size(), 2u);
        EXPECT_EQ(plays[1].file, "Two.wav") << "Test plays the alarm the controls show";
        EXPECT_EQ(nAlarmShown, 7) << "the next opening shows the alarm that rang";
        d.RunFor(60);  // past alarm 7's minute for the next round
    }
}

TEST_F(AlarmDialogTest, BrowseAndTestWorkOnTheShownAlarmsFile) {
    nAlarmShown = 4;
    // Stands in for the file chooser and picks the same file whatever is asked.
    p.modal.chooseFile = [](const OpenFileRequest&) { return std::optional<std::string>("/sounds/bell.wav"); };
    Open([&](ScriptedDialog& dlg) {
        dlg.Type(IDC_ALARM_FILE, "typed.wav");
        // Browse fills the box and stores the name at once, without waiting for OK. The chooser's
        // starting name is the stored Alarm4.wav and not the text just typed, as checked after the
        // dialog.
        dlg.Click(IDC_ALARM_BROWSE);
        EXPECT_EQ(dlg.GetItemText(IDC_ALARM_FILE), "/sounds/bell.wav");
        EXPECT_STREQ(Settings.aAlarm[4].szAlarmFile, "/sounds/bell.wav");
        dlg.Type(IDC_ALARM_FILE, "Other.wav");
        dlg.Click(IDC_ALARM_TEST);
        EXPECT_STREQ(Settings.aAlarm[4].szAlarmFile, "Other.wav");
        dlg.PressEsc();
    });
    ASSERT_EQ(p.modal.fileRequests.size(), 1u);
    EXPECT_NE(p.modal.fileRequests[0].initialFile.find("Alarm4.wav"), std::string::npos) << "starts from the stored name";
    const auto plays = SoundCalls(p.sound, Call::Play);
    // One play in all: Browse makes no sound, and Test plays the name typed last.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].file, "Other.wav");
    EXPECT_EQ(plays[0].mode, SoundMode::Once);
    EXPECT_STREQ(Settings.aAlarm[4].szAlarmFile, "Alarm4.wav") << "CANCEL puts it back";
}

TEST_F(AlarmDialogTest, TheHourFormIsTheOneTheDialogOpenedWith) {
    Settings.f12h = 1;
    Settings.aAlarm[0].nAlarmHour = 20;
    Open([&](ScriptedDialog& dlg) {
        // Hour 20 loads as 8 with PM checked.
        EXPECT_EQ(dlg.GetItemText(IDC_ALARM_HOUR), "8");
        Settings.f12h = 0;  // changed behind the dialog, as another dialog could
        // If OK read f12h afresh, it would take the 8 for a 24-hour value and lose twelve hours.
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Settings.aAlarm[0].nAlarmHour, 20) << "8 PM, not 8";
}

// Every control of one alarm changed, then CANCEL, for each alarm and in
// both hour forms: the whole record is as it was.
TEST_F(AlarmDialogTest, CancelAfterEveryControlOfAnAlarmChangedPutsTheWholeRecordBack) {
    for (const std::int32_t twelveHour : {0, 1}) {
        Settings.f12h = twelveHour;
        for (int alarm = 0; alarm < 10; ++alarm) {
            SCOPED_TRACE(testing::Message() << "f12h " << twelveHour << " alarm " << alarm);
            Settings.aAlarm[alarm].nAlarmHour = 13;  // PM in the 12-hour form
            // Taken after the hour is set to 13, so that change belongs to the expected state and
            // only the dialog's own changes can show up.
            const SettingsRecord before = Settings;
            Open([&](ScriptedDialog& dlg) {
                // This commits the alarm shown so far, untouched, before taking the copy of the
                // new one, so the comparison also catches a commit that alters an unedited slot.
                dlg.Click(IDC_ALARM_BUTTON0 + alarm);
                // The argument runs from 1 to 9 and is never 0: alarm 0 gives 1, alarm 8 gives 9,
                // and alarm 9 gives 1 again.
                ChangeEveryControl(dlg, alarm % 9 + 1);
                dlg.Click(IDC_ALARM_TEST);  // stores the file at once
                dlg.PressEsc();
            });
            // Comparing with an empty list makes a failure print each differing field with both
            // values.
            EXPECT_EQ(SettingsDifferences(before, Settings), std::vector<std::string>{});
        }
    }
}
