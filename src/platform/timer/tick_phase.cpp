/*
 * Fits a timer period to whole ticks per second and works out where ticks fall.
 */
#include "platform/timer/tick_phase.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr std::int64_t kUsPerSecond = 1'000'000;
constexpr std::int64_t kLeadUs = 1'000;
}  // namespace

TickPhase LockedPhaseFor(int periodMs) {
    if (periodMs <= 0 || periodMs > 1000) return {};
    const int n = static_cast<int>(std::lround(1000.0 / periodMs));
    const double spacing = 1000.0 / n;
    // 400 ms gives n = 3 and a spacing of 333.3 ms, more than 8 ms off, so it ticks freely.
    if (std::abs(spacing - periodMs) > 0.02 * periodMs) return {};
    return {n, kLeadUs};
}

std::int64_t SecondOfUs(std::int64_t us) {
    // Rounds down, not towards zero: -1 falls in second -1.
    return us >= 0 ? us / kUsPerSecond : -((-us + kUsPerSecond - 1) / kUsPerSecond);
}

std::int64_t FirstPlaceAfter(const TickPhase& phase, std::int64_t second) {
    return (second + 1) * kUsPerSecond + phase.leadUs;
}
