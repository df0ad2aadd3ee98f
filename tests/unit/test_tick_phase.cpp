#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/timer/tick_phase.h"

namespace {
constexpr std::int64_t kSecond = 1'797'000'000LL * 1'000'000;  // a whole second, in µs

// Where the next tick falls (µs since 1970), as a waiter would set it from nowUs.
std::int64_t NextTickAt(const TickPhase& phase, std::int64_t nowUs, TickPlaces places) {
    return nowUs + MsToNextTick(phase, nowUs, places) * 1000LL;
}

// A minute of one waiter firing exactly when it asked, starting anywhere in a second.
std::vector<std::int64_t> AMinuteOf(const TickPhase& phase, TickPlaces places) {
    std::vector<std::int64_t> ticks;
    for (std::int64_t now = NextTickAt(phase, kSecond + 437'123, places); now < kSecond + 61'000'000;
         now = NextTickAt(phase, now, places))
        ticks.push_back(now);
    return ticks;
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

TEST(TickPhase, TheTwoWaitersTogetherTickSixTimesASecondWithTheFirstJustAfterTheSecondBegins) {
    const TickPhase phase = LockedPhaseFor(165);
    ASSERT_EQ(phase.ticksPerSecond, 6);
    const std::vector<std::int64_t> first = AMinuteOf(phase, TickPlaces::First);
    const std::vector<std::int64_t> others = AMinuteOf(phase, TickPlaces::Others);
    EXPECT_EQ(first.size(), 60u);
    EXPECT_GE(others.size(), 5u * 60);
    for (const std::int64_t at : first) {
        EXPECT_GE(at % 1'000'000, phase.leadUs);
        EXPECT_LE(at % 1'000'000, phase.leadUs + 1'000);  // rounding to whole milliseconds
    }
    for (const std::int64_t at : others) EXPECT_GE(at % 1'000'000, 100'000) << "a first place among the others";

    std::vector<std::int64_t> all = first;
    all.insert(all.end(), others.begin(), others.end());
    std::sort(all.begin(), all.end());
    for (std::size_t i = 1; i < all.size(); ++i) {
        EXPECT_GE(all[i] - all[i - 1], 165'000);
        EXPECT_LE(all[i] - all[i - 1], 168'000);
    }
}

TEST(TickPhase, LateAndEarlyWaitersLandOnTheNextOfTheirPlaces) {
    const TickPhase phase = LockedPhaseFor(165);
    struct Case { TickPlaces places; std::int64_t intoSecondUs; std::int64_t nextIntoUs; };
    const Case cases[] = {
        {TickPlaces::First, 2'000, 1'002'000},    // on time: the next second's first place
        {TickPlaces::First, 1'700, 1'002'000},    // 0.3 ms early: never the same place twice
        {TickPlaces::First, 60'000, 1'002'000},   // a slow handler: still the schedule
        {TickPlaces::First, 975'000, 1'002'000},  // 27 ms ahead: far enough
        {TickPlaces::First, 990'000, 2'002'000},  // too close: the one after (the others show that second)
        {TickPlaces::First, 0, 1'002'000},        // at the second's very start its first place is too close
        {TickPlaces::Others, 2'000, 168'667},     // from the first place, the next one
        {TickPlaces::Others, 168'400, 335'334},   // 0.3 ms early: never the same place twice
        {TickPlaces::Others, 200'000, 335'334},   // a slow wake-up: still the schedule
        {TickPlaces::Others, 835'334, 1'168'667}, // the last place of a second skips the next first place
        {TickPlaces::Others, 990'000, 1'168'667},
    };
    for (const Case& c : cases) {
        const std::int64_t at = NextTickAt(phase, kSecond + c.intoSecondUs, c.places) - kSecond;
        EXPECT_GE(at, c.nextIntoUs) << c.intoSecondUs;
        EXPECT_LT(at, c.nextIntoUs + 1'000) << c.intoSecondUs;
    }
}

TEST(TickPhase, OneTickASecondTicksAtEachFirstPlaceAndHasNoOthers) {
    const TickPhase phase = LockedPhaseFor(1000);
    EXPECT_EQ(NextTickAt(phase, kSecond + 2'000, TickPlaces::First) - kSecond, 1'002'000);
    EXPECT_EQ(NextTickAt(phase, kSecond + 500'000, TickPlaces::First) - kSecond, 1'002'000);
    EXPECT_EQ(MsToNextTick(phase, kSecond + 2'000, TickPlaces::Others), 1000);  // a waiter with nothing to wait for
}
