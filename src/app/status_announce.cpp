#include "app/status_announce.h"

#include <cstring>
#include <optional>
#include <string>

#include "app/clock_status.h"
#include "app/status_text.h"
#include "config/settings.h"
#include "events/tick_state.h"
#include "platform/platform.h"

namespace {

// Every field the state is made of, apart from the time, byte for byte.
struct Fingerprint {
    TimerSlot timers[5];
    AlarmSlot alarms[10];
    int running[5];
    std::time_t ends[5];
    std::int32_t signalSwitches[4];
    int shownTimer;
};

Fingerprint TakeFingerprint() {
    Fingerprint print;
    std::memset(&print, 0, sizeof print);
    std::memcpy(print.timers, Settings.aTimer, sizeof print.timers);
    std::memcpy(print.alarms, Settings.aAlarm, sizeof print.alarms);
    std::memcpy(print.running, fTimerRunning, sizeof print.running);
    std::memcpy(print.ends, tTimerEnd, sizeof print.ends);
    const std::int32_t switches[4] = {Settings.fSignal00, Settings.fSignal00Repeat, Settings.nSignal00Interval,
                                     Settings.fSignal30};
    std::memcpy(print.signalSwitches, switches, sizeof print.signalSwitches);
    print.shownTimer = nTimerShown;
    return print;
}

bool announced = false;
Fingerprint lastPrint;
std::optional<NextAlarm> lastNext;
std::time_t lastMinute = 0;
std::string lastTip;
bool anyRunning = false;

}  // namespace

void AnnounceChanges(std::time_t now) {
    const Fingerprint print = TakeFingerprint();
    bool changed = !announced || std::memcmp(&print, &lastPrint, sizeof print) != 0;
    // The next alarm moves on when its time has passed; it is looked for
    // again once a minute too, for a clock set back or a new zone.
    std::optional<NextAlarm> next = lastNext;
    const std::time_t minute = now / 60;
    if (changed || (next && now >= next->at) || minute != lastMinute) {
        next = NextAlarmAfter(now);
        lastMinute = minute;
        changed = changed || next != lastNext;
    }
    // The tooltip counts down in whole minutes: while no timer runs it
    // changes only with the state.
    if (!changed && !anyRunning) return;
    const ClockStatus status = StatusWith(next);
    if (changed) {
        announced = true;
        lastPrint = print;
        lastNext = next;
        anyRunning = false;
        for (const TimerStatus& timer : status.timers) anyRunning = anyRunning || timer.running;
        TheDesktop().AnnounceStatus(status);
    }
    const std::string tip = TrayTipText(status, now);
    if (tip != lastTip) {
        lastTip = tip;
        TheDesktop().SetTrayTip(tip);
    }
}

void ResetAnnouncements() {
    announced = false;
    lastNext.reset();
    lastMinute = 0;
    lastTip.clear();
    anyRunning = false;
}
