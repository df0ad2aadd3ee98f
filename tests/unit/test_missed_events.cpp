// Alarms and timers whose second gets no tick (the thread was held up, the
// machine slept, the clock was set forward) ring late, once, at the first
// working tick after it; the daylight-saving changes of real zones.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "config/settings.h"
#include "events/tick.h"
#include "events/tick_state.h"
#include "support/event_test.h"
#include "support/tick_driver.h"

namespace {
using Call = ScriptedSound::Call;
using Ring = std::pair<std::string, std::time_t>;  // box caption, instant its sound started

// 2027-03-15 is a Monday.
std::time_t Mar(int day, int hour, int minute, int second) { return TickDriver::At(2027, 3, day, hour, minute, second); }

// A stretch of virtual time: ticks every 165 ms up to the instant, or a jump
// there without any tick (the thread held up, the clock set).
struct Step {
    enum Kind { Run, Jump } kind;
    std::time_t at;
    // Milliseconds into the second of `at`, which lets a case place a tick late within a second,
    // such as 07:30:00.700, and still expect a ring stamped 07:30:00.
    int ms = 0;
};
Step RunTo(std::time_t at, int ms = 0) { return {Step::Run, at, ms}; }
Step JumpTo(std::time_t at, int ms = 0) { return {Step::Jump, at, ms}; }

// One alarm as the case tables write it. Weekdays count from 0 for Sunday, so {1} matches Monday
// 2027-03-15 and {0} matches Sunday 2027-03-28. `on` is an int and not a bool because one case
// stores 2 in it, a value that must leave the alarm silent.
struct Alarm {
    int index, hour, minute;
    std::vector<int> weekdays;
    int on = 1;
};
const std::vector<int> kEveryDay{0, 1, 2, 3, 4, 5, 6};

struct Missed : EventTest {
    // Starts at `start` (start-up's sample and first paint), walks the steps,
    // and gives each box with the instant its sound started.
    std::vector<Ring> Walk(std::time_t start, int startMs, const std::vector<Step>& steps) {
        d.Start(start, startMs);
        for (const Step& s : steps) {
            if (s.kind == Step::Run)
                d.RunUntil(s.at, s.ms);
            else
                d.JumpTo(s.at, s.ms);
        }
        std::vector<Ring> rings;
        // Boxes and sounds are recorded separately and joined here by position: the first box gets
        // the first Play, and so on. A box without a Play of its own gets the instant -1, which
        // matches no expected ring, so the comparison fails instead of reading past the end of
        // `plays`.
        const auto plays = SoundCalls(p.sound, Call::Play);
        for (std::size_t i = 0; i < p.modal.boxes.size(); ++i)
            rings.emplace_back(p.modal.boxes[i].caption, i < plays.size() ? plays[i].at : -1);
        return rings;
    }
    void SetAlarms(const std::vector<Alarm>& alarms) {
        // Every slot is emptied first, so a table row with one alarm doesn't inherit those of the
        // row before it.
        for (int i = 0; i < 10; ++i) Settings.aAlarm[i] = AlarmSlot{};
        for (const Alarm& a : alarms) {
            AlarmSlot& slot = Settings.aAlarm[a.index];
            slot = AlarmSlot{};
            // An empty weekday list leaves all days unticked, which is how a case describes an
            // alarm that is switched on but has no day to ring.
            for (int w : a.weekdays) AlarmWeekday(slot, w) = 1;
            slot.fAlarm = a.on;
            // Hour and minute are stored without a range check. The silent case depends on it to
            // put 24:00, 7:60 and negative values into the settings.
            slot.nAlarmHour = a.hour;
            slot.nAlarmMin = a.minute;
            std::snprintf(slot.szAlarmFile, sizeof slot.szAlarmFile, "Alarm%d.wav", a.index);
        }
    }
    // Tests that loop over cases share one fixture object, so what the previous case recorded and
    // the tick state it left have to go before the next one starts. The settings are not touched
    // here: alarms are replaced by SetAlarms.
    void Clear() {
        p.modal.boxes.clear();
        p.sound.calls.clear();
        ResetTickState();
    }
};

// One row of the table: the alarms set, where virtual time starts, the steps through it, and the
// rings expected in the order their boxes open. `what` is printed when the row fails.
struct Sequence {
    const char* what;
    std::vector<Alarm> alarms;
    std::time_t start;
    int startMs;
    std::vector<Step> steps;
    std::vector<Ring> rings;
};
}  // namespace

// Missed alarms ring in the order of their latest missed occurrence, one a second. In the two-day
// gap from Monday 07:29:50 to Wednesday 07:31:00, the daily 07:30 was last due on Wednesday, so
// Tuesday's 12:00 goes first at 07:31:00 and 07:30 follows at 07:31:01. In the fifty-year case the
// second ring is no repeat: the jump lands at 07:29:58, and 07:30:00 is then reached on time.
TEST_F(Missed, AnAlarmWhoseSecondZeroGetsNoTickRingsOnceAtTheNextTick) {
    const Alarm monday0730{0, 7, 30, {1}};
    const Sequence cases[] = {
        {":58 then :03 of the next minute", {monday0730}, Mar(15, 7, 29, 50), 0,
         {RunTo(Mar(15, 7, 29, 58), 900), JumpTo(Mar(15, 7, 30, 3), 100), RunTo(Mar(15, 7, 31, 10))},
         {{"Zentil - Alarm(0)  07:30", Mar(15, 7, 30, 3)}}},
        {":59 then :00, late in the second: on time", {monday0730}, Mar(15, 7, 29, 50), 0,
         {RunTo(Mar(15, 7, 29, 59), 100), JumpTo(Mar(15, 7, 30, 0), 700), RunTo(Mar(15, 7, 31, 10))},
         {{"Zentil - Alarm(0)  07:30", Mar(15, 7, 30, 0)}}},
        {"start-up's sample at :59, the first tick at :01", {monday0730}, Mar(15, 7, 29, 59), 900,
         {JumpTo(Mar(15, 7, 30, 1), 50), RunTo(Mar(15, 7, 31, 10))},
         {{"Zentil - Alarm(0)  07:30", Mar(15, 7, 30, 1)}}},
        {"over midnight: the weekday of the alarm's minute counts, not the tick's",
         {{0, 23, 59, {1}}, {1, 23, 59, {2}}, {2, 0, 0, {2}}, {3, 0, 0, {1}}}, Mar(15, 23, 58, 50), 0,
         {RunTo(Mar(15, 23, 58, 58)), JumpTo(Mar(16, 0, 0, 2), 100), RunTo(Mar(16, 0, 0, 10))},
         {{"Zentil - Alarm(0)  23:59", Mar(16, 0, 0, 2)}, {"Zentil - Alarm(2)  00:00", Mar(16, 0, 0, 3)}}},
        {"two alarms in one gap ring in time order, one a second", {{0, 7, 31, {1}}, {1, 7, 30, {1}}, {2, 7, 32, {1}}},
         Mar(15, 7, 29, 50), 0, {JumpTo(Mar(15, 7, 31, 20), 300), RunTo(Mar(15, 7, 33, 0))},
         {{"Zentil - Alarm(1)  07:30", Mar(15, 7, 31, 20)},
          {"Zentil - Alarm(0)  07:31", Mar(15, 7, 31, 21)},
          {"Zentil - Alarm(2)  07:32", Mar(15, 7, 32, 0)}}},
        {"a stall across alarm 3 of 07:00 and alarm 1 of 07:01: 07:00 first", {{1, 7, 1, {1}}, {3, 7, 0, {1}}},
         Mar(15, 6, 59, 50), 0, {RunTo(Mar(15, 6, 59, 55)), JumpTo(Mar(15, 7, 1, 30), 500), RunTo(Mar(15, 7, 2, 0))},
         {{"Zentil - Alarm(3)  07:00", Mar(15, 7, 1, 30)}, {"Zentil - Alarm(1)  07:01", Mar(15, 7, 1, 31)}}},
        {"a gap of two days rings each alarm once", {{0, 7, 30, kEveryDay}, {1, 12, 0, {2}}}, Mar(15, 7, 29, 50), 0,
         {JumpTo(Mar(17, 7, 31, 0), 200), RunTo(Mar(17, 7, 33, 0))},
         {{"Zentil - Alarm(1)  12:00", Mar(17, 7, 31, 0)}, {"Zentil - Alarm(0)  07:30", Mar(17, 7, 31, 1)}}},
        {"a week's gap ending before that day's alarm time rings the occurrence a week back once",
         {{0, 8, 15, {1}}}, Mar(15, 7, 59, 50), 0,
         {RunTo(Mar(15, 8, 0, 0)), JumpTo(Mar(22, 8, 10, 0), 200), RunTo(Mar(22, 8, 11, 0))},
         {{"Zentil - Alarm(0)  08:15", Mar(22, 8, 10, 0)}}},
        {"a gap of two days ending on the alarm's second 0 rings it once", {{0, 7, 30, kEveryDay}},
         Mar(15, 7, 29, 50), 0, {JumpTo(Mar(17, 7, 30, 0), 200), RunTo(Mar(17, 7, 31, 0))},
         {{"Zentil - Alarm(0)  07:30", Mar(17, 7, 30, 0)}}},
        {"fifty years forward ring once and go on", {{0, 7, 30, kEveryDay}}, Mar(15, 7, 29, 50), 0,
         {JumpTo(TickDriver::At(2077, 6, 1, 7, 29, 58), 200), RunTo(TickDriver::At(2077, 6, 1, 7, 30, 5))},
         {{"Zentil - Alarm(0)  07:30", TickDriver::At(2077, 6, 1, 7, 29, 58)},
          {"Zentil - Alarm(0)  07:30", TickDriver::At(2077, 6, 1, 7, 30, 0)}}},
        {"started within the alarm's minute: silent", {monday0730}, Mar(15, 7, 30, 1), 0, {RunTo(Mar(15, 7, 31, 10))},
         {}},
        {"started in the alarm's second 0: silent (no tick sees it begin)", {monday0730}, Mar(15, 7, 30, 0), 300,
         {RunTo(Mar(15, 7, 31, 10))}, {}},
        {"set back within the minute: no second ring", {monday0730}, Mar(15, 7, 29, 58), 0,
         {RunTo(Mar(15, 7, 30, 20)), JumpTo(Mar(15, 7, 30, 5), 100), RunTo(Mar(15, 7, 31, 10))},
         {{"Zentil - Alarm(0)  07:30", Mar(15, 7, 30, 0)}}},
        {"set back from a later minute into this one: no second ring", {monday0730}, Mar(15, 7, 29, 58), 0,
         {RunTo(Mar(15, 7, 35, 0)), JumpTo(Mar(15, 7, 30, 30), 100), RunTo(Mar(15, 7, 31, 10))},
         {{"Zentil - Alarm(0)  07:30", Mar(15, 7, 30, 0)}}},
        {"set back before second 0 and passing it again: a second ring", {monday0730}, Mar(15, 7, 29, 58), 0,
         {RunTo(Mar(15, 7, 30, 20)), JumpTo(Mar(15, 7, 29, 55), 100), RunTo(Mar(15, 7, 30, 10))},
         {{"Zentil - Alarm(0)  07:30", Mar(15, 7, 30, 0)}, {"Zentil - Alarm(0)  07:30", Mar(15, 7, 30, 0)}}},
        {"switched off, weekday not ticked, no such time: silent over a week's gap",
         {{0, 7, 30, kEveryDay, 0}, {1, 7, 30, {}}, {2, 24, 0, kEveryDay}, {3, 7, 60, kEveryDay},
          {4, -1, 30, kEveryDay}, {5, 7, -1, kEveryDay}, {6, 7, 30, kEveryDay, 2}},
         Mar(15, 7, 29, 50), 0, {JumpTo(Mar(23, 8, 0, 0), 200), RunTo(Mar(23, 8, 1, 0))}, {}},
    };
    for (const Sequence& c : cases) {
        Clear();
        SetAlarms(c.alarms);
        // EXPECT and not ASSERT, so a failing row still lets the later rows run.
        EXPECT_EQ(Walk(c.start, c.startMs, c.steps), c.rings) << c.what;
    }
}

TEST_F(Missed, ALateAlarmRingsExactlyAsOnTime) {
    SetAlarm(3, 7, 5, {1}, "Up");
    // Any value other than 3 would do: the check further down then proves that the late ring wrote
    // the alarm's index here.
    nAlarmShown = 8;
    // The key has to equal the box caption exactly, including the two spaces before the time.
    // Closing at 07:05:20 gives the Stop call an instant of its own, apart from the late start at
    // 07:05:04.
    closeAt["Zentil - Alarm(3)  07:05"] = {Mar(15, 7, 5, 20), 0};
    d.Start(Mar(15, 7, 4, 58));
    d.JumpTo(Mar(15, 7, 5, 4), 400);
    d.RunUntil(Mar(15, 7, 5, 30));
    ASSERT_EQ(p.modal.boxes.size(), 1u);
    EXPECT_EQ(p.modal.boxes[0].text, "Up");
    EXPECT_EQ(p.modal.boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(nAlarmShown, 3);
    // Exactly one Play and one Stop: a second ring for the same missed minute would show up here
    // as extra calls.
    ASSERT_EQ(p.sound.calls.size(), 2u);
    EXPECT_EQ(p.sound.calls[0].file, "Alarm3.wav");
    EXPECT_EQ(p.sound.calls[0].mode, SoundMode::Loop);
    EXPECT_EQ(p.sound.calls[0].at, Mar(15, 7, 5, 4));
    EXPECT_EQ(p.sound.calls[1].kind, Call::Stop);  // the box closed
    EXPECT_EQ(p.sound.calls[1].at, Mar(15, 7, 5, 20));
}

TEST_F(Missed, BoxesOfMissedAlarmsNestCoveringEachSecondOnce) {
    // Alarms 0 and 1, missed in one gap, ring late at 07:30:03 and :04;
    // alarm 0's box stays open past 07:31:00, where a nested tick rings
    // alarm 2 on time. Nothing rings twice.
    SetAlarm(0, 7, 30, {1});
    SetAlarm(1, 7, 30, {1});
    SetAlarm(2, 7, 31, {1});
    // Open from 07:30:03 to 07:31:05, so both the second missed alarm and the punctual 07:31 one
    // have to ring from ticks that run while this box is still up.
    closeAt["Zentil - Alarm(0)  07:30"] = {Mar(15, 7, 31, 5), 0};
    d.Start(Mar(15, 7, 29, 58));
    d.JumpTo(Mar(15, 7, 30, 3), 100);
    d.RunUntil(Mar(15, 7, 33, 0));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Zentil - Alarm(0)  07:30", "Zentil - Alarm(1)  07:30",
                                                    "Zentil - Alarm(2)  07:31"}));
    // Both later boxes open inside alarm 0's box. Alarm 2's has the same depth as alarm 1's, so it
    // is not nested in that one as well.
    EXPECT_EQ(p.modal.boxes[1].depth, 1);
    EXPECT_EQ(p.modal.boxes[2].depth, 1);
    const auto plays = SoundCalls(p.sound, Call::Play);
    // Has to be an ASSERT, because the next line indexes into `plays`.
    ASSERT_GE(plays.size(), 3u);
    EXPECT_EQ(plays[1].at, Mar(15, 7, 30, 4));
}

// Unlike alarms, the hour and half-hour signals are dropped when their second gets no tick. The
// two jumps skip 08:00:00 and 08:30:00, landing two seconds and one second late, and neither a
// sound nor a flash may follow.
TEST_F(Missed, TimeSignalsAreNotStruckLate) {
    Settings.fSignal00 = 1;
    Settings.fSignal30 = 1;
    std::strcpy(Settings.szSignal00File, "Kaan.wav");
    d.Start(Mar(15, 7, 59, 58));
    d.JumpTo(Mar(15, 8, 0, 2), 100);
    d.RunUntil(Mar(15, 8, 29, 59));
    d.JumpTo(Mar(15, 8, 30, 1), 100);
    d.RunUntil(Mar(15, 8, 30, 10));
    EXPECT_TRUE(SoundCalls(p.sound, Call::Play).empty());
    EXPECT_TRUE(d.flashes.inversions.empty());
}

TEST_F(Missed, ATimerWhoseZeroGetsNoTickRunsOutAtTheNextTick) {
    struct Case {
        const char* what;
        std::time_t jumpFrom, jumpTo;  // the last tick before the gap, the first after it
    };
    const Case cases[] = {
        {"the thread held up over the zero", Mar(15, 10, 1, 0), Mar(15, 10, 1, 2)},
        {"the clock set an hour forward", Mar(15, 10, 0, 30), Mar(15, 11, 0, 30)},
    };
    for (const Case& c : cases) {
        Clear();
        nTimerShown = 3;
        d.Start(Mar(15, 10, 0, 0), 400);
        StartTimer(3, 1);  // runs out at 10:01:01
        // Starts at a value that differs from the expected 0, so the check also fails if no box
        // ever opens.
        int remainingWhileOpen = 99;
        // The count is read while the box is open, since that is the moment at which it has to
        // stand at zero.
        p.modal.whileBoxOpen = [&](const ScriptedModal::Box&) { remainingWhileOpen = nTimerRemain[3]; };
        d.RunUntil(c.jumpFrom, 900);
        d.JumpTo(c.jumpTo, 100);
        // A single tick, so that the calls examined next are those of the tick that finds the
        // timer run out, before RunFor adds more.
        d.Tick();
        bool countdownAtZero = false;
        // The countdown has to be painted as zero and not as the time overshot. In the second case
        // the clock lands on 11:00:30, which is 59 minutes 29 seconds past the end at 10:01:01,
        // yet the text must still read -0:00:00.
        for (const auto& call : d.lastTickCalls) countdownAtZero |= call.find("\" -0:00:00 \"") != std::string::npos;
        EXPECT_TRUE(countdownAtZero) << c.what;
        d.RunFor(10);
        ASSERT_EQ(Captions(), std::vector<std::string>{"Zentil - Timer(3)  1 min"}) << c.what;
        EXPECT_EQ(SoundCalls(p.sound, Call::Play).at(0).at, c.jumpTo) << c.what;
        EXPECT_EQ(remainingWhileOpen, 0) << c.what;
        EXPECT_EQ(fTimerRunning[3], 0) << c.what;
    }
}

TEST_F(Missed, TimersStartedPastTheirEndOrSetBackStillDoNotRing) {
    d.Start(Mar(15, 10, 0, 0), 400);
    StartTimer(0, -1);  // its end lay before START: its count never passes zero
    StartTimer(1, 2);
    d.RunUntil(Mar(15, 10, 1, 0));
    EXPECT_EQ(nTimerRemain[0], -118);
    d.JumpTo(Mar(15, 9, 0, 0), 100);  // set back: the counts grow
    d.RunFor(5);
    EXPECT_TRUE(p.modal.boxes.empty());
    // A timer that started past its end goes on running with a negative count. Being below zero is
    // not enough to ring; the count has to reach zero from above.
    EXPECT_EQ(fTimerRunning[0], 1);
    // Over an hour left on a two-minute timer: the end stays at its instant while the clock went
    // back, so the count grew.
    EXPECT_EQ(nTimerRemain[1], 3717);
}

namespace {
// Runs the tests of one zone, and puts the driver's UTC back afterwards.
struct InZone : Missed {
    // Changes the zone of the whole process. tzset makes the C library take up the new TZ value,
    // so this has to run before Start takes its first sample.
    void Zone(const char* tz) {
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    // googletest calls this after a failed ASSERT too, so a zone doesn't leak into the tests that
    // run later in the same process.
    void TearDown() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
};
// Instants in the zone tests are given in UTC, while alarm times are readings of the zone's own
// clock. One test calls this after switching to Berlin, so it relies on TickDriver::At taking its
// arguments as UTC whatever TZ says.
std::time_t Utc(int year, int month, int day, int hour, int minute, int second) {
    return TickDriver::At(year, month, day, hour, minute, second);
}
}  // namespace

TEST_F(InZone, DaylightSavingChangesRingEachAlarmOnceOnItsDate) {
    struct Case {
        const char* zone;
        const char* what;
        std::vector<Alarm> alarms;
        std::time_t from, to;  // ticking all along
        // Skipped times all fall due at the instant of the change, and alarms due at the same
        // instant ring in index order. That is why New York expects alarm 0 at 02:30 before alarm
        // 1 at 02:00.
        std::vector<Ring> rings;
    };
    const Case cases[] = {
        // Berlin: 02:00 CET becomes 03:00 CEST on 2027-03-28 (01:00 UTC).
        {"Europe/Berlin", "a skipped 02:30 rings at the first tick after the change, with 03:00",
         {{0, 2, 30, {0}}, {1, 3, 0, {0}}, {2, 2, 30, {1}}}, Utc(2027, 3, 28, 0, 59, 50), Utc(2027, 3, 29, 0, 31, 0),
         {{"Zentil - Alarm(0)  02:30", Utc(2027, 3, 28, 1, 0, 0)},
          {"Zentil - Alarm(1)  03:00", Utc(2027, 3, 28, 1, 0, 1)},
          {"Zentil - Alarm(2)  02:30", Utc(2027, 3, 29, 0, 30, 0)}}},
        // 03:00 CEST becomes 02:00 CET on 2027-10-31 (01:00 UTC): 02:30 reads twice.
        {"Europe/Berlin", "a repeated 02:30 rings at its first reading only",
         {{0, 2, 30, {0}}, {1, 2, 0, {0}}}, Utc(2027, 10, 30, 23, 59, 50), Utc(2027, 10, 31, 1, 31, 0),
         {{"Zentil - Alarm(1)  02:00", Utc(2027, 10, 31, 0, 0, 0)},
          {"Zentil - Alarm(0)  02:30", Utc(2027, 10, 31, 0, 30, 0)}}},
        // New York: 02:00 EST becomes 03:00 EDT on 2027-03-14 (07:00 UTC).
        {"America/New_York", "skipped 02:30 and 02:00 ring at the first tick after the change",
         {{0, 2, 30, {0}}, {1, 2, 0, {0}}}, Utc(2027, 3, 14, 6, 59, 50), Utc(2027, 3, 14, 7, 31, 0),
         {{"Zentil - Alarm(0)  02:30", Utc(2027, 3, 14, 7, 0, 0)},
          {"Zentil - Alarm(1)  02:00", Utc(2027, 3, 14, 7, 0, 1)}}},
        // 02:00 EDT becomes 01:00 EST on 2027-11-07 (06:00 UTC): 01:30 reads twice, 02:30 once.
        {"America/New_York", "a repeated 01:30 rings once; 02:30 rings as any day",
         {{0, 1, 30, {0}}, {1, 2, 30, {0}}}, Utc(2027, 11, 7, 5, 29, 50), Utc(2027, 11, 7, 7, 31, 0),
         {{"Zentil - Alarm(0)  01:30", Utc(2027, 11, 7, 5, 30, 0)},
          {"Zentil - Alarm(1)  02:30", Utc(2027, 11, 7, 7, 30, 0)}}},
    };
    for (const Case& c : cases) {
        Clear();
        Zone(c.zone);
        SetAlarms(c.alarms);
        // Ticks around every minute's start; quiet stretches between them.
        d.next = [](std::int64_t ms) {
            // Zone offsets here are whole minutes, so the remainder of the UTC milliseconds is
            // also the position within the local minute. Ticks run from :58 to about :02, which
            // covers second 0 and the second after it, where a second alarm due at once rings.
            // From 2040 ms into a minute, for example, the next tick is at 58000. The longest case
            // spans over 23 hours, which full ticking would make slow.
            const std::int64_t ofMinute = ms % 60000;
            if (ofMinute < 2000 || ofMinute >= 58000) return ms + TickDriver::kPeriodMs;
            return ms - ofMinute + 58000;
        };
        EXPECT_EQ(Walk(c.from, 0, {RunTo(c.to)}), c.rings) << c.zone << ": " << c.what;
    }
}

TEST_F(InZone, AGapOverAChangeRingsWhatItSkippedOnce) {
    Zone("Europe/Berlin");
    SetAlarms({{0, 2, 30, {0}}, {1, 3, 0, {0}}});
    // The two instants at which Berlin's clock changes. The offsets below are real seconds from
    // them: autumn - 1800 is 02:30:00 CEST and autumn + 1800 is 02:30:00 CET, an hour later.
    const std::time_t spring = Utc(2027, 3, 28, 1, 0, 0), autumn = Utc(2027, 10, 31, 1, 0, 0);
    // Held up from 01:59:30 CET to 03:00:30 CEST: the skipped 02:30 and 03:00 ring at once.
    EXPECT_EQ(Walk(spring - 31, 0, {RunTo(spring - 29), JumpTo(spring + 30, 100), RunTo(spring + 40)}),
              (std::vector<Ring>{{"Zentil - Alarm(0)  02:30", spring + 30}, {"Zentil - Alarm(1)  03:00", spring + 31}}));
    // Rung at 02:30 CEST; later held up from 02:29:50 CET to 02:30:10 CET: no second ring.
    Clear();
    // Starts at 02:29:30 CEST, rings at 02:30:00, and ticks on to 02:30:10. The first jump lands
    // on 02:29:50 CET, so the second one passes a 02:30 that the clock has already shown once that
    // night.
    EXPECT_EQ(Walk(autumn - 1830, 0,
                   {RunTo(autumn - 1790), JumpTo(autumn + 1790), RunTo(autumn + 1791), JumpTo(autumn + 1810, 100),
                    RunTo(autumn + 1840)}),
              (std::vector<Ring>{{"Zentil - Alarm(0)  02:30", autumn - 1800}}));
    // Held up for exactly the hour that repeats, 02:40:10 CEST to 02:40:10 CET:
    // the clock reads the same, but 02:50 CEST passed meanwhile.
    Clear();
    SetAlarms({{0, 2, 30, {0}}, {1, 2, 50, {0}}});
    // The jump goes from just before autumn - 1189 to autumn + 2410. It passes 02:50 CEST at
    // autumn - 600, which rings late. It also passes the second 02:30 at autumn + 1800, which
    // stays silent as a repeated reading. The walk ends before 02:50 comes round again in CET.
    EXPECT_EQ(Walk(autumn - 1200, 0, {RunTo(autumn - 1189), JumpTo(autumn + 2410, 100), RunTo(autumn + 2420)}),
              (std::vector<Ring>{{"Zentil - Alarm(1)  02:50", autumn + 2410}}));
}

// A timer counts elapsed time and not clock readings. In Berlin's spring it starts at 01:58:00 CET
// and rings at 03:03:01 CEST; in autumn it starts at 02:58:00 CEST and rings at 02:03:01 CET.
TEST_F(InZone, AFiveMinuteTimerAcrossAChangeRingsAfterFiveRealMinutes) {
    struct Case {
        const char* zone;
        std::time_t change;
    };
    const Case cases[] = {
        {"Europe/Berlin", Utc(2027, 3, 28, 1, 0, 0)},
        {"Europe/Berlin", Utc(2027, 10, 31, 1, 0, 0)},
        {"America/New_York", Utc(2027, 3, 14, 7, 0, 0)},
        {"America/New_York", Utc(2027, 11, 7, 6, 0, 0)},
    };
    for (const Case& c : cases) {
        Clear();
        Zone(c.zone);
        d.Start(c.change - 120, 500);
        StartTimer(0, 5);
        d.RunUntil(c.change + 200);
        ASSERT_EQ(Captions(), std::vector<std::string>{"Zentil - Timer(0)  5 min"}) << c.zone << " " << c.change;
        // Five minutes are 300 seconds, and the timer rings one second after that, just as the
        // one-minute timer started at 10:00:00 runs out at 10:01:01. The ring falls 181 seconds
        // after the change, within the 200 that the run covers.
        EXPECT_EQ(SoundCalls(p.sound, Call::Play).at(0).at, c.change - 120 + 301) << c.zone << " " << c.change;
    }
}
