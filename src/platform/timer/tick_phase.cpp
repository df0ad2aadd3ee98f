#include "platform/timer/tick_phase.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr std::int64_t kUsPerSecond = 1'000'000;
constexpr std::int64_t kLeadUs = 2'000;
}  // namespace

TickPhase LockedPhaseFor(int periodMs) {
    if (periodMs <= 0 || periodMs > 1000) return {};
    const int n = static_cast<int>(std::lround(1000.0 / periodMs));
    const double spacing = 1000.0 / n;
    if (std::abs(spacing - periodMs) > 0.02 * periodMs) return {};
    return {n, kLeadUs};
}

int MsToNextTick(const TickPhase& phase, std::int64_t nowUs, TickPlaces places) {
    const std::int64_t n = phase.ticksPerSecond;
    const std::int64_t second = nowUs - ((nowUs % kUsPerSecond) + kUsPerSecond) % kUsPerSecond;
    const std::int64_t earliest = nowUs + kUsPerSecond / n / 8;
    // Places in this second and the next two, in order; the first wanted one
    // far enough ahead wins (the first places of a second lie a second apart).
    for (std::int64_t k = 0; k < 3 * n; ++k) {
        const bool first = k % n == 0;
        if (first != (places == TickPlaces::First)) continue;
        const std::int64_t place = second + phase.leadUs + k * kUsPerSecond / n;
        if (place >= earliest) return static_cast<int>((place - nowUs + 999) / 1000);
    }
    return 1000;  // one tick a second has no other places
}
