// The schedule of a window timer whose ticks are locked to the wall clock's
// seconds: of a period that divides a second closely, only the first tick of
// each second is kept, a millisecond after the second begins, so that it
// draws the new second at once instead of up to one period late. The other
// ticks of a second would find the second unchanged and do nothing.
#pragma once

#include <cstdint>

struct TickPhase {
    int ticksPerSecond = 0;    // 0: the period does not divide a second closely; tick freely
    std::int64_t leadUs = 0;   // the first tick of a second, after the second's start
};

// The locked schedule for a period, when n ticks a second keep every spacing
// within 2 % of it (165 ms → 6 a second, 166.7 ms apart).
TickPhase LockedPhaseFor(int periodMs);

// The second (since 1970) in which a wall-clock time in microseconds since
// 1970 falls, before 1970 too.
std::int64_t SecondOfUs(std::int64_t us);

// Where the tick for the second after `second` belongs, in microseconds since 1970.
std::int64_t FirstPlaceAfter(const TickPhase& phase, std::int64_t second);
