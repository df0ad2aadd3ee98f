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
    // Cut off with the box still open; its closing has nothing left to stop.
    EXPECT_EQ(SoundsSince(Mar(15, 7, 30, 0)), (std::vector<std::string>{"+0 loop Alarm0.wav", "+61 stop"}));
    EXPECT_EQ(EventBoxesOpen(), 0);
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

TEST_F(Firing, AlarmsOfOneMinuteAllRingInOrderHoweverLongTheBoxesStay) {
    // Alarm 1 rings at the next working tick, one second after alarm 0: under
    // alarm 0's box while that is open, on its own once it has closed.
    struct Case {
        std::time_t closeFirst;
        int closeMs;
        int secondDepth;  // boxes open around alarm 1's
    };
    const Case cases[] = {
        {Mar(15, 7, 30, 0), 0, 0},
        {Mar(15, 7, 30, 0), 900, 0},
        {Mar(15, 7, 30, 1), 200, 1},
        {Mar(15, 7, 32, 0), 0, 1},  // left open two minutes
    };
    SetAlarm(0, 7, 30, {1});
    SetAlarm(1, 7, 30, {1});
    for (const Case& c : cases) {
        p.modal.boxes.clear();
        p.sound.calls.clear();
        ResetTickState();
        closeAt["Zentil - Alarm(0)  07:30"] = {c.closeFirst, c.closeMs};
        d.Start(Mar(15, 7, 29, 59));
        d.RunFor(200);
        const std::string at = std::to_string(c.closeFirst - Mar(15, 7, 30, 0)) + "." + std::to_string(c.closeMs);
        ASSERT_EQ(Captions(), (std::vector<std::string>{"Zentil - Alarm(0)  07:30", "Zentil - Alarm(1)  07:30"})) << at;
        EXPECT_EQ(p.modal.boxes[1].depth, c.secondDepth) << at;
        // Alarm 0's sound comes back after alarm 1's box if its own is still open.
        const auto plays = SoundCalls(p.sound, Call::Play);
        ASSERT_EQ(plays.size(), c.secondDepth == 1 ? 3u : 2u) << at;
        EXPECT_EQ(plays[1].file, "Alarm1.wav") << at;
        EXPECT_EQ(plays[1].at, Mar(15, 7, 30, 1)) << at;
        EXPECT_EQ(nAlarmShown, 1) << at;
    }
}

TEST_F(Firing, TenAlarmsOfOneMinuteRingOneASecondInAlarmOrder) {
    // Each box is closed three seconds after it appeared, so several are
    // open at once and close under newer ones; each alarm's sound starts
    // with its box and is heard until the next one's.
    std::vector<std::string> captions, sounds;
    for (int i = 0; i < 10; ++i) {
        SetAlarm(i, 7, 0, {0, 1, 2, 3, 4, 5, 6});
        char caption[64];
        std::snprintf(caption, sizeof caption, "Zentil - Alarm(%d)  07:00", i);
        captions.push_back(caption);
        closeAt[caption] = {Mar(15, 7, 0, 3 + i), 500};
        sounds.push_back("+" + std::to_string(i) + " loop Alarm" + std::to_string(i) + ".wav");
    }
    sounds.push_back("+12 stop");  // the newest box, the last one open
    d.Start(Mar(15, 6, 59, 58));
    d.RunUntil(Mar(15, 7, 1, 30));
    EXPECT_EQ(Captions(), captions);
    EXPECT_EQ(SoundsSince(Mar(15, 7, 0, 0)), sounds);
    EXPECT_EQ(EventBoxesOpen(), 0);
    EXPECT_EQ(p.modal.openBoxes, 0);
    EXPECT_EQ(nAlarmShown, 9);
}

TEST_F(Firing, AnAlarmOfTheNextMinuteRingsOnceUnderAnOpenBox) {
    // Alarm 0's box stays open into 07:31, where alarm 1 rings under it;
    // however the two are closed, alarm 1 rings once.
    struct Case {
        const char* what;
        std::pair<std::time_t, int> closeFirst, closeSecond;
    };
    const Case cases[] = {
        {"both closed within second 0 of 07:31", {Mar(15, 7, 31, 0), 900}, {Mar(15, 7, 31, 0), 700}},
        {"the older closed first", {Mar(15, 7, 31, 0), 500}, {Mar(15, 7, 31, 30), 0}},
        {"the newer closed first", {Mar(15, 7, 31, 40), 0}, {Mar(15, 7, 31, 10), 0}},
    };
    SetAlarm(0, 7, 30, {1});
    SetAlarm(1, 7, 31, {1});
    for (const Case& c : cases) {
        p.modal.boxes.clear();
        ResetTickState();
        closeAt["Zentil - Alarm(0)  07:30"] = c.closeFirst;
        closeAt["Zentil - Alarm(1)  07:31"] = c.closeSecond;
        d.Start(Mar(15, 7, 29, 59));
        d.RunFor(180);
        ASSERT_EQ(Captions(), (std::vector<std::string>{"Zentil - Alarm(0)  07:30", "Zentil - Alarm(1)  07:31"}))
            << c.what;
        EXPECT_EQ(p.modal.boxes[1].depth, 1) << c.what;
        EXPECT_EQ(nAlarmShown, 1) << c.what;
        EXPECT_EQ(EventBoxesOpen(), 0) << c.what;
    }
}

TEST_F(Firing, AnAlarmSwitchedOnWithinItsMinuteWaitsForTheNextDay) {
    d.Start(Mar(15, 7, 29, 58));
    d.RunUntil(Mar(15, 7, 30, 10));
    SetAlarm(0, 7, 30, {1, 2});
    d.RunUntil(Mar(15, 7, 32, 0));
    EXPECT_TRUE(p.modal.boxes.empty());
    d.Start(Mar(16, 7, 29, 58));
    d.RunUntil(Mar(16, 7, 30, 10));
    EXPECT_EQ(Captions(), std::vector<std::string>{"Zentil - Alarm(0)  07:30"});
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

TEST_F(Signal, AnAlarmBoxOpenThroughTheFullHourNeitherLosesNorCutsTheStrokes) {
    // Alarm 07:59 rings until the signal's first stroke replaces it; however
    // its box is closed, the eight strokes of 08:00 sound whole, once each,
    // and the alarm's sound does not come back after them: its minute is over.
    struct Case {
        std::time_t close;
        int ms;
    };
    const Case cases[] = {
        {Mar(15, 8, 0, 0), 900},  // within second 0, after the first stroke
        {Mar(15, 8, 0, 5), 0},    // between two strokes
        {Mar(15, 8, 1, 30), 0},   // after all of them
    };
    std::vector<std::string> sounds{"+0 loop Alarm0.wav"};
    for (int stroke = 0; stroke < 8; ++stroke) sounds.push_back("+" + std::to_string(60 + 2 * stroke) + " once Kaan.wav");
    SetAlarm(0, 7, 59, {1});
    for (const Case& c : cases) {
        p.sound.calls.clear();
        ResetTickState();
        closeAt["Zentil - Alarm(0)  07:59"] = {c.close, c.ms};
        d.Start(Mar(15, 7, 58, 58));
        d.RunUntil(Mar(15, 8, 2, 0));
        EXPECT_EQ(SoundsSince(Mar(15, 7, 59, 0)), sounds) << c.close - Mar(15, 8, 0, 0);
        EXPECT_EQ(nSignalDone, 8);
    }
}

TEST_F(Signal, AnEventRingingWhileTheSignalStrikesIsHeardAfterTheLastStroke) {
    // Its box shows at once; its sound starts when the latest stroke has had
    // its two seconds, and from then its minute of sound counts.
    struct Case {
        const char* what;
        int interval;
        std::time_t timerEnd, close;
        std::vector<std::string> sounds;  // from 08:00:00
    };
    const Case cases[] = {
        {"a timer at :03 of a stroke every second", 0, Mar(15, 8, 0, 3), Mar(15, 8, 0, 20),
         {"+0 once Kaan.wav", "+1 once Kaan.wav", "+2 once Kaan.wav", "+3 once Kaan.wav", "+4 once Kaan.wav",
          "+5 once Kaan.wav", "+6 once Kaan.wav", "+7 once Kaan.wav", "+9 loop Timer0.wav", "+20 stop"}},
        {"a timer at :00 with the first stroke, left open", 5, Mar(15, 8, 0, 0), Mar(15, 8, 3, 0),
         {"+0 once Kaan.wav", "+6 once Kaan.wav", "+12 once Kaan.wav", "+18 once Kaan.wav", "+24 once Kaan.wav",
          "+30 once Kaan.wav", "+36 once Kaan.wav", "+42 once Kaan.wav", "+44 loop Timer0.wav", "+105 stop"}},
        {"closed before the last stroke: never heard", 1, Mar(15, 8, 0, 1), Mar(15, 8, 0, 5),
         {"+0 once Kaan.wav", "+2 once Kaan.wav", "+4 once Kaan.wav", "+6 once Kaan.wav", "+8 once Kaan.wav",
          "+10 once Kaan.wav", "+12 once Kaan.wav", "+14 once Kaan.wav"}},
    };
    for (const Case& c : cases) {
        p.sound.calls.clear();
        p.modal.boxes.clear();
        ResetTickState();
        Settings.nSignal00Interval = c.interval;
        d.Start(Mar(15, 7, 59, 59));
        StartTimer(0, 0);
        tTimerEnd[0] = c.timerEnd;
        closeAt["Zentil - Timer(0)  0 min"] = {c.close, 0};
        d.RunUntil(Mar(15, 8, 4, 0));
        EXPECT_EQ(Captions(), std::vector<std::string>{"Zentil - Timer(0)  0 min"}) << c.what;
        EXPECT_EQ(SoundsSince(Mar(15, 8, 0, 0)), c.sounds) << c.what;
    }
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

TEST_F(Firing, TimersEndingTogetherAllRingOneASecondAndNoneRunsBelowZero) {
    struct Case {
        const char* what;
        std::vector<int> startedAt;  // ms after 10:00:00 at which timer i is started for one minute
        int closeFirstMs;            // timer 0's box, after its end's second began
        std::vector<std::time_t> rings;  // seconds after 10:01:01 at which timer i rings
    };
    const Case cases[] = {
        {"five in one second, the first box closed within it", {100, 200, 300, 400, 500}, 800, {0, 1, 2, 3, 4}},
        {"five in one second, the first box closed after 5 s", {100, 200, 300, 400, 500}, 5000, {0, 1, 2, 3, 4}},
        {"two a second apart, the first box open across both", {100, 1100}, 5000, {0, 1}},
        {"two a second apart, the first box closed at once", {100, 1100}, 0, {0, 1}},
    };
    for (const Case& c : cases) {
        p.modal.boxes.clear();
        p.sound.calls.clear();
        ResetTickState();
        d.Start(Mar(15, 10, 0, 0));
        std::vector<std::string> captions;
        for (std::size_t i = 0; i < c.startedAt.size(); ++i) {
            d.RunUntil(Mar(15, 10, 0, 0), c.startedAt[i]);
            StartTimer(static_cast<int>(i), 1);
            captions.push_back("Zentil - Timer(" + std::to_string(i) + ")  1 min");
        }
        closeAt["Zentil - Timer(0)  1 min"] = {Mar(15, 10, 1, 1) + c.closeFirstMs / 1000, c.closeFirstMs % 1000};
        d.RunUntil(Mar(15, 10, 3, 0));
        EXPECT_EQ(Captions(), captions) << c.what;
        // Where timer 0's box stays open, its sound comes back between the others.
        std::map<std::string, std::time_t> firstPlay;
        for (const auto& play : SoundCalls(p.sound, Call::Play)) firstPlay.emplace(play.file, play.at);
        ASSERT_EQ(firstPlay.size(), c.rings.size()) << c.what;
        for (std::size_t i = 0; i < c.rings.size(); ++i) {
            EXPECT_EQ(firstPlay["Timer" + std::to_string(i) + ".wav"], Mar(15, 10, 1, 1) + c.rings[i]) << c.what;
            EXPECT_EQ(fTimerRunning[i], 0) << c.what;
            EXPECT_EQ(nTimerRemain[i], 0) << c.what;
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
