/*
 * Finds the alarm that rings next and copies the settings and the tick's timer state into one
 * ClockStatus. CurrentStatus does both; a caller that already has the next alarm goes straight to
 * StatusWith and saves the search. Nothing here counts time down, so a timer's remaining seconds
 * are as fresh as the last tick.
 */
#include "app/clock_status.h"

#include "config/settings.h"
#include "events/alarm_time.h"
#include "events/tick_state.h"

namespace {

// The next second 0 of the alarm after now, among the next eight dates.
std::optional<std::time_t> AlarmRingsAfter(AlarmSlot& alarm, std::time_t now) {
    if (alarm.fAlarm != 1 || alarm.nAlarmHour < 0 || alarm.nAlarmHour > 23 || alarm.nAlarmMin < 0 ||
        alarm.nAlarmMin > 59)
        return std::nullopt;
    std::tm today{};
    // localtime_r fills a record of its own, so the shared one that std::localtime returns is left
    // as it was.
    if (::localtime_r(&now, &today) == nullptr) return std::nullopt;
    // Day 7 is needed for an alarm ticked on today's weekday alone whose time has passed: on a
    // Wednesday at 10:00, one set for Wednesday 09:00 is found a week ahead.
    for (int ahead = 0; ahead <= 7; ++ahead) {
        std::tm date{};
        date.tm_year = today.tm_year;
        date.tm_mon = today.tm_mon;
        // This may run past the month's end: the 30th plus 3 gives day 33, which timegm turns into
        // the right date and weekday.
        date.tm_mday = today.tm_mday + ahead;
        date.tm_hour = 12;
        ::timegm(&date);  // the calendar date and its weekday
        if (AlarmWeekday(alarm, date.tm_wday) != 1) continue;
        const std::optional<AlarmInstant> due = LocalMinuteOn(date, alarm.nAlarmHour, alarm.nAlarmMin);
        if (due && due->at > now) return due->at;
    }
    return std::nullopt;
}

}  // namespace

std::optional<NextAlarm> NextAlarmAfter(std::time_t now) {
    std::optional<NextAlarm> next;
    for (int i = 0; i < 10; ++i) {
        const std::optional<std::time_t> at = AlarmRingsAfter(Settings.aAlarm[i], now);
        // The strict comparison keeps the lower slot when two alarms fall on the same second.
        if (at && (!next || *at < next->at)) next = NextAlarm{i, *at};
    }
    return next;
}

ClockStatus CurrentStatus(std::time_t now) { return StatusWith(NextAlarmAfter(now)); }

ClockStatus StatusWith(const std::optional<NextAlarm>& nextAlarm) {
    ClockStatus status;
    for (int i = 0; i < 5; ++i) {
        const TimerSlot& slot = Settings.aTimer[i];
        TimerStatus timer;
        timer.running = fTimerRunning[i] != 0;
        if (timer.running) {
            timer.end = tTimerEnd[i];
            timer.remaining = nTimerRemain[i];
        }
        timer.minutes = slot.nTimerMin;
        timer.message = FieldText(slot.szTimerMessage);
        status.timers.push_back(timer);
    }
    for (int i = 0; i < 10; ++i) {
        AlarmSlot& slot = Settings.aAlarm[i];
        AlarmStatus alarm;
        alarm.on = slot.fAlarm != 0;
        alarm.hour = slot.nAlarmHour;
        alarm.minute = slot.nAlarmMin;
        for (int day = 0; day < 7; ++day) alarm.weekdays[day] = AlarmWeekday(slot, day) != 0;
        alarm.message = FieldText(slot.szAlarmMessage);
        status.alarms.push_back(alarm);
    }
    status.nextAlarm = nextAlarm;
    status.timeSignals = {Settings.fSignal00 != 0, Settings.fSignal00Repeat != 0, Settings.fSignal30 != 0,
                      Settings.nSignal00Interval};
    status.shownTimer = nTimerShown;
    return status;
}
