// The event steps of the tick: alarms and timers that ring with a looping
// sound and a message box, the full- and half-hour signals that strike while
// the window flashes, and the cut-off of a ringing sound after about a minute.
//
// Each step reads the time from ptmNow; the alarm check also gets the span
// of seconds its tick covers, which nested ticks do not change. A message
// box runs a nested loop in which further ticks run; when it closes, the
// step carries on with whatever those ticks left in the shared state.
#pragma once

#include <cstdint>
#include <ctime>

#include "events/tick_state.h"
#include "platform/surface.h"
#include "platform/window.h"

// Alarm and timer boxes open at once, each a nested loop on the stack. Past
// this many, an event still rings and shows its caption and message, in one
// notice that does not block and that the next such event overwrites, so an
// unattended clock never piles up loops without end.
constexpr int kMaxEventBoxes = 8;

// Seconds from one day before the first of the month: the stamp of the
// cut-off, which starts low again in a new month.
std::int32_t MonthSecond(const std::tm& time);

// Rings each alarm that is due now, or whose minute began within the span
// that this tick covers without a tick in its second 0 (the thread was held
// up, the machine slept, the clock was set forward): late, but once.
void AlarmCheck(Window& window, Surface& surface, const TickSpan& span);
void SignalStart(Window& window, Surface& surface);
void TimerExpiry(Window& window, Surface& surface);
void SignalStroke(Window& window, Surface& surface);
void SoundCutOff(Window& window, Surface& surface);

// Alarm and timer boxes open now (for tests).
int EventBoxesOpen();
