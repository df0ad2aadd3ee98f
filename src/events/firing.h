// The event steps of the tick: alarms and timers that ring with a looping
// sound and a message box, the full- and half-hour signals that strike while
// the window flashes, and the sound shared between them (events/ringing).
//
// Each working tick takes what came due in the seconds it covers, with its
// own sample, before any box opens: alarms and timers join the events due
// (aPending, in time order), a signal starts and strikes. Only then, last,
// the tick rings the first event due, whose box runs a nested loop; the
// ticks inside it ring the next ones, one a second, so none waits for a box
// to close and each is heard. A tick resumed after its box does nothing more.
#pragma once

#include <cstdint>
#include <ctime>

#include "events/tick_state.h"
#include "platform/surface.h"
#include "platform/window.h"

// Alarm and timer boxes open at once. Past this many, an event still rings
// and shows its caption and message, in one notice that does not block and
// that the next such event overwrites, so an unattended clock never piles up
// loops without end.
constexpr int kMaxEventBoxes = 8;

// Seconds from one day before the first of the month: the stamp of the
// cut-off, which starts low again in a new month.
std::int32_t MonthSecond(const std::tm& time);

// Adds each alarm that is due now, or whose minute began within the span
// that this tick covers without a tick in its second 0 (the thread was held
// up, the machine slept, the clock was set forward), to the events due.
void AlarmCheck(const TickSpan& span);
void SignalStart();
// Adds each timer whose count reached zero to the events due, and stops it.
void TimerExpiry();
void SignalStroke(Surface& surface);
// Rings the first of the events due, if any.
void RingNextEvent(Window& window);

// Alarm and timer boxes open now (for tests).
int EventBoxesOpen();
