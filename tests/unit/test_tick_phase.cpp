/*
 * Checks which tick periods lock to a whole number of ticks a second, zero ticks meaning no lock,
 * and where each second is then drawn: the phase from LockedPhaseFor and the second from
 * SecondOfUs go together into FirstPlaceAfter.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/timer/tick_phase.h"

TEST(TickPhase, PeriodsThatDivideASecondCloselyAreLocked) {
    struct Case { int periodMs; int ticksPerSecond; };
    // Six ticks of 165 ms make 990 ms and six of 170 ms make 1020 ms, near enough to a second. Six
    // of 180 ms make 1080 ms, which is too far off.
    const Case cases[] = {
        {165, 6}, {167, 6}, {170, 6}, {200, 5}, {250, 4}, {1000, 1}, {100, 10},
        {180, 0}, {150, 0}, {700, 0}, {0, 0}, {-5, 0}, {5000, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LockedPhaseFor(c.periodMs).ticksPerSecond, c.ticksPerSecond) << c.periodMs << " ms";
    }
}

TEST(TickPhase, EachSecondIsDrawnAtTheLeadAfterItBegins) {
    const TickPhase phase = LockedPhaseFor(165);
    ASSERT_EQ(phase.leadUs, 1'000);
    struct Case { std::int64_t nowUs; std::int64_t second; std::int64_t nextPlaceUs; };
    const Case cases[] = {
        {1'797'000'000'000'000, 1'797'000'000, 1'797'000'001'001'000},  // a second's very start
        {1'797'000'000'999'999, 1'797'000'000, 1'797'000'001'001'000},  // its last microsecond
        {1'797'000'001'000'500, 1'797'000'001, 1'797'000'002'001'000},  // before its place: the next second's
        {0, 0, 1'001'000},
        {-1, -1, 1'000},                  // before 1970 seconds still begin at whole seconds
        {-1'000'000, -1, 1'000},
        {-1'000'001, -2, -999'000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SecondOfUs(c.nowUs), c.second) << c.nowUs;
        // The place is (second + 1) * 1'000'000 + leadUs, so -1'000'001 lies in second -2 and
        // gives -999'000.
        EXPECT_EQ(FirstPlaceAfter(phase, SecondOfUs(c.nowUs)), c.nextPlaceUs) << c.nowUs;
    }
}
