#include "events/firing.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "config/settings.h"
#include "events/alarm_time.h"
#include "events/ringing.h"
#include "events/tick_state.h"
#include "events/timer_dialog.h"
#include "face/layout.h"
#include "platform/platform.h"

namespace {
constexpr const char* kProgram = "Zentil";
int nEventBoxesOpen = 0;

// In the order of due time; at the same second alarms before timers, and
// lower indices first; after every event already due at that place.
void AddDue(DueEvent event) {
    const auto key = [](const DueEvent& e) { return std::tie(e.due, e.kind, e.index); };
    const auto place = std::find_if(aPending.begin(), aPending.end(),
                                    [&](const DueEvent& e) { return key(e) > key(event); });
    aPending.insert(place, std::move(event));
}

// On time: this is second 0 of the alarm's minute, read for the first time
// today (an hour that the change to winter time repeats does not ring again).
bool AlarmDue(AlarmSlot& alarm) {
    return alarm.fAlarm == 1 && AlarmWeekday(alarm, ptmNow->tm_wday) == 1 && alarm.nAlarmMin == ptmNow->tm_min &&
           alarm.nAlarmHour == ptmNow->tm_hour && ptmNow->tm_sec == 0 && FirstReadingOfMinute(tNow, *ptmNow);
}

DueEvent AlarmEvent(int i, std::time_t due) {
    const AlarmSlot& alarm = Settings.aAlarm[i];
    char caption[64];
    std::snprintf(caption, sizeof caption, "%s - Alarm(%d)  %02d:%02d", kProgram, i, alarm.nAlarmHour, alarm.nAlarmMin);
    return {due, DueEvent::Alarm, i, caption, FieldText(alarm.szAlarmMessage), FieldText(alarm.szAlarmFile)};
}

DueEvent TimerEvent(int i) {
    const TimerSlot& timer = Settings.aTimer[i];
    char caption[64];
    std::snprintf(caption, sizeof caption, "%s - Timer(%d)  %d min", kProgram, i, static_cast<int>(timer.nTimerMin));
    return {tTimerEnd[i], DueEvent::Timer, i, caption, FieldText(timer.szTimerMessage), FieldText(timer.szTimerFile)};
}

// The box, or the notice when too many boxes are open. The ringing ends as
// the user closes the box, which may be before this returns.
void ShowRinging(Window& window, const DueEvent& event) {
    if (nEventBoxesOpen >= kMaxEventBoxes) {
        StartRinging(event.file, false);
        TheModal().ShowNotice(&window, event.text, event.caption, MessageIcon::Information);
        return;
    }
    const int ring = StartRinging(event.file, true);
    ++nEventBoxesOpen;
    TheModal().EventBox(&window, event.text, event.caption, MessageIcon::Information, [ring] {
        --nEventBoxesOpen;
        EndRinging(ring);
    });
}

// The file name is copied: a change in the Signal dialog does not reach a
// signal in progress.
void StartSignal(int strokes, const std::string& file) {
    fSignalOn = 1;
    nSignalStrokes = strokes;
    nSignalDone = 0;
    std::snprintf(szSignalSound, sizeof szSignalSound, "%s", file.c_str());
}

// Whether a stroke sounds in this second. The divisor is the interval + 1,
// in 64 bits so that no stored interval overflows; a divisor of 0 (interval
// -1) strikes every second, like 1, instead of dividing by it.
bool StrokeSecond(int second) {
    const std::int64_t divisor = static_cast<std::int64_t>(Settings.nSignal00Interval) + 1;
    return divisor == 0 || second % divisor == 0;
}
}  // namespace

std::int32_t MonthSecond(const std::tm& time) {
    return 86400 * time.tm_mday + 3600 * time.tm_hour + 60 * time.tm_min + time.tm_sec;
}

void AlarmCheck(const TickSpan& span) {
    for (int i = 0; i < 10; ++i) {
        if (AlarmDue(Settings.aAlarm[i]))
            AddDue(AlarmEvent(i, tNow));
        else if (const std::optional<std::time_t> missed = AlarmMissed(Settings.aAlarm[i], span))
            AddDue(AlarmEvent(i, *missed));
    }
}

void SignalStart() {
    const std::tm& now = *ptmNow;
    if (Settings.fSignal00 == 1 && now.tm_min == 0 && now.tm_sec == 0) {
        const int hour12 = now.tm_hour % 12 == 0 ? 12 : now.tm_hour % 12;
        StartSignal(Settings.fSignal00Repeat == 1 ? hour12 : 1, FieldText(Settings.szSignal00File));
    } else if (Settings.fSignal30 == 1 && now.tm_min == 30 && now.tm_sec == 0) {
        StartSignal(1, FieldText(Settings.szSignal30File));
    } else {
        fSignalOn = 0;
    }
}

void TimerExpiry() {
    for (int i = 0; i < 5; ++i) {
        if (fTimerRunning[i] != 1 || nTimerRemain[i] != 0) continue;
        fTimerRunning[i] = 0;  // at once, so that no later tick counts it below zero
        TimerStateChanged(i);
        AddDue(TimerEvent(i));
    }
}

void SignalStroke(Surface& surface) {
    if (fSignalOn != 1 || nSignalDone >= nSignalStrokes) return;
    const Point a = surface.DPtoLP({0, 0});
    const Point b = surface.DPtoLP({cxClient, cyClient});
    const Rect client{a.x, a.y, b.x, b.y};
    surface.InvertRect(client);
    if (StrokeSecond(ptmNow->tm_sec)) {
        TheSound().PlaySound(szSignalSound, SoundMode::Once);
        StrokeSounded();
        ++nSignalDone;
    }
    TheClock().Sleep(500);
    surface.InvertRect(client);
}

void RingNextEvent(Window& window) {
    if (aPending.empty()) return;
    const DueEvent event = std::move(aPending.front());
    aPending.erase(aPending.begin());
    if (event.kind == DueEvent::Alarm) nAlarmShown = event.index;  // the next Alarm dialog shows it
    ShowRinging(window, event);
    // The date line comes back where the countdown was.
    if (event.kind == DueEvent::Timer) window.InvalidateRect();
}

int EventBoxesOpen() { return nEventBoxesOpen; }
