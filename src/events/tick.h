// The tick: the clock window's handling of its timer message, and the only
// place where time moves. Each tick samples the time; the first tick of each
// new second redraws what changed and runs the event steps.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/window.h"

void ClockTick(Window& window);

// The end of a timer of the given minutes started at now: 60 × minutes + 1
// seconds later. In 64 bits, so no stored minute count overflows.
std::time_t TimerEndAfter(std::time_t now, std::int32_t minutes);

// end − now as the 32-bit remaining count, held at its limits for timers
// set absurdly far (or long past).
std::int32_t RemainingSeconds(std::time_t end, std::time_t now);
