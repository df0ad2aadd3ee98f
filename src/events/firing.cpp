#include "events/firing.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "config/settings.h"
#include "events/alarm_time.h"
#include "events/tick_state.h"
#include "events/timer_dialog.h"
#include "face/layout.h"
#include "platform/platform.h"

namespace {
constexpr const char* kProgram = "Zentil";
int nEventBoxesOpen = 0;

void StartRinging(const std::string& file) {
    TheSound().PlaySound(file, SoundMode::Loop);
    nSoundStamp = MonthSecond(*ptmNow);
    fSoundOn = 1;
}

// True when a box was shown and the user has closed it; false when the
// event went to the notice because too many boxes are open.
bool ShowEventBox(Window& window, const std::string& text, const std::string& caption) {
    if (nEventBoxesOpen >= kMaxEventBoxes) {
        TheModal().ShowNotice(&window, text, caption, MessageIcon::Information);
        return false;
    }
    ++nEventBoxesOpen;
    TheModal().MessageBox(&window, text, caption, MessageIcon::Information);
    --nEventBoxesOpen;
    return true;
}

// On time: this is second 0 of the alarm's minute, read for the first time
// today (an hour that the change to winter time repeats does not ring again).
bool AlarmDue(AlarmSlot& alarm) {
    return alarm.fAlarm == 1 && AlarmWeekday(alarm, ptmNow->tm_wday) == 1 && alarm.nAlarmMin == ptmNow->tm_min &&
           alarm.nAlarmHour == ptmNow->tm_hour && ptmNow->tm_sec == 0 && FirstReadingOfMinute(tNow, *ptmNow);
}

void RingAlarm(Window& window, int i) {
    AlarmSlot& alarm = Settings.aAlarm[i];
    nAlarmShown = i;
    StartRinging(FieldText(alarm.szAlarmFile));
    TheDesktop().AnnounceRing("alarm", i);
    char caption[64];
    std::snprintf(caption, sizeof caption, "%s - Alarm(%d)  %02d:%02d", kProgram, i, alarm.nAlarmHour, alarm.nAlarmMin);
    if (ShowEventBox(window, FieldText(alarm.szAlarmMessage), caption)) TheSound().StopSound();
}

void RingTimer(Window& window, int i) {
    TimerSlot& timer = Settings.aTimer[i];
    fTimerRunning[i] = 0;  // first, so that no nested tick rings it again
    TimerStateChanged(i);
    StartRinging(FieldText(timer.szTimerFile));
    TheDesktop().AnnounceRing("timer", i);
    char caption[64];
    std::snprintf(caption, sizeof caption, "%s - Timer(%d)  %d min", kProgram, i, static_cast<int>(timer.nTimerMin));
    if (ShowEventBox(window, FieldText(timer.szTimerMessage), caption)) TheSound().StopSound();
    // The date line comes back where the countdown was.
    window.InvalidateRect();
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

void AlarmCheck(Window& window, Surface&, const TickSpan& span) {
    for (int i = 0; i < 10; ++i) {
        if (AlarmDue(Settings.aAlarm[i]) || AlarmMissed(Settings.aAlarm[i], span)) RingAlarm(window, i);
    }
}

void SignalStart(Window&, Surface&) {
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

void TimerExpiry(Window& window, Surface&) {
    for (int i = 0; i < 5; ++i) {
        if (fTimerRunning[i] == 1 && nTimerRemain[i] == 0) RingTimer(window, i);
    }
}

void SignalStroke(Window&, Surface& surface) {
    if (fSignalOn != 1 || nSignalDone >= nSignalStrokes) return;
    const Point a = surface.DPtoLP({0, 0});
    const Point b = surface.DPtoLP({cxClient, cyClient});
    const Rect client{a.x, a.y, b.x, b.y};
    surface.InvertRect(client);
    if (StrokeSecond(ptmNow->tm_sec)) {
        TheSound().PlaySound(szSignalSound, SoundMode::Once);
        ++nSignalDone;
    }
    TheClock().Sleep(500);
    surface.InvertRect(client);
}

void SoundCutOff(Window&, Surface&) {
    if (fSoundOn == 1 && MonthSecond(*ptmNow) - nSoundStamp > 60) {
        TheSound().StopSound();
        fSoundOn = 0;
    }
}

int EventBoxesOpen() { return nEventBoxesOpen; }
