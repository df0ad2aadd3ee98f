// What a script asks of the clock over the bus, carried out on the scripted
// platform while virtual time runs: a start as START in the Timer dialog
// (and ringing as one), refusals that change nothing, open dialogs that show
// a change at once, and the announcements and tooltip that follow changes.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "app/clock_window.h"
#include "app/commands.h"
#include "app/control_requests.h"
#include "app/status_announce.h"
#include "config/settings.h"
#include "events/alarm_dialog.h"
#include "events/tick_state.h"
#include "events/timer_dialog.h"
#include "res/context_menu.h"
#include "support/settings_differences.h"
#include "support/tick_driver.h"

namespace {

// The driver is built on the platform, so p has to be declared before d. Requests go straight to
// control, with no bus between, and act on the program's global settings and timer state.
struct ControlTest : ::testing::Test {
    ScriptedPlatform p;
    TickDriver d{p};
    ProgramControl control;
    std::time_t start = TickDriver::At(2027, 3, 15, 9, 0, 0);  // a Monday

    void SetUp() override {
        hwndMain = &d.window;
        // What was last announced outlives a test. Without this the first AnnounceChanges of the
        // next test could find nothing new and stay silent.
        ResetAnnouncements();
        for (int i = 0; i < 5; ++i) {
            // Timers 0 to 4 get 5, 10, 15, 20 and 25 minutes, all different, so a test can tell
            // whose stored minutes were used.
            Settings.aTimer[i].nTimerMin = 5 * (i + 1);
            std::snprintf(Settings.aTimer[i].szTimerMessage, sizeof Settings.aTimer[i].szTimerMessage, "Tea %d", i);
        }
        p.modal.whileBoxOpen = [](const ScriptedModal::Box&) {};
        d.Start(start);
    }
    // The global points at a window inside this fixture, which is about to be destroyed.
    void TearDown() override { hwndMain = nullptr; }
};

// Everything a request may change: the settings and the timers' run-time state.
struct Everything {
    SettingsRecord settings;
    std::vector<int> running;
    std::vector<std::time_t> ends;
    int shown;
};
// Copies the state by value, so a snapshot stays as it was while the program goes on. The pointer
// pairs are the bounds of the five-element arrays.
Everything Snapshot() {
    return {Settings, {fTimerRunning, fTimerRunning + 5}, {tTimerEnd, tTimerEnd + 5}, nTimerShown};
}
void ExpectSame(const Everything& a, const Everything& b, const char* what) {
    // Compares through a list of differences, so a failure prints what differs instead of two
    // whole records.
    EXPECT_EQ(SettingsDifferences(a.settings, b.settings), std::vector<std::string>{}) << what;
    EXPECT_EQ(a.running, b.running) << what;
    EXPECT_EQ(a.ends, b.ends) << what;
    EXPECT_EQ(a.shown, b.shown) << what;
}

}  // namespace

TEST_F(ControlTest, StartWithMinutesStoresThemAndRingsAsTheDialogsStart) {
    ASSERT_TRUE(control.StartTimer(2, 3).ok());
    EXPECT_EQ(Settings.aTimer[2].nTimerMin, 3);
    EXPECT_EQ(fTimerRunning[2], 1);
    // One second is added to the minutes: 3 minutes from 09:00:00 end at 09:03:01, 181 seconds on.
    EXPECT_EQ(tTimerEnd[2], start + 3 * 60 + 1);
    EXPECT_EQ(nTimerShown, 2);  // the date line shows its countdown
    // One second past the end, so the tick that rings has been run.
    d.RunUntil(start + 3 * 60 + 2);
    ASSERT_EQ(p.modal.boxes.size(), 1u);
    EXPECT_EQ(p.modal.boxes[0].caption, "Zentil - Timer(2)  3 min");
    EXPECT_EQ(p.modal.boxes[0].text, "Tea 2");
    EXPECT_EQ(fTimerRunning[2], 0);
    const std::vector<std::pair<std::string, int>> rings{{"timer", 2}};
    EXPECT_EQ(p.desktop.announcedRings, rings);
}

TEST_F(ControlTest, StartWithoutMinutesUsesTheStoredOnesAndStopBringsTheDateBack) {
    ASSERT_TRUE(control.StartTimer(4, std::nullopt).ok());
    // No minutes were given, so the 25 stored by SetUp for timer 4 count: 1501 seconds with the
    // extra one.
    EXPECT_EQ(tTimerEnd[4], start + 25 * 60 + 1);
    EXPECT_EQ(nTimerRemain[4], 25 * 60 + 1);
    // Taken after the start, which may repaint too, so that the growth checked below is due to the
    // stop.
    const int before = d.window.invalidations;
    ASSERT_TRUE(control.StopTimer(4).ok());
    EXPECT_EQ(fTimerRunning[4], 0);
    EXPECT_GT(d.window.invalidations, before);
    // Longer than the 25 minutes the timer had, so one that was still running would have opened
    // its box by now.
    d.RunFor(30 * 60);
    EXPECT_TRUE(p.modal.boxes.empty());
}

// One refused request with a name for the failure output. It is a function, so the loop can take
// the request and its checks together.
struct Refusal {
    const char* what;
    std::function<ControlReply(ClockControl&)> request;
};

TEST_F(ControlTest, RefusedArgumentsChangeNothing) {
    // The numbers lie just outside their ranges, apart from 2^32: cut to 32 bits that is 0, a
    // valid timer, so the range must be checked before any narrowing. Dialog names are matched
    // exactly, hence "Timer" with a capital is refused, and so are "about" and "exit", which no
    // request may open.
    const Refusal refusals[] = {
        {"timer -1", [](ClockControl& c) { return c.StartTimer(-1, std::nullopt); }},
        {"timer 5", [](ClockControl& c) { return c.StartTimer(5, 1); }},
        {"minutes -1", [](ClockControl& c) { return c.StartTimer(0, -1); }},
        {"minutes past the bound", [](ClockControl& c) { return c.StartTimer(0, kMaxTimerMinutes + 1); }},
        {"stop timer 5", [](ClockControl& c) { return c.StopTimer(5); }},
        {"stop timer 2^32", [](ClockControl& c) { return c.StopTimer(4294967296LL); }},
        {"alarm 10", [](ClockControl& c) { return c.SwitchAlarm(10, true); }},
        {"alarm -1", [](ClockControl& c) { return c.SwitchAlarm(-1, false); }},
        {"dialog about", [](ClockControl& c) { return c.ShowDialog("about"); }},
        {"dialog exit", [](ClockControl& c) { return c.ShowDialog("exit"); }},
        {"dialog Timer", [](ClockControl& c) { return c.ShowDialog("Timer"); }},
        {"dialog empty", [](ClockControl& c) { return c.ShowDialog(""); }},
    };
    // Gives the refusals something to disturb: a running timer, its end, its stored minutes and
    // the timer shown.
    control.StartTimer(1, 7);
    const Everything before = Snapshot();
    // Counted after the start above, because a start that succeeds is itself announced.
    const std::size_t announced = p.desktop.announcedStatus.size();
    for (const Refusal& r : refusals) {
        const ControlReply reply = r.request(control);
        EXPECT_EQ(reply.refusal, ControlRefusal::InvalidArgs) << r.what;
        EXPECT_FALSE(reply.message.empty()) << r.what;
        ExpectSame(before, Snapshot(), r.what);
    }
    // Nothing was posted either, so no refused name opens a dialog later on.
    EXPECT_TRUE(p.desktop.queue.empty());
    EXPECT_EQ(p.desktop.announcedStatus.size(), announced);
}

TEST_F(ControlTest, TheLargestMinutesCountDownWithoutSaturating) {
    ASSERT_TRUE(control.StartTimer(0, kMaxTimerMinutes).ok());
    // The seconds must come out exact, extra second included; a remainder clipped at the 32-bit
    // limit would differ, and the next line checks that the limit is not reached.
    EXPECT_EQ(nTimerRemain[0], kMaxTimerMinutes * 60 + 1);
    EXPECT_LT(kMaxTimerMinutes * 60 + 1, std::int64_t{INT32_MAX});
}

TEST_F(ControlTest, ShowDialogPostsTheMenuCommand) {
    // Each name with the number of the dialog template that must open for it.
    const std::pair<const char*, int> names[] = {{"timer", 101}, {"alarm", 106}, {"signal", 102},
                                                 {"style", 116}, {"color", 107}};
    // Closes each dialog at once, so that the menu command below returns.
    p.modal.whileDialogOpen = [](ScriptedDialog& dlg) { dlg.PressEsc(); };
    for (const auto& [name, templateId] : names) {
        p.modal.dialogsRun.clear();
        ASSERT_TRUE(control.ShowDialog(name).ok()) << name;
        // Nothing runs inside the request: the answer does not wait for the dialog.
        EXPECT_TRUE(p.modal.dialogsRun.empty()) << name;
        // The request has left exactly one message. The test takes it off the queue and runs it by
        // hand, in the place of a message loop.
        ASSERT_EQ(p.desktop.queue.size(), 1u) << name;
        const ScriptedDesktop::Posted posted = p.desktop.queue.front();
        p.desktop.queue.clear();
        EXPECT_EQ(posted.message, WM_COMMAND);
        ASSERT_TRUE(RunMenuCommand(d.window, posted.wParam)) << name;
        EXPECT_EQ(p.modal.dialogsRun, std::vector<int>{templateId}) << name;
    }
}

TEST_F(ControlTest, AnOpenTimerDialogShowsTheStartAndItsCancelKeepsTheMinutes) {
    // Runs while the dialog opened by RunMenuCommand below is on the screen, so the requests
    // arrive in the middle of it. A failed ASSERT in here leaves this function and not the test.
    p.modal.whileDialogOpen = [&](ScriptedDialog& dlg) {
        ASSERT_TRUE(dlg.IsItemChecked(IDC_TIMER_BUTTON0));  // timer 0 shown
        ASSERT_TRUE(control.StartTimer(0, 12).ok());
        EXPECT_EQ(dlg.GetItemText(IDC_TIMER_MIN), "12");
        EXPECT_EQ(dlg.PaintedColor(TimerIndicatorId(0)), COLORREF{0x00FF00});
        EXPECT_EQ(dlg.GetItemText(TimerIndicatorId(0)), "Timer 0: running");
        // Timer 3 is not the one shown: its indicator turns green, but the minutes box goes on
        // showing timer 0's 12 and nTimerShown stays 0. With no dialog open, a start moves
        // nTimerShown to the started timer.
        ASSERT_TRUE(control.StartTimer(3, 2).ok());
        EXPECT_EQ(dlg.PaintedColor(TimerIndicatorId(3)), COLORREF{0x00FF00});
        EXPECT_EQ(dlg.GetItemText(IDC_TIMER_MIN), "12");  // still timer 0's box
        EXPECT_EQ(nTimerShown, 0);                        // the dialog keeps its timer
        ASSERT_TRUE(control.StopTimer(3).ok());
        EXPECT_EQ(dlg.PaintedColor(TimerIndicatorId(3)), COLORREF{0x000000});
        dlg.PressEsc();
    };
    ASSERT_TRUE(RunMenuCommand(d.window, IDM_TIMER));
    // Esc must not bring back the 5 and 20 minutes from before the dialog opened: a request's
    // change is not part of what the dialog cancels.
    EXPECT_EQ(Settings.aTimer[0].nTimerMin, 12);
    EXPECT_EQ(Settings.aTimer[3].nTimerMin, 2);
    EXPECT_EQ(fTimerRunning[0], 1);
}

TEST_F(ControlTest, AnOpenAlarmDialogShowsTheSwitchAndItsCancelKeepsIt) {
    // Opens the dialog on alarm 4, so one request below meets the shown alarm and the other, alarm
    // 7, one that is not shown.
    nAlarmShown = 4;
    p.modal.whileDialogOpen = [&](ScriptedDialog& dlg) {
        ASSERT_TRUE(control.SwitchAlarm(4, true).ok());
        EXPECT_TRUE(dlg.IsItemChecked(IDC_ALARM_ON));
        EXPECT_FALSE(dlg.IsItemChecked(IDC_ALARM_OFF));
        EXPECT_EQ(dlg.PaintedColor(IDC_ALARM_INDICATOR0 + 4), COLORREF{0x00FF00});
        // Another alarm's switch changes that alarm's indicator alone; the on and off buttons
        // belong to alarm 4.
        ASSERT_TRUE(control.SwitchAlarm(7, true).ok());
        EXPECT_EQ(dlg.GetItemText(IDC_ALARM_INDICATOR0 + 7), "Alarm 7: on");
        EXPECT_TRUE(dlg.IsItemChecked(IDC_ALARM_ON));  // the shown alarm's switch is its own
        dlg.PressEsc();
    };
    ASSERT_TRUE(RunMenuCommand(d.window, IDM_ALARM));
    // Both switches outlast the Esc, the one for the shown alarm included.
    EXPECT_EQ(Settings.aAlarm[4].fAlarm, 1);
    EXPECT_EQ(Settings.aAlarm[7].fAlarm, 1);
}

TEST_F(ControlTest, ChangesAreAnnouncedOnceAndTheTooltipCountsDownInMinutes) {
    AnnounceChanges(d.Now());
    ASSERT_EQ(p.desktop.announcedStatus.size(), 1u);  // the first call tells the state
    EXPECT_EQ(p.desktop.trayTip, "Zentil");
    AnnounceChanges(d.Now());
    EXPECT_EQ(p.desktop.announcedStatus.size(), 1u);

    // The start announces by itself: the count grows with no call to AnnounceChanges in between.
    ASSERT_TRUE(control.StartTimer(1, 2).ok());  // ends at 09:02:01
    ASSERT_EQ(p.desktop.announcedStatus.size(), 2u);
    EXPECT_TRUE(p.desktop.announcedStatus.back().timers[1].running);
    EXPECT_EQ(p.desktop.trayTip, "Zentil\nTimer 1: 2 min left, rings at 09:02:01");
    // The remaining seconds alone are no change: one tooltip a minute, no announcement.
    std::vector<std::string> tips;
    // Calls once a second and notes a tooltip when it differs from the one before. The 121 seconds
    // at the start read as 2 minutes, and the 51 left at s = 70 still as 1, so two texts are
    // expected.
    for (int s = 1; s <= 70; ++s) {
        AnnounceChanges(start + s);
        if (tips.empty() || tips.back() != p.desktop.trayTip) tips.push_back(p.desktop.trayTip);
    }
    EXPECT_EQ(p.desktop.announcedStatus.size(), 2u);
    const std::vector<std::string> expected{"Zentil\nTimer 1: 2 min left, rings at 09:02:01",
                                            "Zentil\nTimer 1: 1 min left, rings at 09:02:01"};
    EXPECT_EQ(tips, expected);

    // A change made in a dialog, seen by the next call (the next tick).
    Settings.aAlarm[0].fAlarm = 1;
    // Written straight into the settings, as a dialog would, so nothing is announced until the
    // next call compares the state. 09:30 on this Monday is 1800 seconds after the start.
    Settings.aAlarm[0].nAlarmHour = 9;
    Settings.aAlarm[0].nAlarmMin = 30;
    Settings.aAlarm[0].fAlarmMo = 1;
    AnnounceChanges(start + 71);
    ASSERT_EQ(p.desktop.announcedStatus.size(), 3u);
    ASSERT_TRUE(p.desktop.announcedStatus.back().nextAlarm.has_value());
    EXPECT_EQ(p.desktop.announcedStatus.back().nextAlarm->at, start + 30 * 60);
    EXPECT_EQ(p.desktop.trayTip, "Zentil\nTimer 1: 1 min left, rings at 09:02:01\nNext alarm: 09:30 on Mon (alarm 0)");
}

TEST_F(ControlTest, TheNextAlarmMovesOnOnceItsTimeHasPassed) {
    AlarmSlot& alarm = Settings.aAlarm[6];
    alarm.fAlarm = 1;
    alarm.nAlarmHour = 9;
    alarm.nAlarmMin = 0;
    // Days count from Sunday as 0, so 1 and 3 are Monday and Wednesday.
    for (int day = 0; day < 7; ++day) AlarmWeekday(alarm, day) = day == 1 || day == 3;  // Mondays, Wednesdays
    // Sets the clock back to 08:59:30, so that the alarm at 09:00 is still to come.
    d.Start(start - 30);
    AnnounceChanges(start - 30);
    ASSERT_TRUE(p.desktop.announcedStatus.back().nextAlarm.has_value());
    EXPECT_EQ(p.desktop.announcedStatus.back().nextAlarm->at, start);
    const std::size_t before = p.desktop.announcedStatus.size();
    AnnounceChanges(start - 1);
    EXPECT_EQ(p.desktop.announcedStatus.size(), before);
    // At 09:00:00 itself the alarm's time counts as passed. The next one is then Wednesday's, two
    // days or 172800 seconds later, and that move is a change worth one announcement. A second
    // earlier, at 08:59:59, there was none.
    AnnounceChanges(start);
    ASSERT_EQ(p.desktop.announcedStatus.size(), before + 1);
    EXPECT_EQ(p.desktop.announcedStatus.back().nextAlarm->at, start + 2 * 86400);  // Wednesday
    EXPECT_EQ(p.desktop.announcedStatus.back().nextAlarm->alarm, 6);
}

TEST_F(ControlTest, EveryTickOfTheClockWindowAnnouncesWhatChanged) {
    // Uses the clock's real window procedure, so the test covers the call made from its WM_TIMER
    // handling and does not call AnnounceChanges itself.
    ScriptedWindow window(p.desktop, ClockWndProc);
    window.surfaces = d.window.surfaces;
    hwndMain = &window;
    // This first tick tells the initial state; the count is taken after it, so the next tick
    // accounts for the change alone.
    window.SendMessage(WM_TIMER, 1, 0);
    const std::size_t before = p.desktop.announcedStatus.size();
    // Timer 3 is not running, yet its stored minutes are part of the status, so changing them is
    // enough for an announcement.
    Settings.aTimer[3].nTimerMin = 42;  // typed in the dialog and stored
    p.clock.now += 1;
    window.SendMessage(WM_TIMER, 1, 0);
    ASSERT_EQ(p.desktop.announcedStatus.size(), before + 1);
    EXPECT_EQ(p.desktop.announcedStatus.back().timers[3].minutes, 42);
}
