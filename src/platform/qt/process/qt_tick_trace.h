// The tick trace, for the benchmark's display delay: with ZENTIL_TRACE_TICKS
// naming a file, every second that a working tick drew is appended to it as
// "<second> <microseconds since 1970>", the second drawn and the moment its
// drawing was handed to the display server. Unset (the default), nothing is
// opened or written and the window is given no watch.
#pragma once

class QtWindow;

namespace tick_trace {

// Gives the clock window the trace's watch on its drawing, when tracing.
void Watch(QtWindow& window);

}  // namespace tick_trace
