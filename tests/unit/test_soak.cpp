// A week of ticks every 165 ms with daily alarms, a timer restarted each
// time it rings and both time signals; run under the sanitizers it also
// shows that nothing leaks. Boxes stay open for varying times. Under
// AddressSanitizer, whose every call is slow, two days: each day repeats the
// one before, and a leak or a misuse shows on the first.
#include <gtest/gtest.h>

#include <cstring>

#include "config/settings.h"
#include "events/firing.h"
#include "events/tick.h"
#include "events/tick_state.h"
#include "support/tick_driver.h"

namespace {
using Call = ScriptedSound::Call;

#ifdef __SANITIZE_ADDRESS__
constexpr int kDays = 2;
#else
constexpr int kDays = 7;
#endif

void SetDailyAlarm(int i, int hour, int minute) {
    AlarmSlot& a = Settings.aAlarm[i];
    a.fAlarm = 1;
    a.nAlarmHour = hour;
    a.nAlarmMin = minute;
    for (int w = 0; w < 7; ++w) AlarmWeekday(a, w) = 1;
    std::snprintf(a.szAlarmFile, sizeof a.szAlarmFile, "Alarm%d.wav", i);
}
}  // namespace

TEST(Soak, DaysOfTicksEndWithEveryBoxClosedAndEverySoundStopped) {
    ScriptedPlatform p;
    TickDriver d(p);
    SetDailyAlarm(0, 7, 15);
    SetDailyAlarm(4, 12, 20);
    SetDailyAlarm(9, 18, 45);
    Settings.fSignal00 = Settings.fSignal00Repeat = Settings.fSignal30 = 1;
    Settings.nSignal00Interval = 0;
    std::strcpy(Settings.szSignal00File, "Kaan.wav");
    std::strcpy(Settings.szSignal30File, "Kaan.wav");
    Settings.aTimer[2].nTimerMin = 7;
    std::strcpy(Settings.aTimer[2].szTimerFile, "Timer.wav");

    unsigned seed = 12345;  // the user answers after 0 to 99 seconds
    p.modal.whileBoxOpen = [&](const ScriptedModal::Box& box) {
        seed = seed * 1103515245u + 12345u;
        d.RunUntil(d.Now() + static_cast<int>((seed >> 16) % 100), static_cast<int>(seed % 1000));
        if (box.caption.find("Timer") != std::string::npos) {  // and starts the timer again
            fTimerRunning[2] = 1;
            tTimerEnd[2] = TimerEndAfter(d.Now(), Settings.aTimer[2].nTimerMin);
        }
    };
    const std::time_t start = TickDriver::At(2027, 5, 30, 23, 0, 0), end = start + kDays * 86400;
    d.Start(start);
    fTimerRunning[2] = 1;
    tTimerEnd[2] = TimerEndAfter(start, 7);
    d.RunUntil(end);

    int alarms = 0, timers = 0;
    for (const auto& box : p.modal.boxes) {
        alarms += box.caption.find("Alarm") != std::string::npos;
        timers += box.caption == "Zentil - Timer(2)  7 min";
    }
    EXPECT_EQ(alarms, 3 * kDays);
    EXPECT_GT(timers, kDays * 86400 / (7 * 60 + 100));
    EXPECT_EQ(p.modal.openBoxes, 0);
    EXPECT_EQ(EventBoxesOpen(), 0);
    // Every looping sound stopped within 61 seconds, by its box, the cut-off
    // or a sound that replaced it; none is left looping.
    const auto& calls = p.sound.calls;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind != Call::Play || calls[i].mode != SoundMode::Loop) continue;
        ASSERT_LT(i + 1, calls.size()) << "still looping at the end";
        EXPECT_LE(calls[i + 1].at - calls[i].at, 61) << calls[i].file;
    }
    EXPECT_FALSE(p.sound.Playing() && calls.back().mode == SoundMode::Loop);
    EXPECT_FALSE(d.flashes.inverted);
}
