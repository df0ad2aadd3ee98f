// The clock's state as its clients read it: the timers, the alarms, the
// alarm that rings next and the signals' switches, taken from the settings
// and the tick's run-time state.
#pragma once

#include <ctime>
#include <optional>

#include "platform/control/clock_control.h"

// The state now; remaining seconds are those of the tick's latest refresh.
ClockStatus CurrentStatus(std::time_t now);
// The same, with the next alarm already known.
ClockStatus StatusWith(const std::optional<NextAlarm>& nextAlarm);

// The earliest second 0 after now at which a switched-on alarm rings (on a
// ticked weekday, at an hour and minute in range); the lower number first
// where two ring at once.
std::optional<NextAlarm> NextAlarmAfter(std::time_t now);
