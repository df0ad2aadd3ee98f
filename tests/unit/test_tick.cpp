// The tick: the second gate, the redraw bookkeeping, the countdown refresh,
// and time far from 1970.
#include <gtest/gtest.h>

#include <climits>

#include "config/settings.h"
#include "events/tick.h"
#include "events/tick_state.h"
#include "support/tick_driver.h"

namespace {
struct Tick : ::testing::Test {
    ScriptedPlatform p;
    TickDriver d{p};
    std::time_t noon = TickDriver::At(2027, 3, 15, 12, 0, 10);
};

bool Drew(const std::vector<std::string>& calls, const std::string& start) {
    for (const auto& c : calls)
        if (c.rfind(start, 0) == 0) return true;
    return false;
}
}  // namespace

TEST_F(Tick, OnlyTheFirstTickOfASecondWorks) {
    d.Start(noon, 900);
    d.Tick();  // still second 10, as drawn by the first paint
    EXPECT_EQ(d.surfacesMade, 0);
    d.JumpTo(noon + 1, 50);
    d.Tick();
    EXPECT_EQ(d.surfacesMade, 1);
    EXPECT_EQ(nLastSec, 11);
    fTimerRunning[0] = 1;
    tTimerEnd[0] = noon + 100;
    nTimerRemain[0] = 12345;
    d.JumpTo(noon + 1, 500);
    d.Tick();  // the same second: a sample, nothing more
    EXPECT_EQ(d.surfacesMade, 1);
    EXPECT_EQ(tNow, noon + 1);
    EXPECT_EQ(nTimerRemain[0], 12345);
}

TEST_F(Tick, RemainingCountFallsPerWorkingTickAndSkipsMissedSeconds) {
    d.Start(noon);
    fTimerRunning[2] = 1;
    tTimerEnd[2] = noon + 30;
    d.RunUntil(noon + 5);
    EXPECT_EQ(nTimerRemain[2], 26);  // last working tick in second noon+4
    d.JumpTo(noon + 7, 100);         // no tick in noon+5 and noon+6
    d.Tick();
    EXPECT_EQ(nTimerRemain[2], 23);
    fTimerRunning[2] = 0;  // STOP: the count keeps its last value
    d.RunFor(3);
    EXPECT_EQ(nTimerRemain[2], 23);
}

TEST_F(Tick, DrawnTimeIsRecordedEachSecondAndAtEachMinute) {
    d.Start(TickDriver::At(2027, 3, 15, 9, 59, 58));
    d.RunUntil(TickDriver::At(2027, 3, 15, 10, 0, 1));
    EXPECT_EQ(nLastSec, 0);
    EXPECT_EQ(nLastMin, 0);
    EXPECT_EQ(nLastHour, 10);
    EXPECT_EQ(nLastDay, 15);  // the date line was drawn once, on the first working tick
}

TEST_F(Tick, DateLineBookkeepingOnlyWhileItIsShown) {
    Settings.fDigitalDate = 0;
    d.Start(noon);
    d.RunFor(2);
    EXPECT_EQ(nLastDay, -1);
    Settings.fDigitalDate = 1;
    d.RunFor(2);
    EXPECT_EQ(nLastDay, 15);
}

TEST_F(Tick, WithNothingShownTheEventStepsStillRun) {
    Settings.fDigitalDate = Settings.fDigitalTime = Settings.fAnalogTime = 0;
    fTimerRunning[0] = 1;
    tTimerEnd[0] = noon + 2;
    d.Start(noon);
    d.RunFor(3);
    EXPECT_EQ(p.modal.boxes.size(), 1u);
    // Nothing but the mapping and its font reached the surface.
    EXPECT_FALSE(Drew(d.lastTickCalls, "Text"));
    EXPECT_FALSE(Drew(d.lastTickCalls, "Polygon"));
    EXPECT_FALSE(Drew(d.lastTickCalls, "Line"));
}

TEST_F(Tick, ShownTimerCoversTheNewDaysDateLineInTheSameTick) {
    fTimerRunning[0] = 1;
    tTimerEnd[0] = TickDriver::At(2027, 3, 16, 1, 0, 0);
    d.Start(TickDriver::At(2027, 3, 15, 23, 59, 59));
    nLastDay = 15;
    d.RunUntil(TickDriver::At(2027, 3, 16, 0, 0, 1));
    ASSERT_EQ(nLastDay, 16);
    // The countdown is the last text in the date band.
    std::string lastDateBandText;
    for (const auto& c : d.lastTickCalls)
        if (c.rfind("Text", 0) == 0 && c.find(" -") != std::string::npos) lastDateBandText = c;
    EXPECT_NE(lastDateBandText.find("\" -1:00:00 \""), std::string::npos) << lastDateBandText;
}

TEST_F(Tick, KeepsWorkingAfter2038) {
    const std::time_t t = TickDriver::At(2040, 2, 29, 7, 29, 59);  // a Wednesday
    AlarmSlot& a = Settings.aAlarm[0];
    a.fAlarm = 1;
    a.nAlarmHour = 7;
    a.nAlarmMin = 30;
    a.fAlarmWe = 1;
    Settings.aTimer[1].nTimerMin = 1;
    fTimerRunning[1] = 1;
    tTimerEnd[1] = TimerEndAfter(t, 1);
    d.Start(t);
    d.RunFor(63);
    ASSERT_EQ(p.modal.boxes.size(), 2u);
    EXPECT_EQ(p.modal.boxes[0].caption, "Zentil - Alarm(0)  07:30");
    EXPECT_EQ(p.modal.boxes[1].caption, "Zentil - Timer(1)  1 min");
    EXPECT_EQ(p.modal.boxes[1].text, "");
}

TEST_F(Tick, TimeTheCLibraryCannotBreakDownLeavesTheLastPicture) {
    d.Start(noon);
    const std::tm* before = ptmNow;
    p.clock.now = LLONG_MAX;
    d.Tick();
    EXPECT_EQ(ptmNow, before);
    EXPECT_EQ(d.surfacesMade, 0);
    p.clock.now = noon + 1;  // and carries on once the time is sane again
    d.Tick();
    EXPECT_EQ(d.surfacesMade, 1);
}

TEST(TimerArithmetic, AbsurdMinutesNeitherOverflowNorRing) {
    const std::time_t now = TickDriver::At(2027, 1, 1, 0, 0, 0);
    struct Case {
        std::int32_t minutes;
        std::time_t end;
        std::int32_t remainingAtStart;
    };
    const Case cases[] = {
        {1, now + 61, 61},
        {0, now + 1, 1},
        {-1, now - 59, -59},
        {INT32_MAX, now + 60LL * INT32_MAX + 1, INT32_MAX},
        {INT32_MIN, now + 60LL * INT32_MIN + 1, INT32_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimerEndAfter(now, c.minutes), c.end) << c.minutes;
        EXPECT_EQ(RemainingSeconds(TimerEndAfter(now, c.minutes), now), c.remainingAtStart) << c.minutes;
    }
}

TEST_F(Tick, AbsurdTimersRunWithoutRinging) {
    d.Start(noon);
    for (int i : {0, 1}) {
        Settings.aTimer[i].nTimerMin = i == 0 ? INT32_MAX : INT32_MIN;
        fTimerRunning[i] = 1;
        tTimerEnd[i] = TimerEndAfter(noon, Settings.aTimer[i].nTimerMin);
    }
    d.RunFor(3);
    EXPECT_EQ(nTimerRemain[0], INT32_MAX);
    EXPECT_EQ(nTimerRemain[1], INT32_MIN);
    EXPECT_TRUE(p.modal.boxes.empty());
}

TEST_F(Tick, AJumpOfTheClockOrANewZoneRedrawsTheHandsAtTheNextTick) {
    // 10:14:50 on Monday 2027-03-15, UTC; the jump keeps the fraction of the second.
    const std::time_t t = TickDriver::At(2027, 3, 15, 10, 14, 50);
    struct Case {
        const char* what;
        std::time_t to;
        const char* zone;
        int hour;  // drawn by the first tick after the change
    };
    const Case cases[] = {
        {"an hour forward", t + 3600, "UTC", 11},
        {"an hour back", t - 3600, "UTC", 9},
        {"a day forward", t + 86400, "UTC", 10},
        {"a week back", t - 7 * 86400, "UTC", 10},
        {"a new zone", t, "Asia/Tokyo", 19},
    };
    for (const Case& c : cases) {
        ResetTickState();
        d.Start(t, 300);
        d.RunUntil(t + 1, 400);  // a working tick in second 51, then none
        const int surfaces = d.surfacesMade;
        ::setenv("TZ", c.zone, 1);
        d.JumpTo(c.to + 1, 500);
        d.Tick();
        EXPECT_EQ(d.surfacesMade, surfaces + 1) << c.what;
        EXPECT_TRUE(Drew(d.lastTickCalls, "Polygon")) << c.what;  // hour and minute hands, not only the second hand
        EXPECT_EQ(nLastHour, c.hour) << c.what;
        EXPECT_EQ(nLastSec, 51) << c.what;
        ::setenv("TZ", "UTC", 1);
    }
}

TEST_F(Tick, ASecondWithinTheMinuteMovesOnlyTheSecondHand) {
    d.Start(noon, 300);
    d.RunUntil(noon + 2);
    EXPECT_FALSE(Drew(d.lastTickCalls, "Polygon"));
    EXPECT_TRUE(Drew(d.lastTickCalls, "Line"));
}
