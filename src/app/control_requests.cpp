/*
 * Carries out requests to start or stop a timer, switch an alarm, open a dialog or read the state.
 * A request's values are checked before anything is written, so a refused one leaves the state as
 * it was. Starting, stopping and switching then write the globals that the ticks and dialogs
 * share, tell the dialog code, and end in Done, which announces the result. ShowDialog merely
 * queues a menu command, and ReadStatus changes nothing.
 */
#include "app/control_requests.h"

#include "app/clock_status.h"
#include "app/clock_window.h"
#include "app/status_announce.h"
#include "config/settings.h"
#include "events/alarm_dialog.h"
#include "events/tick.h"
#include "events/tick_state.h"
#include "events/timer_dialog.h"
#include "platform/platform.h"
#include "res/context_menu.h"

namespace {

ControlReply Refused(std::string message) { return {ControlRefusal::InvalidArgs, std::move(message)}; }

// Comes after the last write of a request, because AnnounceChanges compares the globals as they
// stand when it is called.
ControlReply Done() {
    AnnounceChanges(TheClock().Time());
    return {};
}

}  // namespace

// Tested at 64 bits, before the callers narrow to int: 4294967296 is refused here, though cut to
// 32 bits it would be 0, a timer that exists.
ControlReply CheckTimerNumber(std::int64_t timer) {
    if (timer >= 0 && timer < 5) return {};
    return Refused("there is no timer " + std::to_string(timer) + ": the timers are 0 to 4");
}

ControlReply CheckTimerMinutes(std::int64_t minutes) {
    if (minutes >= 0 && minutes <= kMaxTimerMinutes) return {};
    return Refused(std::to_string(minutes) + " minutes: a timer takes 0 to " + std::to_string(kMaxTimerMinutes));
}

ControlReply CheckAlarmNumber(std::int64_t alarm) {
    if (alarm >= 0 && alarm < 10) return {};
    return Refused("there is no alarm " + std::to_string(alarm) + ": the alarms are 0 to 9");
}

std::optional<int> DialogCommand(const std::string& name) {
    if (name == "timer") return IDM_TIMER;
    if (name == "alarm") return IDM_ALARM;
    if (name == "signal") return IDM_SIGNAL;
    if (name == "style") return IDM_STYLE;
    if (name == "color") return IDM_COLOR;
    return std::nullopt;
}

ControlReply CheckDialogName(const std::string& name) {
    if (DialogCommand(name)) return {};
    return Refused("there is no dialog \"" + name + "\": timer, alarm, signal, style or color");
}

ControlReply ProgramControl::StartTimer(std::int64_t timer, std::optional<std::int64_t> minutes) {
    if (ControlReply check = CheckTimerNumber(timer); !check.ok()) return check;
    if (minutes) {
        if (ControlReply check = CheckTimerMinutes(*minutes); !check.ok()) return check;
    }
    const int i = static_cast<int>(timer);
    // Given minutes replace the timer's stored setting, so a later start without minutes uses them
    // too. The cast loses nothing, since the check above allows at most 35791394.
    if (minutes) Settings.aTimer[i].nTimerMin = static_cast<std::int32_t>(*minutes);
    // As choosing the timer in the dialog and pressing START: the date line
    // shows its countdown. An open Timer dialog keeps the timer it shows.
    if (!TimerDialogOpen() && nTimerShown != i) {
        nTimerShown = i;
        hwndMain->InvalidateRect();
    }
    // One sample of the time serves both the end and the remaining seconds, so the two agree.
    const std::time_t now = TheClock().Time();
    fTimerRunning[i] = 1;
    tTimerEnd[i] = TimerEndAfter(now, Settings.aTimer[i].nTimerMin);
    nTimerRemain[i] = RemainingSeconds(tTimerEnd[i], now);
    TimerChangedElsewhere(i);
    return Done();
}

ControlReply ProgramControl::StopTimer(std::int64_t timer) {
    if (ControlReply check = CheckTimerNumber(timer); !check.ok()) return check;
    const int i = static_cast<int>(timer);
    // The end time and the remaining count are not reset here; the flag is what says whether they
    // mean anything.
    fTimerRunning[i] = 0;
    TimerChangedElsewhere(i);
    hwndMain->InvalidateRect();  // the date line comes back
    return Done();
}

ControlReply ProgramControl::SwitchAlarm(std::int64_t alarm, bool on) {
    if (ControlReply check = CheckAlarmNumber(alarm); !check.ok()) return check;
    const int i = static_cast<int>(alarm);
    Settings.aAlarm[i].fAlarm = on ? 1 : 0;
    AlarmSwitchedElsewhere(i);
    return Done();
}

ControlReply ProgramControl::ShowDialog(const std::string& name) {
    const std::optional<int> command = DialogCommand(name);
    // An unknown name fails the same lookup inside CheckDialogName, which supplies the refusal
    // text.
    if (!command) return CheckDialogName(name);
    // From the queue, as the menu's choice comes: the dialog's loop does not
    // hold up the answer.
    hwndMain->PostMessage(WM_COMMAND, static_cast<WPARAM>(*command), 0);
    return {};
}

ControlReply ProgramControl::ReadStatus(ClockStatus& status) {
    status = CurrentStatus(TheClock().Time());
    return {};
}
