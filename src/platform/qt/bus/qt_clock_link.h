// The command line's way to the running clock: the session bus the
// environment names, without a display and without starting anything. Where
// there is none, or nothing holds the clock's name there, every request
// answers NotRunning at once.
#pragma once

#include <functional>

#include "platform/control/clock_control.h"

// Makes the Qt core application (no window system) and runs client with a
// link to the clock; returns what client returns.
int RunClockClient(int argc, char** argv, const std::function<int(ClockLink&)>& client);
