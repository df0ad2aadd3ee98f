// The clock's state in words: the tray icon's tooltip, the lines of
// --status, and the JSON object of --status --json and --watch, whose "text"
// and "tooltip" members are what panel bars show. A running timer's seconds
// left are counted from its end and `now`, so a client far from the clock
// counts down the same.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "platform/control/clock_control.h"

// Seconds as "4:32", or "1:04:32" from an hour on; below zero as 0:00.
std::string CountdownText(std::int64_t seconds);

// "Zentil", then a line per running timer in whole minutes left (so that it
// changes once a minute, not each second) and a line for the next alarm.
std::string TrayTipText(const ClockStatus& status, std::time_t now);

// A line per running timer and one for the next alarm; one line saying so
// when there is neither. Each line ends with a line break.
std::string StatusLines(const ClockStatus& status, std::time_t now);

// One line of JSON without a line break: text, tooltip and class, then the
// whole state.
std::string StatusJson(const ClockStatus& status, std::time_t now);

// Whether the text shows a countdown, which changes every second.
bool ShowsCountdown(const ClockStatus& status);
