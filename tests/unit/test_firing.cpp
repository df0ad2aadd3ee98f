// Alarms, timers, time signals and the sound cut-off, driven tick by tick
// on virtual time, with message boxes that run nested ticks and close at a
// chosen instant.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>

#include "config/settings.h"
#include "events/firing.h"
#include "events/tick.h"
#include "events/tick_state.h"
#include "face/layout.h"
#include "support/event_test.h"
#include "support/tick_driver.h"

namespace {
using Call = ScriptedSound::Call;

// 2027-03-15 is a Monday.
std::time_t Mar(int day, int hour, int minute, int second) { return TickDriver::At(2027, 3, day, hour, minute, second); }

struct Firing : EventTest {};
}  // namespace

TEST_F(Firing, AlarmGoesOffAtSecondZeroOfItsMinuteOnItsWeekdaysOnly) {
    SetAlarm(0, 7, 30, {1}, "Get up <b>now</b>");
    struct Case {
        std::time_t from;
        bool rings;
    };
    const Case cases[] = {
        {Mar(15, 7, 29, 50), true},   // Monday 07:30:00
        {Mar(16, 7, 29, 50), false},  // Tuesday
        {Mar(14, 7, 29, 50), false},  // Sunday
        {Mar(15, 19, 29, 50), false}, // 19:30, not 07:30
        {Mar(15, 7, 30, 1), false},   // the minute is already under way at start
    };
    for (const Case& c : cases) {
        p.modal.boxes.clear();
        d.Start(c.from);
        d.RunFor(80);
        EXPECT_EQ(p.modal.boxes.size(), c.rings ? 1u : 0u) << c.from;
    }
    p.modal.boxes.clear();
    p.sound.calls.clear();
    nAlarmShown = 5;
    closeAt["Zentil - Alarm(0)  07:30"] = {Mar(22, 7, 30, 20), 0};
    d.Start(Mar(22, 7, 29, 58));
    d.RunFor(30);
    ASSERT_EQ(p.modal.boxes.size(), 1u);
    const ScriptedModal::Box& box = p.modal.boxes[0];
    EXPECT_EQ(box.caption, "Zentil - Alarm(0)  07:30");
    EXPECT_EQ(box.text, "Get up <b>now</b>");  // handed on as it is: the box shows it as plain text
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(box.owner, &d.window);
    ASSERT_EQ(p.sound.calls.size(), 2u);
    EXPECT_EQ(p.sound.calls[0].kind, Call::Play);
    EXPECT_EQ(p.sound.calls[0].file, "Alarm0.wav");
    EXPECT_EQ(p.sound.calls[0].mode, SoundMode::Loop);
    EXPECT_EQ(p.sound.calls[0].at, Mar(22, 7, 30, 0));
    EXPECT_EQ(p.sound.calls[1].kind, Call::Stop);  // closing the box
    EXPECT_EQ(p.sound.calls[1].at, Mar(22, 7, 30, 20));
    EXPECT_EQ(nAlarmShown, 0);
}

TEST_F(Firing, AnUnansweredAlarmIsCutOffAfterSixtyOneSeconds) {
    SetAlarm(0, 7, 30, {1});
    p.modal.whileBoxOpen = [&](const ScriptedModal::Box&) {
        d.RunUntil(Mar(15, 7, 31, 0), 990);
        EXPECT_EQ(fSoundOn, 1);
        EXPECT_TRUE(p.sound.Playing());
        d.RunUntil(Mar(15, 7, 31, 1), 990);
        EXPECT_EQ(fSoundOn, 0);
        EXPECT_FALSE(p.sound.Playing());
        d.RunUntil(Mar(15, 7, 33, 0));
    };
    d.Start(Mar(15, 7, 29, 59));
    d.RunFor(240);
    const auto stops = SoundCalls(p.sound, Call::Stop);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].at, Mar(15, 7, 31, 1));  // cut off, the box still open
    EXPECT_EQ(stops[1].at, Mar(15, 7, 33, 0));  // the box closed
}

TEST_F(Firing, NeverWithoutWeekdaysOrWithAnHourPastTwentyThree) {
    SetAlarm(0, 7, 30, {});
    SetAlarm(1, 24, 0, {0, 1, 2, 3, 4, 5, 6});
    SetAlarm(2, 7, 60, {0, 1, 2, 3, 4, 5, 6});
    for (int day = 14; day < 21; ++day) {
        d.Start(Mar(day, 7, 29, 58));
        d.RunFor(4);
        d.Start(Mar(day, 7, 59, 58));
        d.RunFor(4);
        d.Start(Mar(day, 23, 59, 58));
        d.RunFor(4);
    }
    EXPECT_TRUE(p.modal.boxes.empty());
}

TEST_F(Firing, SecondAlarmOfAMinuteNeedsTheFirstBoxClosedWithinSecondZero) {
    struct Case {
        int closeMs;  // after 07:30:00.000; ticks fall at .155, .320, ... 1.145
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {900, {"Zentil - Alarm(0)  07:30", "Zentil - Alarm(1)  07:30"}},
        {1200, {"Zentil - Alarm(0)  07:30"}},
    };
    SetAlarm(0, 7, 30, {1});
    SetAlarm(1, 7, 30, {1});
    for (const Case& c : cases) {
        p.modal.boxes.clear();
        closeAt["Zentil - Alarm(0)  07:30"] = {Mar(15, 7, 30, 0), c.closeMs};
        d.Start(Mar(15, 7, 29, 59));
        d.RunFor(120);
        EXPECT_EQ(Captions(), c.captions) << c.closeMs;
        for (const auto& box : p.modal.boxes) EXPECT_EQ(box.depth, 0) << c.closeMs;
    }
}

TEST_F(Firing, ResumedAlarmCheckComparesHigherAlarmsWithTheNewestSample) {
    // Alarm 0's box stays open into 07:31:00, where a nested tick rings
    // alarm 1. Closed within that second, the waiting check goes on with
    // alarm 1 against the newest sample and rings it once more.
    SetAlarm(0, 7, 30, {1});
    SetAlarm(1, 7, 31, {1});
    closeAt["Zentil - Alarm(0)  07:30"] = {Mar(15, 7, 31, 0), 900};
    d.Start(Mar(15, 7, 29, 59));
    d.RunFor(180);
    ASSERT_EQ(Captions(), (std::vector<std::string>{"Zentil - Alarm(0)  07:30", "Zentil - Alarm(1)  07:31",
                                                    "Zentil - Alarm(1)  07:31"}));
    EXPECT_EQ(p.modal.boxes[1].depth, 1);
    EXPECT_EQ(p.modal.boxes[2].depth, 0);
    EXPECT_EQ(nAlarmShown, 1);
}

namespace {
struct Signal : Firing {
    void SetUp() override {
        Firing::SetUp();
        Settings.fSignal00 = 1;
        Settings.fSignal00Repeat = 1;
        Settings.nSignal00Interval = 1;
        Settings.fSignal30 = 1;
        std::strcpy(Settings.szSignal00File, "Kaan.wav");
        std::strcpy(Settings.szSignal30File, "Half.wav");
    }
    // Seconds of the strokes sounded from the minute at t on.
    std::vector<int> StrokeSeconds(std::time_t t, const char* file = "Kaan.wav") {
        p.sound.calls.clear();
        d.flashes = {};
        d.Start(t - 2);
        d.RunUntil(t + 62);
        std::vector<int> seconds;
        for (const auto& c : SoundCalls(p.sound, Call::Play)) {
            EXPECT_EQ(c.mode, SoundMode::Once);
            EXPECT_EQ(c.file, file);
            seconds.push_back(static_cast<int>(c.at - t));
        }
        return seconds;
    }
    // Seconds after t of every full-hour stroke sounded so far; other sounds left out.
    std::vector<std::time_t> StrokesSince(std::time_t t) const {
        std::vector<std::time_t> strokes;
        for (const auto& c : SoundCalls(p.sound, Call::Play))
            if (c.file == "Kaan.wav") strokes.push_back(c.at - t);
        return strokes;
    }
    static std::vector<int> Every(int step, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(i * step);
        return out;
    }
};
}  // namespace

TEST_F(Signal, FullHourStrikesTheHourOnTheTwelveHourDial) {
    Settings.nSignal00Interval = 0;
    const std::pair<int, int> hoursAndStrokes[] = {{0, 12}, {12, 12}, {1, 1}, {13, 1}, {23, 11}, {6, 6}};
    for (auto [hour, strokes] : hoursAndStrokes)
        EXPECT_EQ(StrokeSeconds(Mar(15, hour, 0, 0)).size(), static_cast<std::size_t>(strokes)) << hour;
    Settings.fSignal00Repeat = 0;
    EXPECT_EQ(StrokeSeconds(Mar(15, 23, 0, 0)), (std::vector<int>{0}));
}

TEST_F(Signal, IntervalSpacesTheStrokesAndTheWindowFlashesUntilTheLast) {
    EXPECT_EQ(StrokeSeconds(Mar(15, 0, 0, 0)), Every(2, 12));  // 0, 2, ..., 22
    std::vector<int> flashed = d.flashes.FlashSeconds();
    EXPECT_EQ(flashed, Every(1, 23));  // one flash in each of the seconds 0 to 22

    Settings.nSignal00Interval = 5;  // 0, 6, ..., 54; the last two are dropped at the minute change
    EXPECT_EQ(StrokeSeconds(Mar(15, 12, 0, 0)), Every(6, 10));
    EXPECT_EQ(d.flashes.FlashSeconds(), Every(1, 60));
    EXPECT_EQ(fSignalOn, 0);

    Settings.nSignal00Interval = 0;
    EXPECT_EQ(StrokeSeconds(Mar(15, 3, 0, 0)), Every(1, 3));
}

TEST_F(Signal, StoredIntervalsThatWouldBreakTheDivisionStrikeSafely) {
    Settings.nSignal00Interval = -1;  // divisor 0: a stroke every second
    EXPECT_EQ(StrokeSeconds(Mar(15, 4, 0, 0)), Every(1, 4));
    Settings.nSignal00Interval = INT_MAX;  // divisor past the 32-bit range: only second 0
    EXPECT_EQ(StrokeSeconds(Mar(15, 4, 0, 0)), Every(1, 1));
    Settings.nSignal00Interval = INT_MIN;  // magnitude counts
    EXPECT_EQ(StrokeSeconds(Mar(15, 4, 0, 0)), Every(1, 1));
    Settings.nSignal00Interval = -3;  // divisor -2 acts as 2
    EXPECT_EQ(StrokeSeconds(Mar(15, 2, 0, 0)), Every(2, 2));
}

TEST_F(Signal, HalfHourGivesOneStrokeAndOneFlash) {
    EXPECT_EQ(StrokeSeconds(Mar(15, 9, 30, 0), "Half.wav"), (std::vector<int>{0}));
    EXPECT_EQ(d.flashes.FlashSeconds(), (std::vector<int>{0}));
    Settings.fSignal30 = 0;
    EXPECT_TRUE(StrokeSeconds(Mar(15, 9, 30, 0)).empty());
    EXPECT_TRUE(StrokeSeconds(Mar(15, 9, 15, 0)).empty());
}

TEST_F(Signal, TheFlashIsOnTheScreenDuringTheWaitAndGoneAfter) {
    std::vector<bool> invertedWhileWaiting;
    p.clock.onSleep = [&](int ms) {
        EXPECT_EQ(ms, 500);
        invertedWhileWaiting.push_back(d.flashes.inverted);
    };
    StrokeSeconds(Mar(15, 1, 0, 0));
    ASSERT_EQ(invertedWhileWaiting, std::vector<bool>(1, true));
    EXPECT_FALSE(d.flashes.inverted);
    // The whole client area, in logical units of the face mapping.
    RecordingSurface mapped;
    SetupFaceMapping(mapped);
    const Point a = mapped.DPtoLP({0, 0}), b = mapped.DPtoLP({cxClient, cyClient});
    ASSERT_EQ(d.flashes.inversions.size(), 2u);
    for (const auto& inversion : d.flashes.inversions) EXPECT_EQ(inversion.rect, (Rect{a.x, a.y, b.x, b.y}));
    EXPECT_GT(a.y, b.y);  // y grows upward
}

TEST_F(Signal, ASignalKeepsTheFileItStartedWith) {
    p.sound.calls.clear();
    d.Start(Mar(15, 2, 59, 59));
    d.RunUntil(Mar(15, 3, 0, 1));
    std::strcpy(Settings.szSignal00File, "Other.wav");
    d.RunUntil(Mar(15, 3, 0, 6));
    for (const auto& c : SoundCalls(p.sound, Call::Play)) EXPECT_EQ(c.file, "Kaan.wav");
    EXPECT_EQ(nSignalDone, 3);
}

TEST_F(Signal, AnAlarmBoxOpenThroughTheFullHourLosesTheSignal) {
    SetAlarm(0, 7, 59, {1});
    closeAt["Zentil - Alarm(0)  07:59"] = {Mar(15, 8, 0, 5), 0};
    d.Start(Mar(15, 7, 58, 58));
    d.RunUntil(Mar(15, 8, 1, 0));
    // Nested ticks started the signal at 08:00:00 and struck at 0, 2 and 4;
    // the resumed tick decided the signal start again on 08:00:05 and ended it.
    const auto plays = SoundCalls(p.sound, Call::Play);
    ASSERT_EQ(plays.size(), 4u);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(plays[i].file, "Kaan.wav");
        EXPECT_EQ(plays[i].at, Mar(15, 8, 0, 2 * (i - 1)));
    }
    EXPECT_EQ(fSignalOn, 0);
}

TEST_F(Firing, TimerRingsSixtyOneSecondsAfterStartShowingZero) {
    nTimerShown = 0;
    std::strcpy(Settings.aTimer[0].szTimerMessage, "Tea");
    d.Start(Mar(15, 10, 0, 0), 400);
    StartTimer(0, 1);
    int remainingWhileOpen = -1, runningWhileOpen = -1, invalidationsBefore = 0;
    p.modal.whileBoxOpen = [&](const ScriptedModal::Box&) {
        remainingWhileOpen = nTimerRemain[0];
        runningWhileOpen = fTimerRunning[0];
        invalidationsBefore = d.window.invalidations;
    };
    d.RunUntil(Mar(15, 10, 1, 1), 500);  // the ringing tick is the latest working one
    bool countdownAtZero = false;
    for (const auto& c : d.lastTickCalls) countdownAtZero |= c.find("\" -0:00:00 \"") != std::string::npos;
    EXPECT_TRUE(countdownAtZero);
    d.RunFor(70);
    ASSERT_EQ(p.modal.boxes.size(), 1u);
    EXPECT_EQ(p.modal.boxes[0].caption, "Zentil - Timer(0)  1 min");
    EXPECT_EQ(p.modal.boxes[0].text, "Tea");
    EXPECT_EQ(SoundCalls(p.sound, Call::Play).at(0).at, Mar(15, 10, 1, 1));
    EXPECT_EQ(SoundCalls(p.sound, Call::Play).at(0).file, "Timer0.wav");
    EXPECT_EQ(SoundCalls(p.sound, Call::Play).at(0).mode, SoundMode::Loop);
    EXPECT_EQ(remainingWhileOpen, 0);
    EXPECT_EQ(runningWhileOpen, 0);  // cleared before the sound started
    EXPECT_EQ(d.window.invalidations, invalidationsBefore + 1);  // the date line comes back
    EXPECT_EQ(fTimerRunning[0], 0);
}

TEST_F(Firing, SecondTimerOfTheSameSecondNeedsTheFirstBoxClosedInIt) {
    struct Case {
        int closeMs;  // after the ringing second began
        bool secondRings;
    };
    for (const Case c : {Case{800, true}, Case{1200, false}}) {
        p.modal.boxes.clear();
        ResetTickState();
        d.Start(Mar(15, 10, 0, 0));
        StartTimer(1, 2);
        StartTimer(2, 2);
        closeAt["Zentil - Timer(1)  2 min"] = {Mar(15, 10, 2, 1), c.closeMs};
        d.RunFor(200);
        ASSERT_EQ(p.modal.boxes.size(), c.secondRings ? 2u : 1u) << c.closeMs;
        EXPECT_EQ(fTimerRunning[2], c.secondRings ? 0 : 1) << c.closeMs;
        if (c.secondRings) {
            EXPECT_EQ(p.modal.boxes[1].depth, 0);
        }
    }
}

TEST_F(Firing, CutOffCountsSecondsOfTheMonth) {
    // Started less than a minute before the end of a month, the sound is not
    // cut off: the count starts low again. Across an ordinary midnight it is.
    struct Case {
        std::time_t ring;
        bool cutOff;
    };
    const Case cases[] = {
        {TickDriver::At(2027, 1, 31, 23, 59, 30), false},
        {TickDriver::At(2027, 1, 30, 23, 59, 30), true},
        {TickDriver::At(2027, 2, 28, 23, 59, 30), false},  // a short month ends the same way
    };
    for (const Case& c : cases) {
        p.sound.calls.clear();
        ResetTickState();
        d.Start(c.ring - 1);
        StartTimer(0, 0);
        closeAt["Zentil - Timer(0)  0 min"] = {c.ring + 300, 0};
        d.RunFor(400);
        const auto stops = SoundCalls(p.sound, Call::Stop);
        ASSERT_FALSE(stops.empty());
        EXPECT_EQ(stops[0].at, c.cutOff ? c.ring + 61 : c.ring + 300) << c.ring;
    }
}

TEST_F(Firing, AYearOfUnansweredAlarmsStaysBoundedAndStillRings) {
    SetAlarm(0, 7, 30, {0, 1, 2, 3, 4, 5, 6}, "Daily");
    // Nobody ever closes a box: each one runs ticks to the end of the year.
    const std::time_t start = TickDriver::At(2027, 1, 1, 7, 29, 55), end = TickDriver::At(2028, 1, 1, 0, 0, 0);
    d.next = [](std::int64_t ms) {
        // Ticks around the alarm minute, then a jump to the next morning.
        const std::int64_t day = 86400000, ofDay = ms % day, from = (7 * 3600 + 29 * 60 + 55) * 1000LL;
        if (ofDay >= from && ofDay < from + 75000) return ms + TickDriver::kPeriodMs;
        return ms - ofDay + (ofDay < from ? 0 : day) + from;
    };
    int deepest = 0;
    p.modal.whileBoxOpen = [&](const ScriptedModal::Box& box) {
        deepest = std::max(deepest, box.depth);
        d.RunUntil(end);
    };
    d.Start(start);
    d.RunUntil(end);
    EXPECT_EQ(p.modal.boxes.size(), std::size_t{kMaxEventBoxes});
    EXPECT_EQ(deepest, kMaxEventBoxes - 1);
    ASSERT_EQ(p.modal.notices.size(), 365u - kMaxEventBoxes);
    for (const auto& notice : p.modal.notices) {
        EXPECT_EQ(notice.caption, "Zentil - Alarm(0)  07:30");
        EXPECT_EQ(notice.text, "Daily");
        EXPECT_EQ(notice.icon, MessageIcon::Information);
    }
    // Every day rang, and every ringing was cut off within 61 seconds.
    const auto& calls = p.sound.calls;
    int rung = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind != Call::Play) continue;
        ++rung;
        ASSERT_LT(i + 1, calls.size());
        EXPECT_EQ(calls[i + 1].kind, Call::Stop);
        EXPECT_EQ(calls[i + 1].at - calls[i].at, 61);
    }
    EXPECT_EQ(rung, 365);
    EXPECT_EQ(EventBoxesOpen(), 0);
    EXPECT_EQ(p.modal.openBoxes, 0);
}

TEST_F(Signal, AResumedTickStrikesTheNewestSecondAgain) {
    // A timer rings at 08:00:03 during a signal that strikes every second.
    // The 03 tick strikes only after its box: nested ticks strike 04 and 05,
    // and the box closed within 05, the waiting tick strikes 05 once more;
    // 03 gets no stroke of its own.
    Settings.nSignal00Interval = 0;
    d.Start(Mar(15, 7, 59, 59));
    StartTimer(0, 0);
    tTimerEnd[0] = Mar(15, 8, 0, 3);
    closeAt["Zentil - Timer(0)  0 min"] = {Mar(15, 8, 0, 5), 500};
    d.RunUntil(Mar(15, 8, 0, 7));
    EXPECT_EQ(StrokesSince(Mar(15, 8, 0, 0)), (std::vector<std::time_t>{0, 1, 2, 4, 5, 5, 6}));
    EXPECT_EQ(nSignalDone, 7);
}

TEST_F(Signal, ABoxClosedInSecondZeroOfTheHourStartsTheSignalAnew) {
    // Alarm 07:59's box closes within 08:00:00, where a nested tick already
    // started the signal and struck; the waiting tick starts it again from 0
    // strokes, so second 0 sounds twice and all eight strokes follow.
    SetAlarm(0, 7, 59, {1});
    closeAt["Zentil - Alarm(0)  07:59"] = {Mar(15, 8, 0, 0), 900};
    d.Start(Mar(15, 7, 58, 59));
    d.RunUntil(Mar(15, 8, 1, 0));
    EXPECT_EQ(StrokesSince(Mar(15, 8, 0, 0)), (std::vector<std::time_t>{0, 0, 2, 4, 6, 8, 10, 12, 14}));
}
