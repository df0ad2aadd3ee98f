#include <gtest/gtest.h>

#include <cstdint>

#include "platform/tick_phase.h"

namespace {
constexpr std::int64_t kSecond = 1'797'000'000LL * 1'000'000;  // a whole second, in µs

// Where the next tick falls (µs since 1970), as the timer would set it from nowUs.
std::int64_t NextTickAt(const TickPhase& phase, std::int64_t nowUs) {
    return nowUs + MsToNextTick(phase, nowUs) * 1000LL;
}
}  // namespace

TEST(TickPhase, PeriodsThatDivideASecondCloselyAreLocked) {
    struct Case { int periodMs; int ticksPerSecond; };
    const Case cases[] = {
        {165, 6}, {167, 6}, {170, 6}, {200, 5}, {250, 4}, {1000, 1}, {100, 10},
        {180, 0}, {150, 0}, {700, 0}, {0, 0}, {-5, 0}, {5000, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LockedPhaseFor(c.periodMs).ticksPerSecond, c.ticksPerSecond) << c.periodMs << " ms";
    }
}

TEST(TickPhase, TicksFollowingEachOtherStayOnTheScheduleOfEverySecond) {
    const TickPhase phase = LockedPhaseFor(165);
    ASSERT_EQ(phase.ticksPerSecond, 6);
    // Fire exactly when asked, for a minute, starting anywhere in a second.
    std::int64_t now = kSecond + 437'123;
    std::int64_t previous = 0;
    int firstOfSecond = 0;
    for (int i = 0; i < 360; ++i) {
        now = NextTickAt(phase, now);
        const std::int64_t into = now % 1'000'000;
        if (into < 100'000) {
            ++firstOfSecond;
            EXPECT_GE(into, phase.leadUs);
            EXPECT_LE(into, phase.leadUs + 1'000);  // rounding to whole milliseconds
        }
        if (previous) {
            EXPECT_GE(now - previous, 165'000);
            EXPECT_LE(now - previous, 168'000);
        }
        previous = now;
    }
    EXPECT_EQ(firstOfSecond, 60);
}

TEST(TickPhase, LateAndEarlyTimersLandOnTheNextPlace) {
    const TickPhase phase = LockedPhaseFor(165);
    struct Case { std::int64_t intoSecondUs; std::int64_t nextIntoUs; };
    const Case cases[] = {
        {2'000, 168'667},       // on time: the next place, one spacing on
        {1'700, 168'667},       // 0.3 ms early: never the same place twice
        {60'000, 168'667},      // a slow handler: still the schedule, not 165 ms later
        {900'000, 1'002'000},   // the last place of a second leads to the next second's first
        {980'000, 1'002'000},   // 22 ms ahead: far enough
        {995'000, 1'168'667},   // too close to the next second's first: the one after
        {0, 168'667},           // at the second's very start the first place is too close
    };
    for (const Case& c : cases) {
        const std::int64_t at = NextTickAt(phase, kSecond + c.intoSecondUs) - kSecond;
        EXPECT_GE(at, c.nextIntoUs) << c.intoSecondUs;
        EXPECT_LT(at, c.nextIntoUs + 1'000) << c.intoSecondUs;
    }
}
