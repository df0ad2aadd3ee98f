// The tick trace, for the benchmark's display delay: with ZENTIL_TRACE_TICKS
// naming a file, every second that a working tick drew is appended to it as
// "<second> <microseconds since 1970>", the second drawn and the moment its
// drawing was handed to the display server. Unset (the default), nothing is
// opened or written and a check costs one load.
#pragma once

#include <ctime>

namespace tick_trace {

bool Enabled();
void SecondShown(std::time_t second);

}  // namespace tick_trace
