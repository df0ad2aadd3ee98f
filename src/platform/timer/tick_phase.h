// The schedule of a window timer whose ticks are locked to the wall clock's
// seconds: a whole number of ticks per second, the first a few milliseconds
// after each second begins, so the tick that sees a new second draws it at
// once instead of up to one period late.
#pragma once

#include <cstdint>

struct TickPhase {
    int ticksPerSecond = 0;    // 0: the period does not divide a second closely; tick freely
    std::int64_t leadUs = 0;   // the first tick of a second, after the second's start
};

// The locked schedule for a period, when n ticks a second keep every spacing
// within 2 % of it (165 ms → 6 a second, 166.7 ms apart).
TickPhase LockedPhaseFor(int periodMs);

// Which of a second's places a waiter wakes for: the first of each second
// (where a new second is expected), or the others.
enum class TickPlaces { First, Others };

// Milliseconds from now (wall clock, microseconds since 1970) to the next of
// the given places that lies at least an eighth of a spacing ahead, rounded up
// so the tick never comes before its place. A tick that ran late still lands
// on the schedule; timers that fire a little early never tick twice for one
// place.
int MsToNextTick(const TickPhase& phase, std::int64_t nowUs, TickPlaces places);
