#include "events/alarm_time.h"

#include <algorithm>

namespace {
constexpr std::time_t kDay = 86400;

// The UTC offset in force at t. localtime_r leaves the shared record that
// ptmNow refers to alone; the zone it uses is the one the tick's own
// localtime() call has just brought up to date.
std::optional<long> OffsetAt(std::time_t t) {
    std::tm local{};
    if (::localtime_r(&t, &local) == nullptr) return std::nullopt;
    return local.tm_gmtoff;
}

// What the local clock reads at t, counted in seconds as if it were UTC.
std::optional<std::time_t> ReadingAt(std::time_t t) {
    const std::optional<long> offset = OffsetAt(t);
    if (!offset) return std::nullopt;
    return t + *offset;
}

// The first instant in [early, late] whose reading is at least `reading`,
// where the reading at early is below it and at late is not: the change of
// offset that skips it.
std::time_t ChangeThatSkips(std::time_t reading, std::time_t early, std::time_t late) {
    while (late - early > 1) {
        const std::time_t middle = early + (late - early) / 2;
        const std::optional<std::time_t> at = ReadingAt(middle);
        if (at && *at >= reading)
            late = middle;
        else
            early = middle;
    }
    return late;
}
}  // namespace

std::optional<AlarmInstant> LocalMinuteOn(const std::tm& day, int hour, int minute) {
    std::tm fields{};
    fields.tm_year = day.tm_year;
    fields.tm_mon = day.tm_mon;
    fields.tm_mday = day.tm_mday;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    const std::time_t reading = ::timegm(&fields);
    // Offsets lie within a day of UTC: the instant lies between these two,
    // and with at most one change of offset between them, it is the reading
    // less one of their offsets.
    const std::optional<long> before = OffsetAt(reading - kDay), after = OffsetAt(reading + kDay);
    if (!before || !after) return std::nullopt;
    const std::time_t first = std::min(reading - *before, reading - *after);
    const std::time_t second = std::max(reading - *before, reading - *after);
    for (std::time_t candidate : {first, second}) {
        if (ReadingAt(candidate) == reading) return AlarmInstant{candidate, false};
    }
    return AlarmInstant{ChangeThatSkips(reading, first, second), true};
}

bool FirstReadingOfMinute(std::time_t at, const std::tm& local) {
    const std::optional<AlarmInstant> first = LocalMinuteOn(local, local.tm_hour, local.tm_min);
    return first && first->at == at;
}

std::optional<std::time_t> AlarmMissed(AlarmSlot& alarm, const TickSpan& span) {
    if (alarm.fAlarm != 1 || alarm.nAlarmHour < 0 || alarm.nAlarmHour > 23 || alarm.nAlarmMin < 0 ||
        alarm.nAlarmMin > 59)
        return std::nullopt;
    if (span.to <= span.from) return std::nullopt;
    std::tm today{};
    if (::localtime_r(&span.to, &today) == nullptr) return std::nullopt;
    // Today and the seven dates before it hold the latest occurrence of
    // every weekday before the span's end; today is looked at first.
    for (int back = 0; back <= 7; ++back) {
        std::tm date{};
        date.tm_year = today.tm_year;
        date.tm_mon = today.tm_mon;
        date.tm_mday = today.tm_mday - back;
        date.tm_hour = 12;
        ::timegm(&date);  // the calendar date and its weekday
        if (AlarmWeekday(alarm, date.tm_wday) != 1) continue;
        const std::optional<AlarmInstant> due = LocalMinuteOn(date, alarm.nAlarmHour, alarm.nAlarmMin);
        if (!due || due->at <= span.from) continue;
        if (due->at < span.to || (due->moved && due->at == span.to)) return due->at;
    }
    return std::nullopt;
}
