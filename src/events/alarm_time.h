// When an alarm's minute begins in local time, and whether the seconds since
// the previous working tick passed over one without a tick there. Daylight
// saving and other changes of the UTC offset come from the C library's zone:
// a local time that a change skips begins at the change, and one that a
// change repeats begins at its first reading.
#pragma once

#include <ctime>
#include <optional>

#include "config/settings.h"
#include "events/tick_state.h"

struct AlarmInstant {
    std::time_t at;
    bool moved;  // the local time does not exist that day; at is the change that skipped it
};

// Second 0 of hour:minute on the local calendar date of `day` (its year,
// month and day of the month; the rest is ignored). None where the C library
// cannot break the time down.
std::optional<AlarmInstant> LocalMinuteOn(const std::tm& day, int hour, int minute);

// Whether `at`, whose local time is `local`, is second 0 of its minute read
// for the first time that day: false in the hour that a change to winter
// time repeats.
bool FirstReadingOfMinute(std::time_t at, const std::tm& local);

// The latest occurrence of the alarm, on a weekday it has ticked, that lies
// in the span after its start and before its end (at its end, too, where a
// change of the offset skipped the alarm's time: no tick can be on time for
// it); none when there is no such occurrence. Only the last week before the
// span's end is looked at: the latest occurrence lies in it, so a clock set
// forward by years costs no more.
std::optional<std::time_t> AlarmMissed(AlarmSlot& alarm, const TickSpan& span);
