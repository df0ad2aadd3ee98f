// The dialog trace, for the benchmark's opening time: with
// ZENTIL_TRACE_DIALOGS naming a file, each dialog appends
// "<template> <microseconds>", the time from the command that opened it to
// its first picture handed to the display server. Unset, nothing is written.
#pragma once

namespace dialog_trace {

// The command that opens a dialog starts now.
void Opening();
// Its first picture has been painted and flushed.
void Shown(int templateId);

}  // namespace dialog_trace
