/*
 * Turns a ClockStatus and a time into the texts shown to the user: the tray tooltip, the plain
 * status lines and the JSON line. All three take their timer and alarm wording from TimerLine and
 * NextAlarmLine, so a change there shows in each of them. The functions keep no state and take the
 * present from the now argument, so equal arguments give equal text in an unchanged time zone.
 * Callers rely on this when they compare a text with the last one to see whether anything is new.
 */
#include "app/status_text.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "app/json_writer.h"

namespace {

// Indexed by tm_wday, where 0 is Sunday.
constexpr const char* kDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// As the Alarm dialog's weekday boxes are captioned.
constexpr const char* kDayCaptions[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// Negative once the end has passed. The readable texts hold it at 0, while the JSON keeps the
// sign.
std::int64_t SecondsLeft(const TimerStatus& timer, std::time_t now) { return timer.end - now; }

std::tm LocalTime(std::int64_t at) {
    const std::time_t t = static_cast<std::time_t>(at);
    std::tm local{};
    // localtime_r fails when the year does not fit; the zeroed result then reads as 00:00 on a
    // Sunday instead of leaving fields undefined.
    if (::localtime_r(&t, &local) == nullptr) local = std::tm{};
    return local;
}

std::string Formatted(std::int64_t at, const char* format) {
    const std::tm local = LocalTime(at);
    char text[64];
    // A result of 0 leaves the buffer's contents unspecified, so it must not be returned.
    if (std::strftime(text, sizeof text, format, &local) == 0) return "";
    return text;
}

std::string ClockText(int hour, int minute) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

// The running timer that rings first, if any.
std::optional<int> SoonestTimer(const ClockStatus& status) {
    std::optional<int> soonest;
    for (int i = 0; i < static_cast<int>(status.timers.size()); ++i) {
        if (!status.timers[i].running) continue;
        // The strict comparison gives a tie to the lower timer number.
        if (!soonest || status.timers[i].end < status.timers[*soonest].end) soonest = i;
    }
    return soonest;
}

// With wholeMinutes, 181 seconds left give (180 + 59) / 60 = 3, 62 give 2 and 61 give 1. At 0 the
// division yields 0, and the outer max holds the text at "1 min".
std::string TimerLine(int i, const TimerStatus& timer, std::time_t now, bool wholeMinutes) {
    const std::int64_t left = std::max<std::int64_t>(SecondsLeft(timer, now), 0);
    // Whole minutes rounded up, less the second START adds: 3 minutes started
    // say "3 min" at once, and "1 min" for the last minute.
    const std::int64_t minutes = std::max<std::int64_t>((left - 1 + 59) / 60, 1);
    const std::string count = wholeMinutes ? std::to_string(minutes) + " min" : CountdownText(left);
    return "Timer " + std::to_string(i) + ": " + count + " left, rings at " + Formatted(timer.end, "%H:%M:%S");
}

// Reads status.nextAlarm without a test, so callers must make sure that it holds a value.
std::string NextAlarmLine(const ClockStatus& status, bool withDate) {
    const NextAlarm& next = *status.nextAlarm;
    const std::tm local = LocalTime(next.at);
    std::string line = "Next alarm: " + ClockText(local.tm_hour, local.tm_min) + " on " + kDayNames[local.tm_wday % 7];
    if (withDate) line += Formatted(next.at, " %Y-%m-%d");
    return line + " (alarm " + std::to_string(next.alarm) + ")";
}

std::string Quoted(const std::string& message) { return message.empty() ? "" : ": \"" + message + "\""; }

// The text a bar shows: the first timer's countdown, else the next alarm's time.
std::string PanelText(const ClockStatus& status, std::time_t now) {
    // A running timer takes precedence over the next alarm, however near that alarm is.
    if (const std::optional<int> timer = SoonestTimer(status))
        return CountdownText(SecondsLeft(status.timers[*timer], now));
    if (!status.nextAlarm) return "";
    const std::tm local = LocalTime(status.nextAlarm->at);
    const std::string time = ClockText(local.tm_hour, local.tm_min);
    // Within a day the time alone is unambiguous.
    if (status.nextAlarm->at - now < 86400) return time;
    // An alarm exactly 86400 seconds away already gets its weekday, since its clock time could
    // otherwise be taken for the present minute.
    return std::string(kDayNames[local.tm_wday % 7]) + " " + time;
}

std::string PanelTooltip(const ClockStatus& status, std::time_t now) {
    std::vector<std::string> lines;
    for (int i = 0; i < static_cast<int>(status.timers.size()); ++i) {
        if (status.timers[i].running) lines.push_back(TimerLine(i, status.timers[i], now, false));
    }
    if (status.nextAlarm) lines.push_back(NextAlarmLine(status, true));
    std::string text;
    // The line break goes before every line but the first, so the text does not end in one.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text.empty() ? "No timer is running and no alarm is set" : text;
}

}  // namespace

// 3725 seconds give "1:02:05" and 65 give "1:05"; below an hour the hours are left out and the
// minutes are not padded. Negative input gives "0:00".
std::string CountdownText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    char text[48];
    const std::int64_t hours = seconds / 3600, minutes = seconds % 3600 / 60, rest = seconds % 60;
    if (hours > 0)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(rest));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(rest));
    return text;
}

bool ShowsCountdown(const ClockStatus& status) { return SoonestTimer(status).has_value(); }

// Counts in whole minutes so that the text stays the same from one second to the next for most
// ticks; AnnounceChanges sets the tooltip only when the text differs.
std::string TrayTipText(const ClockStatus& status, std::time_t now) {
    std::string tip = "Zentil";
    for (int i = 0; i < static_cast<int>(status.timers.size()); ++i) {
        if (status.timers[i].running) tip += "\n" + TimerLine(i, status.timers[i], now, true);
    }
    if (status.nextAlarm) tip += "\n" + NextAlarmLine(status, false);
    return tip;
}

std::string StatusLines(const ClockStatus& status, std::time_t now) {
    std::string text;
    for (int i = 0; i < static_cast<int>(status.timers.size()); ++i) {
        const TimerStatus& timer = status.timers[i];
        if (timer.running) text += TimerLine(i, timer, now, false) + Quoted(timer.message) + "\n";
    }
    if (status.nextAlarm) {
        const int alarm = status.nextAlarm->alarm;
        // The message is looked up by the alarm's number; a number past the end of the list gives
        // an empty message, which Quoted leaves out.
        const std::string message = alarm < static_cast<int>(status.alarms.size()) ? status.alarms[alarm].message : "";
        text += NextAlarmLine(status, true) + Quoted(message) + "\n";
    }
    return text.empty() ? "No timer is running and no alarm is set.\n" : text;
}

// While no timer runs, now affects just one thing, whether "text" carries the weekday, so repeated
// calls on the same state mostly give the same line. A running timer changes "remaining" every
// second.
std::string StatusJson(const ClockStatus& status, std::time_t now) {
    JsonWriter json;
    json.BeginObject();
    json.Member("text").String(PanelText(status, now));
    json.Member("tooltip").String(PanelTooltip(status, now));
    // Follows the same precedence as PanelText, so the class matches what "text" shows: timer
    // first, then alarm.
    json.Member("class").String(ShowsCountdown(status) ? "timer" : status.nextAlarm ? "alarm" : "idle");
    json.Member("timers").BeginArray();
    for (int i = 0; i < static_cast<int>(status.timers.size()); ++i) {
        const TimerStatus& timer = status.timers[i];
        json.BeginObject();
        json.Member("timer").Number(i);
        json.Member("running").Bool(timer.running);
        json.Member("remaining");
        if (timer.running) {
            // Held to the 32-bit range but not to 0: five seconds past the end this writes -5,
            // where "text" shows "0:00".
            const std::int64_t left = SecondsLeft(timer, now);
            json.Number(std::clamp<std::int64_t>(left, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
            json.Member("end").Number(timer.end);
        } else {
            // A stopped timer still gets both members, as null, so every entry in the array has
            // the same keys.
            json.Null();
            json.Member("end").Null();
        }
        json.Member("minutes").Number(timer.minutes);
        json.Member("message").String(timer.message);
        json.EndObject();
    }
    json.EndArray();
    json.Member("alarms").BeginArray();
    for (int i = 0; i < static_cast<int>(status.alarms.size()); ++i) {
        const AlarmStatus& alarm = status.alarms[i];
        json.BeginObject();
        json.Member("alarm").Number(i);
        json.Member("on").Bool(alarm.on);
        json.Member("hour").Number(alarm.hour);
        json.Member("minute").Number(alarm.minute);
        json.Member("weekdays").BeginArray();
        // Names the chosen days from Sunday on; with none chosen the array stays empty.
        for (int day = 0; day < 7; ++day) {
            if (alarm.weekdays[day]) json.String(kDayCaptions[day]);
        }
        json.EndArray();
        json.Member("message").String(alarm.message);
        json.EndObject();
    }
    json.EndArray();
    json.Member("next_alarm");
    if (status.nextAlarm) {
        const NextAlarm& next = *status.nextAlarm;
        json.BeginObject();
        json.Member("alarm").Number(next.alarm);
        json.Member("time").String(Formatted(next.at, "%H:%M"));
        json.Member("date").String(Formatted(next.at, "%Y-%m-%d"));
        // Seconds since the epoch, independent of the time zone, unlike the local time and date
        // above.
        json.Member("at").Number(next.at);
        json.EndObject();
    } else {
        json.Null();
    }
    json.Member("signals").BeginObject();
    json.Member("hour").Bool(status.timeSignals.hour);
    json.Member("hour_repeat").Bool(status.timeSignals.hourRepeat);
    json.Member("half_hour").Bool(status.timeSignals.halfHour);
    json.Member("interval").Number(status.timeSignals.interval);
    json.EndObject();
    json.Member("shown_timer").Number(status.shownTimer);
    json.EndObject();
    return json.Text();
}
